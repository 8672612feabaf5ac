// The two screens on the game's own managers and shipped lists, as content makes them: one
// entry per shipped quest and achievement, a real goal event reaching a claim that pays the
// shipped reward, and the shipped free gold paid after a simulated advertisement.

#include "content/app/app_managers.h"
#include "content/goal_screens/free_daily_panel.h"
#include "content/goal_screens/goal_screens_scene.h"
#include "content/goal_screens/quest_panel.h"
#include "content/ui/theme.h"
#include "platform/ads/ad_service_system.h"
#include "platform/ads/simulated_ad_service.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/storage/asset_folder.h"
#include "platform/storage/fake_clock.h"
#include "platform/storage/storage.h"
#include "platform/ui/widgets.h"
#include "progress/goal_list_loader.h"
#include "progress/quest_ui.h"
#include "shell/free_daily_settings.h"
#include "shell/game_data.h"
#include "shell/game_manager.h"
#include "storage/temp_folder.h"
#include "ui_kit/recording_audio_device.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace platform;

// Runs the real managers and panels on a real engine, with the outside world replaced: files go to
// a temporary folder, time comes from a fake clock, sounds are recorded and advertisements are
// simulated.
class ShippedGoalScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The registry is shared by the whole process, so whatever an earlier test left in it is
        // dropped first.
        AppRegistry::get().reset();
        storage_ = std::make_unique<Storage>(temp_.path() / "files");
        storage_->setDurable(false);
        // The services are registered before the engine and the managers exist, so they are in
        // place for anything that looks them up while being built.
        AppRegistry::get().setService<Storage>(storage_.get());
        AppRegistry::get().setService<Clock>(&clock_);
        AppRegistry::get().setService<AudioDevice>(&device_);
        engine_ = std::make_unique<Engine>();
        SimulatedAdSettings ads;
        // An advertisement takes one second to load, so a test must run at least four of its
        // quarter-second frames before one can be watched.
        ads.loadDelaySeconds = 1.0;
        service_ = std::make_unique<SimulatedAdService>(ads);
        engine_->addSystem<AdServiceSystem>(*engine_, *service_);
        auto theme = content::loadTheme(assetPath(content::kThemeFile));
        ASSERT_TRUE(theme.value) << theme.error;
        // The theme is moved into a member before the kit is built on it, so it outlives this
        // function along with the panels.
        theme_ = std::move(*theme.value);
        const content::UiKit kit(theme_);
        Engine::ConstructionScope scope(*engine_);
        const auto managers = content::createAppManagers(*engine_);
        ASSERT_TRUE(managers.ok) << managers.error;
        content::addSceneCurrency(*engine_);
        ui::Canvas& canvas = ui::createCanvas(*engine_, "MenuUI");
        quests_ = &content::buildQuestPanel(*engine_, kit, canvas.gameObject(), {});
        free_ = &content::buildFreeDailyPanel(*engine_, kit, canvas.gameObject(), {});
    }
    void TearDown() override {
        // The order matters: the engine's advertisement system was given a reference to the
        // service, so the engine goes first. The registry is cleared last, while the storage,
        // clock and audio device it points to are still alive.
        engine_.reset();
        service_.reset();
        AppRegistry::get().reset();
    }
    // Each frame lasts a quarter of a second, so frames(8) is two seconds of game time.
    void frames(int n) { engine_->runFrames(n, 0.25); }
    // Gives null both when the path leads nowhere and when the object there has no button.
    ui::Button* button(GameObject& root, const std::string& path) {
        Transform* at = root.transform().find(path);
        return at ? at->gameObject().getComponent<ui::Button>() : nullptr;
    }

    // Members are destroyed in reverse order, so the folder declared first outlives the storage
    // that works in it.
    storage_test::TempFolder temp_;
    std::unique_ptr<Storage> storage_;
    FakeClock clock_;
    uikittest::RecordingAudioDevice device_;
    std::unique_ptr<SimulatedAdService> service_;
    std::unique_ptr<Engine> engine_;
    content::Theme theme_;
    GameObject* quests_ = nullptr;
    GameObject* free_ = nullptr;
};

TEST_F(ShippedGoalScreensTest, EveryShippedGoalHasAnEntryAndAReachedOnePaysItsShippedReward) {
    // The lists are loaded a second time, apart from the managers, and serve as the expected
    // values. Changing a shipped title or reward therefore needs no change here.
    const auto shippedQuests = progress::loadQuestList(assetPath(shell::kQuestsFile));
    const auto shippedAchievements = progress::loadAchievementList(assetPath(shell::kAchievementsFile));
    ASSERT_TRUE(shippedQuests.error.empty() && shippedAchievements.error.empty());
    quests_->setActive(true);
    frames(2);
    auto* gm = shell::GameManager::Instance();
    ASSERT_NE(gm, nullptr);
    const std::string rows = "Card/DailyQuest/List/Viewport/Content/Quest";
    for (std::size_t i = 0; i < shippedQuests.quests.size(); ++i) {
        Transform* row = quests_->transform().find(rows + std::to_string(i) + "/txtTitle");
        ASSERT_NE(row, nullptr) << i;
        EXPECT_EQ(row->gameObject().getComponent<ui::Label>()->text(), shippedQuests.quests[i].title);
    }
    // One index past the last shipped quest must be empty, so the panel adds no entries of its
    // own.
    EXPECT_EQ(quests_->transform().find(rows + std::to_string(shippedQuests.quests.size())), nullptr);
    button(*quests_, "Card/btnAchievement")->press();
    frames(1);
    for (std::size_t i = 0; i < shippedAchievements.achievements.size(); ++i) {
        EXPECT_NE(quests_->transform().find("Card/Achievement/List/Viewport/Content/Achievement" + std::to_string(i)),
                  nullptr)
            << i;
    }
    button(*quests_, "Card/btnDailyQuest")->press();

    // The first shipped quest, reached the way the game reaches it: levels won.
    const progress::Quest& first = gm->Quests[0];
    // The loop runs as often as the shipped target asks, so the number itself may change. It does
    // rely on the first shipped quest counting completed levels; a different kind in first place
    // would leave it unreached.
    for (int i = 0; i < first.goal.requiedAmount; ++i)
        gm->eachQuestGoal([](progress::QuestGoal& g) { g.CompleteLevels(); });
    // The menu refreshes the lists when it opens the screen.
    quests_->getComponent<progress::QuestUI>()->UpdateUI();
    frames(1);
    auto* purse = economy::Currency::Instance();
    const int gold = purse->gold, gem = purse->gem;
    ui::Button* claim = button(*quests_, rows + "0/btnGetReward");
    ASSERT_NE(claim, nullptr);
    claim->press();
    // Both rewards are compared with the shipped list, so a quest that pays just one currency must
    // leave the other unchanged.
    EXPECT_EQ(purse->gold, gold + shippedQuests.quests[0].goldReward);
    EXPECT_EQ(purse->gem, gem + shippedQuests.quests[0].gemReward);
    // `first` refers to the manager's own quest, so this reads the flag as the claim left it.
    EXPECT_FALSE(first.isActive);
}

TEST_F(ShippedGoalScreensTest, TheShippedFreeGoldIsPaidAfterAWatchedAdvertisement) {
    const auto settings = shell::loadFreeDailySettings(assetPath(shell::kFreeRewardsFile));
    ASSERT_TRUE(settings.settings);
    free_->setActive(true);
    frames(8);  // the game manager's first loads finish
    button(*free_, "Card/GoldBox/btnWatchAds")->press();
    // Asserted because without a watched advertisement there is no reward to take, and the checks
    // below would fail for a misleading reason.
    ASSERT_TRUE(service_->watchToEnd());
    frames(1);
    auto* purse = economy::Currency::Instance();
    // Read after the advertisement and before the press, so the difference is what taking the
    // reward paid.
    const int gold = purse->gold;
    ui::Button* take = button(*free_, "Card/GoldBox/btnGetReward");
    // The button must be visible and enabled as well as present, since press() is called on it
    // directly and not through the pointer.
    ASSERT_TRUE(take && take->isActiveAndEnabled());
    take->press();
    EXPECT_EQ(purse->gold, gold + settings.settings->gold.countReward);
    EXPECT_EQ(shell::GameManager::Instance()->timeGotGoldDaily, 1);
}

}  // namespace

namespace {

// The look-only scene shows made-up progress: a press on its claim button must neither pay
// nor save anything.
TEST_F(ShippedGoalScreensTest, TheShowcaseSceneTakesPressesWithoutClaimingItsMadeUpProgress) {
    // The showcase is started on the engine that already holds the real managers, so a claim that
    // slipped through would show in their purse and quests.
    content::SceneDirectory directory;
    content::registerGoalScreenScenes(directory);
    ASSERT_TRUE(directory.start(*engine_, {"goal-screens", "", false, 1}));
    engine_->runFrames(4, 0.05);
    GameObject* canvas = engine_->find("GoalScreensUI");
    ASSERT_NE(canvas, nullptr);
    Transform* claim = canvas->transform().find("QuestUI/Card/DailyQuest/List/Viewport/Content/Quest0/btnGetReward");
    ASSERT_NE(claim, nullptr);
    // The button has to be on the screen, or the press would hit nothing and the checks below
    // would pass without proving anything.
    ASSERT_TRUE(claim->gameObject().activeInHierarchy()) << "the first quest is shown ready to claim";
    const int gold = economy::Currency::Instance()->gold;
    // The press goes through the pointer at the button's centre, as a player's would, so whatever
    // keeps the showcase from claiming is tested too.
    const Vec2 at = claim->gameObject().getComponent<ui::RectTransform>()->screenRect().center();
    engine_->input().injectPointerDown(at);
    // Down and up are given a frame each, so the input sees a press and then a release.
    engine_->runFrames(1, 0.05);
    engine_->input().injectPointerUp(at);
    engine_->runFrames(1, 0.05);
    EXPECT_EQ(economy::Currency::Instance()->gold, gold);
    EXPECT_TRUE(shell::GameManager::Instance()->Quests[0].isActive);
    // Nothing in this test has saved the purse, so the file would exist only if the press had led
    // to a save.
    EXPECT_FALSE(storage_->exists("Currency.vesk"));
    EXPECT_EQ(device_.starts("BtnClick"), 0);
}

}  // namespace
