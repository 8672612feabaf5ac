/*
 * Plays back one opened chest: update counts down to the first reward, reveals the rewards through
 * GetReward, then shows the button group. The rewards and the links to the panel must be set from
 * outside before the first countdown ends; TreasureRewardController does so in the call that
 * creates the chest. From the button group, control goes back to that panel, either to open the
 * same kind again or to claim.
 */
#include "content/shop/treasure_controller.h"

#include "content/shop/item_reward_controller.h"
#include "content/shop/treasure_reward_controller.h"
#include "economy/currency.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/ui/label.h"
#include "shell/audio_manager.h"
#include "shell/sound_names.h"

namespace content {

namespace {

constexpr int kTenChests = 10;

}  // namespace

// The Set values are kept as given and the running countdowns start from copies of them. Prices
// are written for kinds 2 and 3; otherwise the labels are emptied, so no template text is left
// showing.
void TreaSureController::start() {
    timeWaitInstantiate = timeWaitInstantiateSet;
    timeWaitShowButtonGroup = timeWaitShowButtonGroupSet;
    const TreasureRewardController* p = panel.get();
    const bool priced = p != nullptr && (idTreasure == 2 || idTreasure == 3);
    if (platform::ui::Label* one = txtGemNeedOpen1Treasure.get()) {
        one->setText(priced ? std::to_string(p->price(idTreasure, false)) : std::string());
    }
    if (platform::ui::Label* ten = txtGemNeedOpen10Treasure.get()) {
        ten->setText(priced ? std::to_string(p->price(idTreasure, true)) : std::string());
    }
}

void TreaSureController::update() {
    const float dt = engine().time().deltaTime;
    timeWaitInstantiate -= dt;
    if (timeWaitInstantiate < 0.0f) IsOnTimeCreateReward = true;
    if (!IsOnTimeCreateReward) return;
    if (!WasCreateItem) {
        WasCreateItem = true;
        if (IsOpenTen) {
            GetTenReward();
        } else {
            GetReward();
        }
    } else if (IsOpenTen && shown_ < kTenChests && shown_ < static_cast<int>(rewards.size())) {
        // The countdown is restarted instead of carrying over what is left, so at most one reward
        // appears per update. Even with a wait of 0, ten rewards take ten updates.
        toNextReward_ -= dt;
        if (toNextReward_ < 0.0f) {
            GetReward();
            toNextReward_ = timeWaitReward;
        }
    }
    if (!IsTimeShowButton) {
        // This wait begins once the first one is over. A value of 3 lasts about 3 seconds for ten
        // chests and 1 second for a single one. It does not wait for the rewards, so a short value
        // shows the buttons while entries are still appearing.
        timeWaitShowButtonGroup -= IsOpenTen ? dt : 3.0f * dt;
        if (timeWaitShowButtonGroup < 0.0f) IsTimeShowButton = true;
    }
    if (IsTimeShowButton) showButtonGroup();
}

void TreaSureController::GetTenReward() {
    GetReward();
    toNextReward_ = timeWaitReward;
}

void TreaSureController::GetReward() {
    if (shown_ >= static_cast<int>(rewards.size())) return;
    // The position moves on before the checks below, so a reward that cannot be shown is passed
    // over and not tried again. The player's balance is not affected, as payment took place at the
    // opening.
    const ChestReward& reward = rewards[static_cast<std::size_t>(shown_++)];
    platform::GameObject* parent = rewardParent.get();
    if (!itemReward || parent == nullptr) return;
    ItemRewardController& entry = itemReward(*parent);
    entry.SetUp(reward.icon, reward.count);
    if (reward.rare()) entry.Flash();
    // The panel keeps the entry so that it can destroy it at the next opening or claim; entries
    // are not children of this chest.
    if (TreasureRewardController* p = panel.get()) p->lstItemReward.push_back(&entry.gameObject());
    if (shell::AudioManager* audio = shell::AudioManager::Instance()) audio->Play(shell::sound_names::AcceptedSkill);
}

void TreaSureController::showButtonGroup() {
    platform::GameObject* group = (IsOpenTen ? btnGroundOpen10 : btnGroundOpen1).get();
    // update calls this on each frame once the time has come, so a group already showing ends it
    // here.
    if (group == nullptr || group->activeSelf()) return;
    group->setActive(true);
    group->transform().setLocalScale({1.0f, 1.0f, 1.0f});
    WasShowButtonGround = true;
}

bool TreaSureController::CheckGem() const {
    const economy::Currency* purse = economy::Currency::Instance();
    const TreasureRewardController* p = panel.get();
    if (purse == nullptr || p == nullptr || (idTreasure != 2 && idTreasure != 3)) return false;
    return purse->GetGem() >= p->price(idTreasure, IsOpenTen);
}

void TreaSureController::OpenNextTreasure() {
    TreasureRewardController* p = panel.get();
    if (p == nullptr) return;
    if (!CheckGem()) {
        p->CreateNotifFailed();
        return;
    }
    // The panel's opening takes this chest away and puts the next one in its place.
    const int kind = idTreasure;
    if (IsOpenTen) {
        p->OpenTenTreasure(kind);
    } else {
        p->OpenOneTreasure(kind);
    }
}

void TreaSureController::ClaimItem() {
    // Read before this chest is destroyed, so that nothing after the destroy call depends on its
    // fields.
    TreasureRewardController* p = panel.get();
    engine().destroy(gameObject());
    if (p != nullptr) p->ClaimRewards();
}

}  // namespace content
