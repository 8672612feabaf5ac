/*
 * Draws one achievement entry and handles its claim button. UpdateUI looks the achievement up
 * afresh by index, fills whichever widgets are attached, then shows either the doing or the claim
 * object. GetReward hands the claim to ClaimAchievement and redraws through the list, or redraws
 * just itself when it has no list.
 */
#include "progress/body_achievement.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/text_format.h"
#include "progress/achievements_table.h"
#include "progress/goal_claims.h"
#include "progress/goal_entry_view.h"
#include "progress/reward_purse.h"

namespace progress {

const Achievement* BodyAchievement::boundAchievement() const {
    const GoalLists* lists = GoalLists::published();
    // An index past the end of the list gives null, and UpdateUI then leaves the widgets as they
    // were.
    if (lists == nullptr || achievement >= lists->achievements.size()) return nullptr;
    return &lists->achievements[achievement];
}

void BodyAchievement::UpdateUI() {
    const Achievement* a = boundAchievement();
    if (a == nullptr) return;
    // Gold takes precedence: with 50 gold and 5 gems the entry shows the gold picture and 50,
    // though a claim pays both.
    const bool gold = a->goldReward > 0;
    if (platform::ui::Image* image = imgReward.get()) image->setShape(arrSprite[gold ? 0 : 1]);
    if (platform::ui::Label* count = txtCountReward.get())
        count->setText(platform::ui::formatQuantity(gold ? a->goldReward : a->gemReward));
    if (platform::ui::Label* title = txtTitle.get()) title->setText(a->Title());
    if (platform::ui::Label* amount = txtAmount.get()) amount->setText(achievementProgressText(*a));
    if (platform::ui::Image* bar = imgFilter.get())
        bar->setFillAmount(goalFill(a->goal.currentAmount, a->goal.requiedAmount));
    if (a->goal.currentAmount < a->goal.requiedAmount) {
        SetDoing();
    } else {
        SetGetReward();
    }
}

void BodyAchievement::showClaim(bool claimable) {
    if (platform::GameObject* doing = btnDoing.get()) doing->setActive(!claimable);
    if (platform::GameObject* claim = btnGetReward.get()) claim->setActive(claimable);
}

void BodyAchievement::SetDoing() { showClaim(false); }
void BodyAchievement::SetGetReward() { showClaim(true); }

void BodyAchievement::GetReward() {
    GoalLists* lists = GoalLists::published();
    RewardPurse* purse = RewardPurse::published();
    if (lists == nullptr || purse == nullptr) {
        platform::Log::error("achievement entry: no goal lists or purse to claim into");
        return;
    }
    ClaimAchievement(*lists, achievement, *purse);
    // The claim may also have advanced other achievements of this type, so the whole list is
    // refreshed.
    if (AchievementsTable* table = list.get()) {
        table->UpdateUI();
        table->CheckHideNotif();
    } else {
        UpdateUI();
    }
}

}  // namespace progress
