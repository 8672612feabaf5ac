/*
 * Rolls the end-of-run reward, shows it and pays it out once. Setup must run at each opening: it
 * refreshes the links, draws new amounts and reopens the claim. While the screen is up, update
 * waits for the advertisement's flag and swaps the watch button for the double-claim one. Either
 * claim button then goes through claim, which pays and leaves.
 */
#include "infinity/ui/finish_game_controller.h"

#include "ads/google_ads.h"
#include "combat/scene_instance.h"
#include "economy/currency.h"
#include "economy/items_manager.h"
#include "infinity/run_links.h"
#include "infinity/ui/infinity_ui.h"
#include "persistence/save_transaction.h"
#include "platform/core/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/text_format.h"
#include "progress/goal_lists.h"
#include "shell/game_manager.h"

namespace infinity {

namespace {
void setShown(platform::Ref<platform::GameObject>& object, bool shown) {
    if (platform::GameObject* o = object.get(); o && o->activeSelf() != shown) o->setActive(shown);
}
}  // namespace

void FinishGameController::Setup() {
    itemsManager = economy::ItemsManager::Instance();
    infinityUI = InfinityUI::Instance();
    currency = economy::Currency::Instance();
    gameManager = shell::GameManager::Instance();
    claimed_ = false;
    platform::Random& random = engine().random();
    goldReward = 1000 * random.range(1, 6);
    gemReward = random.range(2, 5);
    const economy::ItemsManager* items = itemsManager.get();
    const int parts = items ? static_cast<int>(items->arrWeaponParts.size()) : 0;
    // With no catalogue, or an empty one, the index stays 0 and no picture is looked up; parts
    // above 0 also implies that items is not null.
    idWeaponPartReward = parts > 0 ? random.range(0, parts) : 0;
    weaponPartReward = random.range(2, 4);
    if (imgWeaponPart && pictures && parts > 0) {
        imgWeaponPart->setShape(pictures(items->arrWeaponParts[static_cast<std::size_t>(idWeaponPartReward)].icon));
    }
    if (txtGoldReward) txtGoldReward->setText(platform::ui::formatQuantity(goldReward));
    if (txtGemReward) txtGemReward->setText(platform::ui::formatQuantity(gemReward));
    if (txtWeaponPartReward) txtWeaponPartReward->setText(platform::ui::formatQuantity(weaponPartReward));
    const InfinityRun* run = combat::sceneInstance<InfinityRun>();
    shell::GameManager* gm = gameManager.get();
    // A single bought reborn rules the goal out. The quest data is saved once, after every goal
    // has been told.
    if (run && gm && run->timeWasReborn() == 0) {
        gm->eachQuestGoal([](progress::QuestGoal& goal) { goal.CompleteLevelWithOutDie(); });
        gm->SaveQuestData();
    }
}

void FinishGameController::update() {
    ads::GoogleAds* ads = googleAds();
    if (!ads || !ads->GotX2RewardFinishInfinity) return;
    if (btnx2Reward && btnx2Reward->activeSelf()) return;
    setShown(btnx2Reward, true);
    setShown(btnWatchAds, false);
    // Lowered once used, so one watched advertisement makes the swap once.
    ads->GotX2RewardFinishInfinity = false;
}

ads::GoogleAds* FinishGameController::googleAds() { return ads::GoogleAds::Instance(); }

void FinishGameController::WatchAdsForX2Reward() {
    if (ads::GoogleAds* ads = googleAds()) ads->ShowX2FinishInfinity();
}

void FinishGameController::claim(int times, int level) {
    // Both claim buttons leave the scene; whichever is pressed first pays, once.
    if (claimed_) return;
    // Set before paying, so a second press of either button neither pays nor loads again until the
    // next Setup.
    claimed_ = true;
    if (economy::Currency* purse = currency.get()) {
        // Spans the three payments and ends with this block, before LoadLevel leaves the scene.
        // With times 2, a roll of 3000 gold pays 6000.
        persistence::SaveTransaction oneCommit;
        purse->AddGold(goldReward * times);
        purse->AddGem(gemReward * times);
        purse->SetCountFragByTypeAccessories(idWeaponPartReward, weaponPartReward * times);
    }
    if (InfinityUI* ui = infinityUI.get()) ui->LoadLevel(level);
}

void FinishGameController::ClaimReward(int level) { claim(1, level); }

void FinishGameController::ClaimX2Reward(int level) { claim(2, level); }

}  // namespace infinity
