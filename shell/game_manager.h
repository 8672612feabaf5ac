#pragma once
// The app-wide game manager. At creation it restores the daily counters, the campaign reward
// flags, the sound switches, the daily quests and achievements and the start of the daily
// period, and runs the daily check once. Every frame it runs the real-time count-downs that
// pace the advertisements, the free rewards and the accessory shop. It holds the music and
// sound switches and the two special-arrow slots of the campaign.

#include "platform/core/engine.h"
#include "platform/core/link.h"
#include "platform/core/single_instance.h"
#include "platform/storage/date_time.h"
#include "progress/goal_lists.h"
#include "shell/game_data.h"

#include <string_view>
#include <vector>

namespace ads {
class GoogleAds;
}  // namespace ads

namespace economy {
class Currency;
class ItemsManager;
}  // namespace economy

namespace shell {

// The infinity run's scene, loaded by its name.
inline constexpr std::string_view kInfinitySceneName = "infinity";

class AudioManager;

class GameManager : public platform::SingleInstance<GameManager, platform::InstanceScope::App>,
                    public progress::GoalLists {
public:
    explicit GameManager(GameManagerData data);

    // Quests and achievements come from GoalLists.
    std::vector<CapaignReward> arrEnchantedLevel;

    // The daily clock and what was taken in this period.
    platform::DateTime dailyTime{};
    float timeResetDaily = 24.0f;  // hours
    int timeGotGoldDaily = 0;
    int timeGotGemDaily = 0;
    bool WasGetDailyReward = false;

    // Off switches: true means switched off.
    bool MusicOff = false;
    bool SoundOff = false;

    // The two special arrows carried into a campaign level (indices into arrArrows).
    int idArrow1Equip = 1;
    int idArrow2Equip = 2;

    // Real-time count-downs (seconds) and their reload values.
    float timeCheckLoadAds = 0.0f;
    float timeCheckLoadAdsSet = 0.0f;
    float timeLoadInterstitialAds = 0.0f;
    float timeLoadInterstitialAdsSet = 0.0f;
    float timeLoadRewardTreasureAds = 0.0f;
    float timeLoadRewardTreasureAdsSet = 0.0f;
    float timeLoadRewardGoldDaily = 0.0f;
    float timeLoadRewardGoldDailyAdsSet = 0.0f;
    float timeLoadRewardGemDaily = 0.0f;
    float timeLoadRewardGemDailyAdsSet = 0.0f;
    float timeResetAccessoryShop = 0.0f;
    float timeResetAccessoryShopSet = 0.0f;

    bool IsAdsLoaded = false;  // the gap between two interstitials has passed
    bool IsRewardTreasureAdsLoaded = false;
    bool IsRewardGoldDailyLoaded = false;
    bool IsRewardGemDailyLoaded = false;

    // Earned-reward flags, set by the advertising controller and cleared by whoever pays.
    bool IsGotRewardTreasure = false;
    bool IsGotRewardGoldDaily = false;
    bool IsGotRewardGemDaily = false;

    // Combat feedback templates that battle clones.
    platform::Template popupDamage;
    platform::Template popupBlockhit;

    // References taken when the scene starts.
    platform::Link<economy::Currency> currency;
    platform::Link<economy::ItemsManager> itemsManager;
    platform::Link<AudioManager> audioManager;
    platform::Link<ads::GoogleAds> googleAds;

    void CheckDailyTime();
    void ResetQuestDaily();
    void UpdateDayOnlineGame();
    void ResetDailyAds();
    void UpTimegetDailyGold(int number);
    void UpTimeGetDailyGem(int number);
    void UpStateGetDailyReward(bool IsGet);
    void SetWasGetReward(int id, bool wasGetReward);
    void OnOffMusic();
    void OnOffSound();
    void ShowInterstitialAds();
    void CheckAds();
    void CheckLoadInterAds();
    void CheckLoadRewardTreasureAds();
    void CheckLoadRewardGoldDailyAds();
    void CheckLoadRewardGemDailyAds();
    void LoadInfinityScene();

    void awake() override;
    void start() override;
    void update() override;

private:
    void restore();
    void saveDailyReward() const;
    void reloadMissingAds();
    // Hands the advertising controller what it needs of the shell: stopping and resuming
    // the sound around a rewarded advertisement, and the three earned-reward flags.
    void wireAds(ads::GoogleAds& ads);
    // One count-down: while its flag is down it runs; below 0 it raises the flag and reloads.
    void runCountdown(float& countdown, float reload, bool& flag);
    float realDelta() const;
};

}  // namespace shell
