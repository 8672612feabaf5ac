/*
 * Fills the win panel and pays the reward in up to two separate copies. At start it looks up the
 * services and shows the single reward; update then polls the advertisement flag and swaps the
 * watch button for the claim button. Claiming pays one copy at once through GetX2Reward, and
 * leaving by NextLevel or GoHome pays the other through GetReward, which does so only while the
 * level is not marked collected. Both go through pay, so a reward of 100 gold comes to 200 on a
 * first win and to 100 on a repeated one.
 */
#include "campaign/win_campaign_level.h"

#include "ads/google_ads.h"
#include "campaign/campaign_manager.h"
#include "campaign/campaign_ui_controller.h"
#include "economy/currency.h"
#include "economy/items_manager.h"
#include "persistence/save_transaction.h"
#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/text_format.h"
#include "shell/audio_manager.h"
#include "shell/game_manager.h"
#include "shell/sound_names.h"

namespace campaign {

namespace {
void setShown(platform::Ref<platform::GameObject>& object, bool shown) {
    if (platform::GameObject* o = object.get(); o && o->activeSelf() != shown) o->setActive(shown);
}
}  // namespace

// Looks everything up on the first call only; later calls return at once, so the handlers can all
// begin with it.
void WinCampaignLevel::takeScene() {
    if (taken_) return;
    taken_ = true;
    currency = economy::Currency::Instance();
    itemsManager = economy::ItemsManager::Instance();
    googleAds = ads::GoogleAds::Instance();
    gameManager = shell::GameManager::Instance();
    audioManager = shell::AudioManager::Instance();
    if (CampaignManagerGO) campaignManager = CampaignManagerGO->getComponent<CampaignManager>();
}

// Without a game manager, a level or a record for its id, the level counts as not collected and
// the panel shows the reward.
bool WinCampaignLevel::wasCollected() const {
    const shell::GameManager* gm = gameManager.get();
    const CampaignManager* level = campaignManager.get();
    if (!gm || !level) return false;
    const int id = level->id;
    return id >= 0 && id < static_cast<int>(gm->arrEnchantedLevel.size()) &&
           gm->arrEnchantedLevel[static_cast<std::size_t>(id)].WasGetReward;
}

// An id outside its picture list leaves that picture as it was, while the amounts are still
// written.
void WinCampaignLevel::fill(platform::ui::Image* weaponPart, platform::ui::Image* arrow, platform::ui::Label* gold,
                            platform::ui::Label* arrows) const {
    const CampaignManager* level = campaignManager.get();
    if (!level) return;
    const int part = level->weaponPartIdReward;
    if (weaponPart && part >= 0 && part < static_cast<int>(arrWeaponPartImage.size())) {
        weaponPart->setShape(arrWeaponPartImage[static_cast<std::size_t>(part)]);
    }
    const CampaignUIController* ui = campaignUI.get();
    const int arrowId = level->arrowIdReward;
    if (arrow && ui && arrowId >= 0 && arrowId < static_cast<int>(ui->arrImage.size())) {
        arrow->setShape(ui->arrImage[static_cast<std::size_t>(arrowId)]);
    }
    if (gold) gold->setText(platform::ui::formatQuantity(static_cast<std::int64_t>(level->goldReward)));
    if (arrows) arrows->setText(platform::ui::formatQuantity(level->countArrowReward));
}

void WinCampaignLevel::UpdateUI() {
    takeScene();
    const bool collected = wasCollected();
    setShown(goldReward, !collected);
    setShown(weaponPartReward, !collected);
    setShown(arrowReward, !collected);
    if (collected) return;
    fill(imgWeaponPart.get(), imgArrow.get(), txtGold.get(), txtArrow.get());
}

void WinCampaignLevel::CheckWatchAds() {
    ads::GoogleAds* ads = googleAds.get();
    if (!ads || !ads->GotX2RewardCampaign) return;
    // With the claim button up the doubled reward is already on show; the flag is then left as it
    // is.
    if (btnClaimGO && btnClaimGO->activeSelf()) return;
    ShowX2Reward();
    setShown(btnClaimGO, true);
    setShown(btnWatchAds, false);
    // Clearing the flag uses up the grant, so that it does not carry over to a later win.
    ads->GotX2RewardCampaign = false;
}

void WinCampaignLevel::ShowX2Reward() {
    setShown(goldRewardx2, true);
    setShown(weaponPartRewardx2, true);
    setShown(arrowRewardx2, true);
    fill(imgWeaponPartx2.get(), imgArrowx2.get(), txtGoldx2.get(), txtArrowx2.get());
}

void WinCampaignLevel::WatchAdsForX2Reward() {
    takeScene();
    if (googleAds) googleAds->Showx2RewardCampaign();
}

void WinCampaignLevel::X2Reward() {
    takeScene();
    GetX2Reward();
    // GetX2Reward keeps no record of a claim, so the locked button is what stops a second press
    // from paying again.
    if (btnClaim) btnClaim->setInteractable(false);
}

void WinCampaignLevel::pay() {
    economy::Currency* purse = currency.get();
    const CampaignManager* level = campaignManager.get();
    if (!purse || !level) return;
    purse->AddGold(static_cast<int>(level->goldReward));
    purse->SetCountFragByTypeWeapon(level->weaponPartIdReward, 1);
    purse->SetCountArrow(level->arrowIdReward, level->countArrowReward);
}

void WinCampaignLevel::GetReward() {
    takeScene();
    shell::GameManager* gm = gameManager.get();
    const CampaignManager* level = campaignManager.get();
    // Returning here skips the quest goals too, so a level already collected does not count
    // towards them again.
    if (!gm || !level || wasCollected()) return;
    // The reward, the quests and the level's collected mark are one commit: after a crash the
    // reward is either paid and marked, or neither, and so never paid twice.
    persistence::SaveTransaction oneCommit;
    pay();
    gm->eachQuestGoal([](progress::QuestGoal& goal) { goal.CompleteLevels(); });
    gm->SaveQuestData();
    gm->SetWasGetReward(level->id, true);
}

void WinCampaignLevel::GetX2Reward() {
    takeScene();
    persistence::SaveTransaction oneCommit;
    pay();
}

void WinCampaignLevel::NextLevel() {
    takeScene();
    // The reward is settled before the change of scene is asked for.
    GetReward();
    const CampaignManager* level = campaignManager.get();
    CampaignUIController* ui = campaignUI.get();
    if (!level || !ui) return;
    // After the last level there is no next one: the way on is the main menu.
    const int next = level->id + 3;
    ui->LoadLevel(engine().scenes().has(next) ? next : 0);
}

void WinCampaignLevel::GoHome() {
    takeScene();
    GetReward();
    if (campaignUI) campaignUI->LoadLevel(0);
}

}  // namespace campaign
