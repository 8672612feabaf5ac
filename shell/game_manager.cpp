/*
 * Keeps the daily counters, quests, achievements, campaign flags and sound switches in step with
 * the save, and paces the advertisements. awake restores the saved state over the designer data
 * from the constructor and checks the daily period; start then links the other managers and fills
 * the count-downs; update runs them down. Methods that change saved state write it at once, and
 * steps that must land together share a SaveTransaction. The count-downs live in memory only and
 * begin afresh in start.
 */
#include "shell/game_manager.h"

#include "ads/google_ads.h"
#include "economy/currency.h"
#include "economy/items_manager.h"
#include "persistence/copy_back.h"
#include "persistence/save_system.h"
#include "persistence/save_transaction.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/storage/clock.h"
#include "shell/audio_manager.h"

namespace shell {

using persistence::SaveSystem;
using platform::AppRegistry;
using platform::Log;

namespace {

// The advertisements the periodic check keeps loaded (all but the campaign's doubling one,
// which the level controller loads itself).
struct KeptLoaded {
    // A function rather than a stored pointer, so each check reads the advertisement the
    // controller holds at that moment.
    platform::FullScreenAd* (*ad)(ads::GoogleAds&);
    void (ads::GoogleAds::*load)();
};
// reloadMissingAds walks this table, so a further advertisement needs just a row. The getter and
// the loader of a row must belong together; otherwise a missing advertisement would set off the
// wrong load at each check.
constexpr KeptLoaded kKeptLoaded[] = {
    {[](ads::GoogleAds& g) -> platform::FullScreenAd* { return g.interstitial.get(); }, &ads::GoogleAds::LoadInterstitialAds},
    {[](ads::GoogleAds& g) -> platform::FullScreenAd* { return g.rewardTreasure.get(); }, &ads::GoogleAds::LoadRewardTreasureAds},
    {[](ads::GoogleAds& g) -> platform::FullScreenAd* { return g.rewardGoldDaily.get(); }, &ads::GoogleAds::LoadRewardGoldDailyAds},
    {[](ads::GoogleAds& g) -> platform::FullScreenAd* { return g.rewardGemDaily.get(); }, &ads::GoogleAds::LoadRewardGemDailyAds},
    {[](ads::GoogleAds& g) -> platform::FullScreenAd* { return g.RewardReborn.get(); }, &ads::GoogleAds::LoadRebornReward},
    {[](ads::GoogleAds& g) -> platform::FullScreenAd* { return g.rewardx2Spin.get(); }, &ads::GoogleAds::LoadRewardX2Spin},
    {[](ads::GoogleAds& g) -> platform::FullScreenAd* { return g.rewardSpinAgain.get(); }, &ads::GoogleAds::LoadRewardSpinAgain},
    {[](ads::GoogleAds& g) -> platform::FullScreenAd* { return g.Rewardx2FinishInfinity.get(); }, &ads::GoogleAds::LoadX2FinishInfinity},
    {[](ads::GoogleAds& g) -> platform::FullScreenAd* { return g.RewardChangeSkill.get(); }, &ads::GoogleAds::LoadRrwardChangeSkill},
};

// May return null, and callers must allow for it: restore then starts no period, and
// CheckDailyTime leaves the counters alone.
const platform::Clock* clock() {
    const auto* c = AppRegistry::get().service<platform::Clock>();
    if (c == nullptr) Log::error("game manager: no clock is published; the daily period cannot be kept");
    return c;
}

}  // namespace

GameManager::GameManager(GameManagerData data) : SingleInstance(platform::Tick::Update) {
    Quests = std::move(data.Quests);
    achievements = std::move(data.achievements);
    arrEnchantedLevel = std::move(data.arrEnchantedLevel);
    const CountdownSettings& c = data.countdowns;
    // start replaces this value with the advertising controller's own when there is a controller.
    timeCheckLoadAdsSet = c.timeCheckLoadAdsSet;
    timeLoadInterstitialAdsSet = c.timeLoadInterstitialAdsSet;
    timeLoadRewardTreasureAdsSet = c.timeLoadRewardTreasureAdsSet;
    timeLoadRewardGoldDailyAdsSet = c.timeLoadRewardGoldDailyAdsSet;
    timeLoadRewardGemDailyAdsSet = c.timeLoadRewardGemDailyAdsSet;
    timeResetAccessoryShopSet = c.timeResetAccessoryShopSet;
    timeResetDaily = c.timeResetDaily;
}

void GameManager::awake() {
    // The purse and battle reach the quest and achievement lists through here.
    publishAs<progress::GoalLists>(*this);
    restore();
}

// The order matters, and a missing save is handled block by block. Counters, level flags and
// switches simply keep what the constructor and the member defaults gave them, while quests and
// achievements write their first save here.
void GameManager::restore() {
    if (const auto daily = SaveSystem::LoadDailyReward()) {
        timeGotGemDaily = daily->timeGotGemDailyReward;
        timeGotGoldDaily = daily->timeGotGoldDailyReward;
        WasGetDailyReward = daily->WasGetDailyReward;
    }
    if (const auto levels = SaveSystem::LoadCampaignReward()) persistence::copyBackLevels(*levels, arrEnchantedLevel);
    if (const auto music = SaveSystem::LoadMusic()) {
        // The saved fields hold off switches, as OnOffMusic and OnOffSound write them: true means
        // silent.
        MusicOff = music->BackgroundMusic;
        SoundOff = music->Sound;
    }
    if (const auto quests = SaveSystem::LoadQuests()) {
        persistence::copyBackQuests(*quests, Quests);
    } else {
        // With no saved quests, the reset makes the designer's quests active with zero progress
        // and writes the first save.
        ResetQuestDaily();
    }
    if (const auto saved = SaveSystem::LoadAchievement()) {
        persistence::copyBackAchievements(*saved, achievements);
    } else {
        SaveAchievements();
    }
    // The achievements are in place before a played day is counted, so the day's step is
    // added to the saved progress.
    std::optional<platform::DateTime> stored;
    // stored stays empty both when nothing was saved and when the saved time gives no date; either
    // way a new period begins below.
    if (const auto time = SaveSystem::LoadDailyTime()) stored = persistence::dailyTimeOf(*time);
    if (stored) {
        dailyTime = *stored;
    } else if (const platform::Clock* c = clock()) {
        // The played day and the period start land together, so a crash between them never
        // counts the first day twice.
        persistence::SaveTransaction oneCommit;
        UpdateDayOnlineGame();
        dailyTime = c->localNow();
        SaveSystem::SaveDailyTime(dailyTime);
    }
    // After the first-run branch the period is only moments old, so with a 24-hour period this
    // check does not count the same day again.
    CheckDailyTime();
}

void GameManager::start() {
    timeResetDaily = 24.0f;
    currency = economy::Currency::Instance();
    itemsManager = economy::ItemsManager::Instance();
    audioManager = AudioManager::Instance();
    googleAds = ads::GoogleAds::Instance();
    // Must come before the copy below, or the first check would still use the countdown file's
    // value.
    if (googleAds) timeCheckLoadAdsSet = googleAds->settings().timeCheckLoadAdsSet;

    // Each count-down starts at its full reload value, so time left over from an earlier run is
    // not carried on.
    timeCheckLoadAds = timeCheckLoadAdsSet;
    timeLoadInterstitialAds = timeLoadInterstitialAdsSet;
    timeLoadRewardTreasureAds = timeLoadRewardTreasureAdsSet;
    timeLoadRewardGoldDaily = timeLoadRewardGoldDailyAdsSet;
    timeLoadRewardGemDaily = timeLoadRewardGemDailyAdsSet;
    timeResetAccessoryShop = timeResetAccessoryShopSet;
    // The free chest and both free rewards are there at every start-up.
    IsRewardGemDailyLoaded = true;
    IsRewardGoldDailyLoaded = true;
    IsRewardTreasureAdsLoaded = true;
    idArrow1Equip = 1;
    idArrow2Equip = 2;
    if (ads::GoogleAds* ads = googleAds.get()) {
        // The hooks are set before the loads are asked for, so they are in place by the time an
        // advertisement can be shown or earned.
        wireAds(*ads);
        // Four of the nine advertisements in kKeptLoaded are asked for at once; the periodic check
        // picks up the other five if they are still missing when it first runs.
        ads->LoadInterstitialAds();
        ads->LoadRewardTreasureAds();
        ads->LoadRewardGoldDailyAds();
        ads->LoadRewardGemDailyAds();
    }
}

void GameManager::update() {
    CheckAds();
    // There is no reload here: the value keeps falling below 0 until other code sets it.
    timeResetAccessoryShop -= realDelta();
}

// Unscaled time lets the count-downs go on while game time is stopped, as it is behind a pause
// panel.
float GameManager::realDelta() const { return engine().time().unscaledDeltaTime; }

// --- daily period ---------------------------------------------------------------------

void GameManager::CheckDailyTime() {
    // The saved start of the period wins over the one in memory; without a readable save,
    // dailyTime stays as it is.
    if (const auto time = SaveSystem::LoadDailyTime()) {
        if (const auto stored = persistence::dailyTimeOf(*time)) dailyTime = *stored;
    }
    const platform::Clock* c = clock();
    if (c == nullptr) return;
    const platform::DateTime now = c->localNow();
    // Strictly more than a period; a clock set back gives negative hours and no reset.
    if (platform::hoursBetween(dailyTime, now) > static_cast<double>(timeResetDaily)) {
        // The reset and the new period's start are one commit: interrupted, it is either
        // done or not, never half-done and repeated at the next start.
        persistence::SaveTransaction oneCommit;
        WasGetDailyReward = false;
        timeGotGoldDaily = 0;
        timeGotGemDaily = 0;
        saveDailyReward();
        ResetQuestDaily();
        UpdateDayOnlineGame();
        // The new period starts now, not 24 hours after the old start, so three days away give one
        // reset and one played day, and the hour of the reset moves with the player.
        dailyTime = now;
        SaveSystem::SaveDailyTime(now);
    }
}

void GameManager::ResetQuestDaily() {
    for (auto& quest : Quests) {
        quest.isActive = true;
        quest.goal.currentAmount = 0;
    }
    SaveQuestData();
}

// Both callers in this class hold a SaveTransaction, so the counted day and the new period start
// are saved together. Calling it elsewhere would count an additional day.
void GameManager::UpdateDayOnlineGame() {
    eachAchievementGoal([](progress::AchievementGoal& g) { g.PlayGame(); });
    SaveAchievements();
}

void GameManager::saveDailyReward() const { SaveSystem::SaveDailyReward(timeGotGoldDaily, timeGotGemDaily, WasGetDailyReward); }

// Clears only the counters and the taken flag. Unlike the reset in CheckDailyTime, it leaves the
// quests, the played-day count and the period start alone.
void GameManager::ResetDailyAds() {
    timeGotGoldDaily = 0;
    timeGotGemDaily = 0;
    WasGetDailyReward = false;
    saveDailyReward();
}

// Adds to the period's total without a ceiling of its own. This total and the gem one together are
// what the daily bonus compares with its target.
void GameManager::UpTimegetDailyGold(int number) {
    timeGotGoldDaily += number;
    saveDailyReward();
}

void GameManager::UpTimeGetDailyGem(int number) {
    timeGotGemDaily += number;
    saveDailyReward();
}

void GameManager::UpStateGetDailyReward(bool IsGet) {
    WasGetDailyReward = IsGet;
    saveDailyReward();
}

// --- campaign and switches ------------------------------------------------------------

void GameManager::SetWasGetReward(int id, bool wasGetReward) {
    // The id is a zero-based index: with 10 levels, 0 to 9 pass, while -1 and 10 are logged and
    // change nothing.
    if (id < 0 || static_cast<std::size_t>(id) >= arrEnchantedLevel.size()) {
        Log::error("game manager: there is no campaign level " + std::to_string(id) + " to mark");
        return;
    }
    arrEnchantedLevel[static_cast<std::size_t>(id)].WasGetReward = wasGetReward;
    // The flags of the whole list are saved, not just the changed one.
    SaveSystem::SaveCampaignReward(persistence::levelRewardFlags(arrEnchantedLevel));
}

void GameManager::OnOffMusic() {
    MusicOff = !MusicOff;
    // Saved before the audio manager is looked at, so the choice is kept even when there is none
    // to act on it.
    SaveSystem::SaveMusic(MusicOff, SoundOff);
    AudioManager* audio = audioManager.get();
    if (audio == nullptr) return;
    if (MusicOff) {
        audio->StopAll();
    } else {
        // Switching back on asks for the track the audio manager holds as its current background.
        audio->PlayBackgroundMusic(audio->currentBackground);
    }
}

void GameManager::OnOffSound() {
    SoundOff = !SoundOff;
    SaveSystem::SaveMusic(MusicOff, SoundOff);
}

void GameManager::LoadInfinityScene() { engine().scenes().load(kInfinitySceneName); }

// --- advertisements and count-downs ---------------------------------------------------

void GameManager::ShowInterstitialAds() {
    if (!IsAdsLoaded) return;
    if (ads::GoogleAds* ads = googleAds.get()) ads->ShowInterstitialAds();
    // Lowering the flag is what restarts the gap, because runCountdown stands still while it is
    // up. This happens even when there was no controller to show anything.
    IsAdsLoaded = false;
}

void GameManager::reloadMissingAds() {
    ads::GoogleAds* ads = googleAds.get();
    if (ads == nullptr) return;
    for (const KeptLoaded& kept : kKeptLoaded) {
        const platform::FullScreenAd* ad = kept.ad(*ads);
        // An advertisement that is absent or not yet loaded is asked for again at each check;
        // loaded ones are left alone.
        if (ad == nullptr || !ad->isLoaded()) (ads->*kept.load)();
    }
}

void GameManager::wireAds(ads::GoogleAds& ads) {
    // Every hook looks its target up when it runs, so none outlives what it points at.
    ads.audioHooks.StopAllSounds = [] {
        if (AudioManager* audio = AudioManager::Instance()) audio->StopAll();
    };
    ads.audioHooks.ResumeCurrentMusic = [] {
        if (AudioManager* audio = AudioManager::Instance()) audio->ResumeBackgroundMusic();
    };
    ads.gameManager.SetGotRewardTreasure = [] {
        if (GameManager* gm = Instance()) gm->IsGotRewardTreasure = true;
    };
    ads.gameManager.SetGotRewardGoldDaily = [] {
        if (GameManager* gm = Instance()) gm->IsGotRewardGoldDaily = true;
    };
    ads.gameManager.SetGotRewardGemDaily = [] {
        if (GameManager* gm = Instance()) gm->IsGotRewardGemDaily = true;
    };
}

void GameManager::CheckAds() {
    timeCheckLoadAds -= realDelta();
    if (timeCheckLoadAds < 0.0f) {
        reloadMissingAds();
        // The wait restarts at its full length and the overshoot is dropped: at -0.02 with a
        // reload of 30, the next wait is 30 and not 29.98.
        timeCheckLoadAds = timeCheckLoadAdsSet;
    }
    CheckLoadInterAds();
    CheckLoadRewardTreasureAds();
    CheckLoadRewardGoldDailyAds();
    CheckLoadRewardGemDailyAds();
}

// With 0.01 left and a frame of 0.02, the count-down reaches -0.01, the flag goes up and the full
// reload value is put back. That value then stands still until someone lowers the flag, so the
// next wait is measured from the moment the reward or gap is used. Landing on exactly 0 waits one
// more frame.
void GameManager::runCountdown(float& countdown, float reload, bool& flag) {
    if (flag) return;
    countdown -= realDelta();
    if (countdown < 0.0f) {
        flag = true;
        countdown = reload;
    }
}

// start does not raise this flag, so after launch the first interstitial has to wait out a whole
// gap.
void GameManager::CheckLoadInterAds() { runCountdown(timeLoadInterstitialAds, timeLoadInterstitialAdsSet, IsAdsLoaded); }

void GameManager::CheckLoadRewardTreasureAds() {
    runCountdown(timeLoadRewardTreasureAds, timeLoadRewardTreasureAdsSet, IsRewardTreasureAdsLoaded);
}

void GameManager::CheckLoadRewardGoldDailyAds() {
    // start raises this flag, so the count-down first moves only after the flag has been lowered;
    // the treasure and gem ones work the same way.
    runCountdown(timeLoadRewardGoldDaily, timeLoadRewardGoldDailyAdsSet, IsRewardGoldDailyLoaded);
}

void GameManager::CheckLoadRewardGemDailyAds() {
    runCountdown(timeLoadRewardGemDaily, timeLoadRewardGemDailyAdsSet, IsRewardGemDailyLoaded);
}

}  // namespace shell
