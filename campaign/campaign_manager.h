#pragma once
// The campaign level controller: the archer walks to the next stop point, stops, the wave of
// that number comes, and when its last enemy is dead he walks on. The level is won at the
// last stop point once its wave is dead and lost when the archer dies; either end plays its
// jingle once, shows its panel and asks for one interstitial advertisement.

#include "campaign/level_archer.h"
#include "combat/level_links.h"
#include "platform/ads/banner_view.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/core/link.h"
#include "platform/core/single_instance.h"

#include <memory>
#include <string>

namespace ads {
class GoogleAds;
}  // namespace ads
namespace shell {
class GameManager;
}  // namespace shell

namespace campaign {

class CampaignUIController;
class EnemyCampaignManager;

class CampaignManager : public platform::SingleInstance<CampaignManager, platform::InstanceScope::Scene> {
public:
    CampaignManager();
    ~CampaignManager() override;

    int id = 0;  // zero-based level number; the level's scene is build index id + 2
    std::string musicName;
    float goldReward = 0.0f;
    int weaponPartIdReward = 0;
    int arrowIdReward = 0;
    int countArrowReward = 0;
    int coinHeadshot = 0;
    LevelArcher* playerController = nullptr;  // refreshed from the scene's archer on every use
    platform::Ref<platform::GameObject> stopPoint;
    float DistanceStopPoint = 0.0f;
    bool IsFighting = false;
    int stopPointstt = 0;
    int enemyFighting = 0;
    float timeWaitCreateEnemy = 0.0f;
    float timeWaitLoadAds = 0.7f;
    bool WasCreateEnemy = false;
    bool WasUpdateStopPoint = false;
    bool IsloseGame = false;
    bool IsWinGame = false;
    bool IsMusicFinishOn = false;
    bool WasShowAds = false;
    std::unique_ptr<platform::BannerView> bannerView;
    platform::Link<shell::GameManager> gameManager;
    platform::Link<ads::GoogleAds> googleAds;
    platform::Ref<EnemyCampaignManager> enemyManager;
    platform::Link<CampaignUIController> UIController;

    void CreateEnemy(int wave);
    void CreateEnemyWave1();
    void CreateEnemyWave2();
    void CreateEnemyWave3();
    void CreateEnemyWave4();
    void CreateEnemyWave5();
    // The archer has entered the stop-point area.
    void UpdateStopPoint();
    void CheckWinGame();
    void CheckLoseGame();
    void CheckCreateEnemy();
    void checkNextWave();

    // Special arrows, by index into the arrow catalogue.
    void UserArrow(int id);
    void SetArrowFire();
    void SetIceArrow();
    void SetPoisonArrow();
    void SetLightArrow();
    void SetMultiArrow();
    void UpdateArrowUI();
    void UpdateCoinHeadShot(int coin);

    void RequestBanner();
    void DestroyAds();

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    // The wave counter as the battle sees it (enemy deaths lower it, coins add to the gold).
    class WaveCounter final : public combat::CampaignWaves {
    public:
        explicit WaveCounter(CampaignManager& level) : level_(level) {}
        int enemyFighting() const override { return level_.enemyFighting; }
        void setEnemyFighting(int count) override { level_.enemyFighting = count; }
        void UpdateCoinHeadShot(int coin) override { level_.UpdateCoinHeadShot(coin); }

    private:
        CampaignManager& level_;
    };

    LevelArcher* player();
    void startWave(platform::Sequence (EnemyCampaignManager::*wave)(float));
    void selectArrowKind(const combat::ArrowSkills& skills);
    void reloadDoublingAd();
    void countDownToInterstitial();

    WaveCounter waveCounter_{*this};
};

}  // namespace campaign
