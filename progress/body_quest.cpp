/*
 * Draws one daily quest entry and handles its claim button. UpdateUI finds the quest by index in
 * the published lists, fills whichever widgets are attached and picks one of three state objects
 * to show. GetReward leaves the payment to ClaimQuest, then refreshes the owning list and its
 * badge, or only this entry when it has no list.
 */
#include "progress/body_quest.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/text_format.h"
#include "progress/daily_quests.h"
#include "progress/goal_claims.h"
#include "progress/goal_entry_view.h"
#include "progress/reward_purse.h"

namespace progress {

const Quest* BodyQuest::boundQuest() const {
    const GoalLists* lists = GoalLists::published();
    if (lists == nullptr || quest >= lists->Quests.size()) return nullptr;
    return &lists->Quests[quest];
}

void BodyQuest::UpdateUI() {
    const Quest* q = boundQuest();
    if (q == nullptr) return;
    // Gems take precedence here: a quest paying both shows its gem picture and gem count only.
    const bool gem = q->gemReward > 0;
    if (platform::ui::Image* image = imgItem.get()) image->setShape(arrSprite[gem ? 0 : 1]);
    if (platform::ui::Label* count = txtCountItem.get())
        count->setText(platform::ui::formatQuantity(gem ? q->gemReward : q->goldReward));
    if (platform::ui::Label* title = txtTitle.get()) title->setText(q->title);
    if (platform::ui::Label* amount = txtFilter.get()) amount->setText(questProgressText(*q));
    if (platform::ui::Image* bar = imgFilter.get())
        bar->setFillAmount(goalFill(q->goal.currentAmount, q->goal.requiedAmount));
    // Progress is tested first, so isActive matters only once the target is reached: at 5 / 3 an
    // active quest offers the claim and an inactive one shows as done.
    if (!q->goal.IsReached()) {
        SetDoingQuest();
    } else if (q->isActive) {
        SetRewardingQuest();
    } else {
        SetDoneQuest();
    }
}

void BodyQuest::showOnly(const platform::Ref<platform::GameObject>& shown) {
    for (const auto* state : {&btnDoing, &btnGetReward, &imgDone}) {
        // Compares the addresses of the members, not the objects they refer to, so `shown` must be
        // one of these three members itself; a copy would hide them all.
        if (platform::GameObject* object = state->get()) object->setActive(state == &shown);
    }
}

void BodyQuest::SetDoingQuest() { showOnly(btnDoing); }
void BodyQuest::SetRewardingQuest() { showOnly(btnGetReward); }
void BodyQuest::SetDoneQuest() { showOnly(imgDone); }

void BodyQuest::GetReward() {
    GoalLists* lists = GoalLists::published();
    RewardPurse* purse = RewardPurse::published();
    if (lists == nullptr || purse == nullptr) {
        platform::Log::error("quest entry: no goal lists or purse to claim into");
        return;
    }
    // Pays nothing unless the quest is claimable, so a second press before the entry has
    // turned to done pays nothing more.
    ClaimQuest(*lists, quest, *purse);
    if (DailyQuests* quests = list.get()) {
        quests->UpdateUI();
        quests->CheckHideNotif();
    } else {
        UpdateUI();
    }
}

}  // namespace progress
