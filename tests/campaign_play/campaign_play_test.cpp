// Level 1 played through injected touches only, as `bowfall --autoplay` plays it: won for
// every seed, the reward paid once into the purse's file and the level marked collected, the
// menu loaded after the win panel's home button, and a lost level left through the lose panel
// without a reward.

#include "played_level.h"

#include "campaign/campaign_ui_controller.h"
#include "campaign/load_level_controller.h"
#include "combat/archer.h"
#include "combat/scene_instance.h"
#include "content/scenes/result_shown.h"
#include "economy/currency.h"
#include "persistence/commit_fault_runs.h"
#include "persistence/save_folder.h"
#include "persistence/save_system.h"
#include "shell/game_manager.h"
#include "shell/game_ui.h"
#include "shell/header_menu_quest.h"

#include <fstream>
#include <map>
#include <sys/wait.h>
#include <unistd.h>

namespace campaign_play {
namespace {

using Bytes = std::vector<std::uint8_t>;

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
        EXPECT_EQ(engine_->scenes().activeBuildIndex(), content::kMenuSceneIndex);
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

// The first-win reward on the real level: once the win panel is up, the rest of the run (the
// home button pays the reward, marks the level and goes to the menu) is played once per storage
// step it takes, in a child process, with that step failing once, every step failing from
// there, or the child dying there. A new start over the folder then finds the reward paid
// exactly when the level is marked, so a later win can never pay it again.
TEST_F(PlayedLevel, TheFirstWinRewardIsPaidExactlyWhenTheLevelIsMarkedWhereverItsSavingStops) {
    enum class Fault { None, FailsOnce, FailsFromThenOn, Killed };
    // Shared with the child, which goes on with the run after the frame that forked it.
    bool inChild = false;
    Fault fault = Fault::None;
    int faultStep = 0;
    int seen = 0;
    bool tableRun = false;
    int marked = 0;
    int unmarked = 0;

    const auto folderFiles = [&] {
        std::map<std::string, Bytes> files;
        for (const auto& entry : std::filesystem::directory_iterator(storage_->folder())) {
            if (entry.is_regular_file()) files[entry.path().filename()] = *storage_->read(entry.path());
        }
        return files;
    };
    const auto putBack = [&](const std::map<std::string, Bytes>& files) {
        for (const auto& entry : std::filesystem::directory_iterator(storage_->folder())) std::filesystem::remove_all(entry.path());
        for (const auto& [name, bytes] : files) ASSERT_TRUE(storage_->writeAtomic(name, bytes));
    };
    // Forks a child that plays the rest of the run with the fault; the child's exit status.
    const auto playRest = [&](Fault mode, int step) {
        std::fflush(nullptr);
        const pid_t child = ::fork();
        if (child == 0) {
            inChild = true;
            fault = mode;
            faultStep = step;
            storage_->setFailureHook([&](WriteStage, const std::filesystem::path&) {
                ++seen;
                if (fault == Fault::Killed && seen == faultStep) ::_exit(0);
                return (fault == Fault::FailsOnce && seen == faultStep) || (fault == Fault::FailsFromThenOn && seen >= faultStep);
            });
            return -1;  // the child returns to the run
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : 255;
    };

    play(1, [&] {
        if (inChild) {
            // The run is over: report the steps it took (a killed child never gets here).
            if (quit_.requested()) ::_exit(fault == Fault::None ? std::min(seen, 200) : fault == Fault::Killed ? 1 : 0);
            return;
        }
        if (tableRun || !end_.seen) return;
        tableRun = true;
        ASSERT_NE(campaign::CampaignManager::Instance(), nullptr);
        const auto levelsAtWin = persistence::SaveSystem::LoadCampaignReward();
        ASSERT_TRUE(!levelsAtWin || levelsAtWin->Levels.empty() || !levelsAtWin->Levels[0].WasGetReward)
            << "the panel is up, the reward not yet taken";
        const persistence::CurrencyData atWin = persistence::SaveSystem::LoadCurrency().value_or(end_.purseAtStart);
        const auto snapshot = folderFiles();

        const int steps = playRest(Fault::None, 0);
        if (inChild) return;
        ASSERT_GT(steps, 0);
        ASSERT_LT(steps, 200);
        for (int step = 1; step <= steps; ++step) {
            for (Fault mode : {Fault::FailsOnce, Fault::FailsFromThenOn, Fault::Killed}) {
                SCOPED_TRACE("step " + std::to_string(step) + " mode " + std::to_string(static_cast<int>(mode)));
                putBack(snapshot);
                const int status = playRest(mode, step);
                if (inChild) return;
                EXPECT_EQ(status, 0) << "the child ran to its end, or died at the step";
                // A new start over the folder.
                EXPECT_FALSE(persistence::openSaveFolder(*storage_));
                persistence_test::expectTidyFolder(*storage_);
                const auto purse = persistence::SaveSystem::LoadCurrency();
                const auto levels = persistence::SaveSystem::LoadCampaignReward();
                ASSERT_TRUE(purse);
                const int paid = levels && !levels->Levels.empty() && levels->Levels[0].WasGetReward ? 1 : 0;
                ++(paid ? marked : unmarked);
                EXPECT_EQ(purse->fragmentsOfBasicBow, atWin.fragmentsOfBasicBow + paid) << "one bow fragment with the mark";
                EXPECT_EQ(purse->fireArrow, atWin.fireArrow + 3 * paid) << "three fire arrows with the mark";
                const int otherGold = purse->gold - atWin.gold - 100 * paid;
                EXPECT_GE(otherGold, 0) << "the level's 100 gold with the mark";
                EXPECT_LE(otherGold, end_.coinHeadshot) << "besides it only head-shot coins";
            }
        }
        putBack(snapshot);
    });
    if (inChild) ::_exit(3);  // the run hit the frame cap
    EXPECT_TRUE(tableRun);
    EXPECT_GT(marked, 0);
    EXPECT_GT(unmarked, 0);
    EXPECT_TRUE(quit_.requested());
    const auto levels = persistence::SaveSystem::LoadCampaignReward();
    ASSERT_TRUE(levels && !levels->Levels.empty());
    EXPECT_TRUE(levels->Levels[0].WasGetReward) << "the run itself goes on and takes the reward";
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
    EXPECT_EQ(engine_->scenes().activeBuildIndex(), content::kMenuSceneIndex) << "the lose panel's home button";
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
    EXPECT_EQ(engine_->scenes().activeBuildIndex(), content::kMenuSceneIndex);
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
    EXPECT_EQ(engine_->scenes().activeBuildIndex(), content::kMenuSceneIndex) << "and then it went home";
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

// The whole loop through injected touches: menu, map, level details, level 1, the win panel's
// home button, and the menu again with the reward in the purse and level 2 the current one.
TEST_F(PlayedLevel, FromTheMenuItGoesThroughTheMapAndTheDetailsWinsAndComesBackToTheNextLevel) {
    bool sawMap = false;
    bool sawDetails = false;
    std::int32_t goldBefore = -1;
    content::LevelAutoplayer& player = play(4, [&] {
        const shell::GameUI* menu = shell::GameUI::Instance();
        if (!menu || !menu->LoadCampaignUI) return;
        if (goldBefore < 0 && economy::Currency::Instance()) goldBefore = economy::Currency::Instance()->gold;
        sawMap = sawMap || menu->LoadCampaignUI->activeInHierarchy();
        const auto* map = menu->LoadCampaignUI->getComponent<campaign::LoadLevelController>();
        sawDetails = sawDetails || (map && map->pnlDetailLevel && map->pnlDetailLevel->activeInHierarchy());
    }, "menu");
    EXPECT_TRUE(sawMap);
    EXPECT_TRUE(sawDetails);
    EXPECT_TRUE(player.done());
    EXPECT_TRUE(player.result().won) << player.result().line();
    EXPECT_EQ(quit_.status(), 0);
    EXPECT_EQ(engine_->scenes().activeBuildIndex(), content::kMenuSceneIndex);
    const auto levels = persistence::SaveSystem::LoadCampaignReward();
    ASSERT_TRUE(levels && !levels->Levels.empty());
    EXPECT_TRUE(levels->Levels[0].WasGetReward);
    EXPECT_EQ(campaign::LoadLevelController::currentLevelOf(shell::GameManager::Instance()->arrEnchantedLevel), 2);

    // The purse header shows what the level paid, a frame after the menu stood.
    engine_->runFrame(kFrame);
    const economy::Currency* purse = economy::Currency::Instance();
    ASSERT_NE(purse, nullptr);
    EXPECT_GT(purse->gold, goldBefore);
    std::vector<shell::HeaderMenuQuest*> headers;
    shell::GameUI::Instance()->playerUI->getComponentsInChildren<shell::HeaderMenuQuest>(headers);
    ASSERT_FALSE(headers.empty());
    EXPECT_EQ(headers.front()->txtGold->text(), std::to_string(purse->gold));
}

}  // namespace
}  // namespace campaign_play
