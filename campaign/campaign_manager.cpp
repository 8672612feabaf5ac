/*
 * Runs a level as a set of flags and counters that update() examines every frame. UpdateStopPoint
 * advances stopPointstt, and once IsFighting is set that number picks the wave script to start;
 * battle code then changes enemyFighting through the published wave counter. A count of zero or
 * less sends the archer walking again, and wins the level if stopPointstt equals the script's
 * maxWave. The interstitial countdown comes last because it waits for a win or a loss.
 */
#include "campaign/campaign_manager.h"

#include "ads/bottom_banner.h"
#include "ads/google_ads.h"
#include "campaign/campaign_ui_controller.h"
#include "campaign/enemy_campaign_manager.h"
#include "combat/scene_instance.h"
#include "economy/items_manager.h"
#include "economy/arrow_power_names.h"
#include "platform/core/engine.h"
#include "shell/audio_manager.h"
#include "shell/game_manager.h"
#include "shell/sound_names.h"

namespace campaign {

namespace {
shell::AudioManager* audio() { return shell::AudioManager::Instance(); }
}  // namespace

CampaignManager::CampaignManager() : SingleInstance(platform::Tick::Update) {}

// onDestroy() already empties bannerView through DestroyAds, so this acts only if the manager is
// freed with a banner still held.
CampaignManager::~CampaignManager() {
    if (bannerView) bannerView->destroy();
}

void CampaignManager::awake() { publishAs<combat::CampaignWaves>(waveCounter_); }

void CampaignManager::onDestroy() { DestroyAds(); }

LevelArcher* CampaignManager::player() {
    playerController = combat::sceneInstance<LevelArcher>();
    return playerController;
}

void CampaignManager::start() {
    googleAds = ads::GoogleAds::Instance();
    if (googleAds) googleAds->LoadX2RewardCampaign();
    if (auto* a = audio()) a->PlayBackgroundMusic(musicName);
    if (LevelArcher* archer = player()) archer->setIsMoving(true);
    stopPointstt = 0;
    enemyFighting = 0;
    coinHeadshot = 0;
    WasShowAds = false;
    gameManager = shell::GameManager::Instance();
    enemyManager = gameObject().getComponent<EnemyCampaignManager>();
    UIController = CampaignUIController::Instance();
    // An id outside the reward table leaves the reward fields as they were before start().
    if (gameManager && id >= 0 && id < static_cast<int>(gameManager->arrEnchantedLevel.size())) {
        const shell::CapaignReward& reward = gameManager->arrEnchantedLevel[static_cast<std::size_t>(id)];
        goldReward = reward.goldReward;
        arrowIdReward = reward.arrowIdReward;
        countArrowReward = reward.countArrowReward;
        weaponPartIdReward = reward.weaponPartIdReward;
    }
    RequestBanner();
}

void CampaignManager::update() {
    reloadDoublingAd();
    if (!IsWinGame && !IsloseGame) {
        CheckCreateEnemy();
        checkNextWave();
    }
    // Has to follow checkNextWave, which sets the archer walking when the last wave ends; the win
    // check then stops him in the same frame.
    CheckWinGame();
    CheckLoseGame();
    countDownToInterstitial();
}

// Asks for the doubling advertisement again once the game manager's timer is below zero and none
// is loaded. The timer is restarted only by a request, so while one is ready this check leaves it
// alone.
void CampaignManager::reloadDoublingAd() {
    shell::GameManager* gm = gameManager.get();
    ads::GoogleAds* ads = googleAds.get();
    if (!gm || !ads || gm->timeCheckLoadAds >= 0.0f) return;
    if (ads->Rewardx2FinishCampaign && ads->Rewardx2FinishCampaign->isLoaded()) return;
    ads->LoadX2RewardCampaign();
    gm->timeCheckLoadAds = gm->timeCheckLoadAdsSet;
}

void CampaignManager::CheckCreateEnemy() {
    if (IsFighting && !WasCreateEnemy) {
        CreateEnemy(stopPointstt);
        WasCreateEnemy = true;
    }
}

// No enemies means no fight: the latches are cleared on each such frame, so a wave script has to
// raise enemyFighting for the fight to hold.
void CampaignManager::checkNextWave() {
    if (enemyFighting > 0) return;
    if (LevelArcher* archer = player()) archer->setIsMoving(true);
    IsFighting = false;
    WasCreateEnemy = false;
    WasUpdateStopPoint = false;
}

// With the default of 0.7 seconds the request comes about 42 frames after the end at 60 frames per
// second. WasShowAds bars a second one.
void CampaignManager::countDownToInterstitial() {
    if ((!IsWinGame && !IsloseGame) || WasShowAds) return;
    timeWaitLoadAds -= engine().time().deltaTime;
    if (timeWaitLoadAds >= 0.0f) return;
    if (gameManager) gameManager->ShowInterstitialAds();
    WasShowAds = true;
    timeWaitLoadAds = 0.7f;
}

void CampaignManager::CreateEnemy(int wave) {
    switch (wave) {
        case 1: CreateEnemyWave1(); break;
        case 2: CreateEnemyWave2(); break;
        case 3: CreateEnemyWave3(); break;
        case 4: CreateEnemyWave4(); break;
        case 5: CreateEnemyWave5(); break;
        default: break;
    }
}

// Takes the wave as a member pointer so the five starters share one lookup. The sequence runs on
// the script component, not on this one; without a script no enemies come.
void CampaignManager::startWave(platform::Sequence (EnemyCampaignManager::*wave)(float)) {
    EnemyCampaignManager* script = enemyManager.get();
    if (!script) script = gameObject().getComponent<EnemyCampaignManager>();
    if (!script) return;
    script->startSequence((script->*wave)(timeWaitCreateEnemy));
}

void CampaignManager::CreateEnemyWave1() { startWave(&EnemyCampaignManager::CreateWave1IE); }
void CampaignManager::CreateEnemyWave2() { startWave(&EnemyCampaignManager::CreateWave2IE); }
void CampaignManager::CreateEnemyWave3() { startWave(&EnemyCampaignManager::CreateWave3IE); }
void CampaignManager::CreateEnemyWave4() { startWave(&EnemyCampaignManager::CreateWave4IE); }
void CampaignManager::CreateEnemyWave5() { startWave(&EnemyCampaignManager::CreateWave5IE); }

// Counts a stop point once, however often this is called, until checkNextWave clears the latch.
// With DistanceStopPoint 12 and the marker at x 10, the first call moves it to 22 and raises
// stopPointstt from 0 to 1; a second call changes neither.
void CampaignManager::UpdateStopPoint() {
    if (!WasUpdateStopPoint) {
        if (platform::GameObject* point = stopPoint.get()) {
            platform::Vec3 at = point->transform().position();
            at.x += DistanceStopPoint;
            point->transform().setPosition(at);
        }
        ++stopPointstt;
    }
    WasUpdateStopPoint = true;
}

// IsWinGame stays set, so from then on the archer is held and the panel requested every frame.
// Only the jingle is latched, by a flag shared with CheckLoseGame.
void CampaignManager::CheckWinGame() {
    const EnemyCampaignManager* script = enemyManager.get();
    if (enemyFighting <= 0 && script && script->maxWave == stopPointstt) IsWinGame = true;
    if (!IsWinGame) return;
    if (!IsMusicFinishOn) {
        if (auto* a = audio()) a->Play(shell::sound_names::Winning);
        IsMusicFinishOn = true;
    }
    if (LevelArcher* archer = player()) {
        archer->setIsMoving(false);
        archer->setWinGame(true);
    }
    if (UIController) UIController->ActivateWinGameUI();
}

void CampaignManager::CheckLoseGame() {
    if (!IsloseGame) return;
    if (!IsMusicFinishOn) {
        if (auto* a = audio()) a->Play(shell::sound_names::Lose);
        IsMusicFinishOn = true;
    }
    if (UIController) UIController->ActivateLoseGameUI();
}

// Matches on the catalogue name, not the index, so the effects do not depend on catalogue order.
// An index out of range or a name without a case leaves the current kind in force.
void CampaignManager::UserArrow(int arrowId) {
    const economy::ItemsManager* items = economy::ItemsManager::Instance();
    if (!items || arrowId < 0 || arrowId >= static_cast<int>(items->arrArrows.size())) return;
    const std::string& name = items->arrArrows[static_cast<std::size_t>(arrowId)].name;
    if (name == economy::arrow_power_names::FireArrow) {
        SetArrowFire();
    } else if (name == economy::arrow_power_names::IceArrow) {
        SetIceArrow();
    } else if (name == economy::arrow_power_names::PoisonArrow) {
        SetPoisonArrow();
    } else if (name == economy::arrow_power_names::LightArrow) {
        SetLightArrow();
    }
}

// Each caller passes a set with a single flag on and the rest at their defaults, so kinds are not
// combined here.
void CampaignManager::selectArrowKind(const combat::ArrowSkills& skills) {
    if (LevelArcher* archer = player()) archer->setArrowSkills(skills);
}

void CampaignManager::SetArrowFire() { selectArrowKind({.IsGotFireSkill = true}); }
void CampaignManager::SetIceArrow() { selectArrowKind({.IsGotIceSkill = true}); }
void CampaignManager::SetPoisonArrow() { selectArrowKind({.IsGotPoisonSkill = true}); }
void CampaignManager::SetLightArrow() { selectArrowKind({.IsGotPiercingArrow = true}); }

void CampaignManager::SetMultiArrow() {
    if (LevelArcher* archer = player()) archer->setIsGotMultiArrow(true);
}

void CampaignManager::UpdateArrowUI() {
    if (UIController) UIController->UpdateArrow();
}

void CampaignManager::UpdateCoinHeadShot(int coin) {
    // Added first, because the counter on screen reads coinHeadshot back.
    coinHeadshot += coin;
    if (CampaignUIController* ui = UIController.get()) ui->UpdateCoinHeadShot();
}

void CampaignManager::RequestBanner() {
    const ads::GoogleAds* ads = googleAds.get();
    if (bannerView) bannerView->destroy();
    bannerView = ads::RequestBottomBanner(ads ? ads->settings().bannerUnitId : std::string());
}

void CampaignManager::DestroyAds() {
    if (!bannerView) return;
    bannerView->destroy();
    bannerView.reset();
}

}  // namespace campaign
