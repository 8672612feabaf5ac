// Level 1 played through injected touches only, as `bowfall --autoplay` plays it: won for
// every seed, the reward paid once into the purse's file and the level marked collected, the
// menu loaded after the win panel's home button, and a lost level left through the lose panel
// without a reward.

#include "played_level.h"

#include "campaign/campaign_ui_controller.h"
#include "combat/archer.h"
#include "combat/scene_instance.h"
#include "content/scenes/result_shown.h"
#include "persistence/save_system.h"
#include "shell/game_manager.h"

#include <fstream>

namespace campaign_play {
namespace {

TEST_F(PlayedLevel, Level1IsWonForEverySeedAndItsRewardIsPaidOnceThroughTheHomeButton) {
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        TearDown();
        SetUp();
        content::LevelAutoplayer& player = play(seed);
        const content::AutoplayResult& result = player.result();
        ASSERT_TRUE(quit_.requested()) << "the run ends by itself, after " << frames_ << " frames";
        EXPECT_EQ(quit_.status(), 0);
        EXPECT_TRUE(player.done());
        EXPECT_TRUE(result.finished);
        EXPECT_TRUE(result.won) << result.line();
        EXPECT_EQ(result.level, 1);
        EXPECT_EQ(end_.stopPointstt, 2) << "both waves were fought";
        EXPECT_GE(result.arrows, 4) << "four bowmen take at least one arrow each";
        EXPECT_LE(result.headshots, result.arrows);
        EXPECT_GT(result.health, 0);
        EXPECT_EQ(result.line().rfind("result: won level 1 time ", 0), 0u) << result.line();

        // The home button led to the menu.
        EXPECT_EQ(engine_->scenes().activeBuildIndex(), content::kTitleSceneIndex);
        EXPECT_EQ(campaign::CampaignManager::Instance(), nullptr);

        // Paid once: one bow fragment, the three fire arrows, the level's gold besides the
        // head-shot coins picked up on the field.
        const auto purse = persistence::SaveSystem::LoadCurrency();
        ASSERT_TRUE(purse) << "Currency.vesk was written";
        const persistence::CurrencyData& before = end_.purseAtStart;
        EXPECT_EQ(purse->fragmentsOfBasicBow, before.fragmentsOfBasicBow + 1);
        EXPECT_EQ(purse->fireArrow, before.fireArrow + 3);
        const int extraGold = purse->gold - before.gold - 100;
        EXPECT_GE(extraGold, 0) << "the level's 100 gold";
        EXPECT_LE(extraGold, end_.coinHeadshot) << "no more than the head-shot coins besides it";
        const auto levels = persistence::SaveSystem::LoadCampaignReward();
        ASSERT_TRUE(levels) << "CampaignReward.vesk was written";
        ASSERT_FALSE(levels->Levels.empty());
        EXPECT_TRUE(levels->Levels[0].WasGetReward);
        for (std::size_t i = 1; i < levels->Levels.size(); ++i) EXPECT_FALSE(levels->Levels[i].WasGetReward) << "level " << i + 1;
    }
}

TEST_F(PlayedLevel, ALostLevelIsLeftThroughTheLosePanelsHomeButtonWithoutAReward) {
    bool struck = false;
    content::LevelAutoplayer& player = play(3, [&] {
        // A blow no archer survives, as soon as the first wave is on the field.
        auto* level = campaign::CampaignManager::Instance();
        auto* archer = campaign::CPlayerController::Instance();
        if (struck || !level || !archer || level->stopPointstt < 1 || level->enemyFighting <= 0) return;
        if (auto* stat = archer->cPlayerStat.get()) stat->health = 1.0f;
        auto* battle = combat::sceneInstance<combat::CampaignArcher>();
        ASSERT_NE(battle, nullptr);
        battle->TakeDamage(50, false, false);
        struck = true;
    });
    ASSERT_TRUE(struck);
    const content::AutoplayResult& result = player.result();
    ASSERT_TRUE(quit_.requested());
    EXPECT_TRUE(result.finished);
    EXPECT_FALSE(result.won) << result.line();
    EXPECT_EQ(result.health, 0);
    EXPECT_EQ(result.line().rfind("result: lost level 1 time ", 0), 0u) << result.line();
    EXPECT_EQ(engine_->scenes().activeBuildIndex(), content::kTitleSceneIndex) << "the lose panel's home button";
    const auto levels = persistence::SaveSystem::LoadCampaignReward();
    EXPECT_TRUE(!levels || levels->Levels.empty() || !levels->Levels[0].WasGetReward) << "a lost level pays nothing";
}

TEST_F(PlayedLevel, LowOnHealthTheHealerButtonIsPressedOnce) {
    bool wounded = false;
    content::LevelAutoplayer& player = play(2, [&] {
        auto* level = campaign::CampaignManager::Instance();
        auto* archer = campaign::CPlayerController::Instance();
        if (wounded || !level || !archer || level->stopPointstt < 1 || level->enemyFighting <= 0) return;
        if (auto* stat = archer->cPlayerStat.get()) {
            stat->health = 20.0f;
            stat->UpdateUI();
            wounded = true;
        }
    });
    ASSERT_TRUE(wounded);
    const content::AutoplayResult& result = player.result();
    EXPECT_TRUE(result.won) << result.line();
    EXPECT_GT(result.health, 35) << "healed to full on the way";
    const auto purse = persistence::SaveSystem::LoadCurrency();
    ASSERT_TRUE(purse);
    EXPECT_EQ(purse->healers, end_.purseAtStart.healers - 1) << "one healer, not one a frame";
}

TEST_F(PlayedLevel, AnAdvertisementOverTheWinPanelIsClosedBeforeTheHomeButton) {
    bool adShown = false;
    bool allowed = false;
    content::LevelAutoplayer& player = play(1, [&] {
        // Long enough since the last interstitial: one is due when the level ends.
        if (auto* game = shell::GameManager::Instance(); game && !allowed && campaign::CampaignManager::Instance()) {
            game->IsAdsLoaded = true;
            allowed = true;
        }
        if (const auto* ad = engine_->findObjectOfType<SimulatedAdOverlay>(); ad && ad->fullScreenVisible()) adShown = true;
    });
    EXPECT_TRUE(adShown) << "the interstitial came up after the level";
    EXPECT_TRUE(player.result().won);
    EXPECT_TRUE(player.done());
    EXPECT_EQ(engine_->scenes().activeBuildIndex(), content::kTitleSceneIndex);
    const auto levels = persistence::SaveSystem::LoadCampaignReward();
    ASSERT_TRUE(levels && !levels->Levels.empty());
    EXPECT_TRUE(levels->Levels[0].WasGetReward);
}

// The app takes the run's last picture from the frame after the player tells it the result
// is on the screen: the win panel, the advertisement over it closed, the home button not yet
// pressed.
TEST_F(PlayedLevel, TheSettledWinPanelIsToldBeforeItsHomeButtonIsPressed) {
    content::ResultShown shown;
    AppRegistry::get().setService<content::ResultShown>(&shown);
    const auto winPanelAlone = [&] {
        const auto* controls = campaign::CampaignUIController::Instance();
        const auto* ad = engine_->findObjectOfType<SimulatedAdOverlay>();
        return controls && controls->WinGameUI && controls->WinGameUI->activeInHierarchy() && !(ad && ad->fullScreenVisible()) &&
               engine_->scenes().activeBuildIndex() == content::kLevel1SceneIndex && !engine_->find("LoadingUI");
    };
    bool allowed = false;
    long toldAt = -1;
    bool aloneWhenTold = false;
    bool aloneInThePicture = false;
    play(1, [&] {
        if (auto* game = shell::GameManager::Instance(); game && !allowed && campaign::CampaignManager::Instance()) {
            game->IsAdsLoaded = true;  // an interstitial comes up over the panel first
            allowed = true;
        }
        if (shown.marked() && toldAt < 0) {
            toldAt = frames_;
            aloneWhenTold = winPanelAlone();
        } else if (toldAt >= 0 && frames_ == toldAt + 1) {
            aloneInThePicture = winPanelAlone();
        }
    });
    ASSERT_GE(toldAt, 0) << "the result was told";
    EXPECT_TRUE(aloneWhenTold);
    EXPECT_TRUE(aloneInThePicture);
    EXPECT_EQ(quit_.status(), 0);
    EXPECT_EQ(engine_->scenes().activeBuildIndex(), content::kTitleSceneIndex) << "and then it went home";
}

// A level whose data cannot be read shows its error screen; the player does not wait there
// for a level that never comes, it ends the run as a failure.
TEST_F(PlayedLevel, ALevelThatCannotStartEndsTheRunAsAFailure) {
    const auto assets = temp_.path() / "assets";
    std::filesystem::copy(assetRoot(), assets, std::filesystem::copy_options::recursive);
    std::ofstream(assets / "campaign/hud.json", std::ios::trunc) << "{\"margin\": \"wide\"}";
    AssetFolder folder{assets};
    AppRegistry::get().setService<AssetFolder>(&folder);
    content::LevelAutoplayer& player = play(1);
    EXPECT_TRUE(quit_.expected()) << "the player promised to end the run";
    ASSERT_TRUE(quit_.requested());
    EXPECT_EQ(quit_.status(), 1);
    EXPECT_LT(frames_, 10) << "at once";
    EXPECT_TRUE(player.done());
    EXPECT_FALSE(player.result().finished);
    EXPECT_NE(engine_->find("Reason"), nullptr) << "the level's error screen";
}

TEST_F(PlayedLevel, StartedOnTheTitleItGoesInByThePlayButtonWinsAndComesBack) {
    content::LevelAutoplayer& player = play(4, {}, "title");
    EXPECT_TRUE(player.done());
    EXPECT_TRUE(player.result().won) << player.result().line();
    EXPECT_EQ(quit_.status(), 0);
    EXPECT_EQ(engine_->scenes().activeBuildIndex(), content::kTitleSceneIndex);
    const auto levels = persistence::SaveSystem::LoadCampaignReward();
    ASSERT_TRUE(levels && !levels->Levels.empty());
    EXPECT_TRUE(levels->Levels[0].WasGetReward);
}

}  // namespace
}  // namespace campaign_play
