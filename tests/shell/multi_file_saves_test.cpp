// Every player action that saves more than one file, interrupted at each storage step it
// takes (a step that fails while the run goes on, every step failing from there, or the
// process dying there), then a new start over the same folder: the save files are all as
// before the action or all as after it, never a mix.

#include "economy/currency.h"
#include "economy/items_manager.h"
#include "persistence/commit_fault_runs.h"
#include "persistence/save_folder.h"
#include "progress/goal_claims.h"
#include "shell_world.h"

namespace {

using shell::GameManager;

class MultiFileSavesTest : public shell_test::ShellWorld {
protected:
    // A new run of the game over the same folder, at the same moment of the fake clock.
    void newRun() {
        engine_.reset();
        platform::AppRegistry::get().reset();
        platform::AppRegistry::get().setService<platform::Storage>(storage_.get());
        platform::AppRegistry::get().setService<platform::Clock>(&clock_);
        platform::AppRegistry::get().setService<platform::AudioDevice>(&device_);
        engine_ = std::make_unique<platform::Engine>();
        clock_.setLocalTicks(managers_test::kStartLocalTicks);
    }
    // Goals that each of the actions below moves.
    static shell::GameManagerData goals() {
        using managers_test::achievement;
        using managers_test::quest;
        using progress::GoalTypeAchievement;
        using progress::GoalTypeDaily;
        shell::GameManagerData d = shell_test::smallManagerData();
        d.Quests = {quest(GoalTypeDaily::SpendGold, 100, 10), quest(GoalTypeDaily::UseBooster, 3, 0, 1)};
        d.achievements = {achievement(GoalTypeAchievement::PlayGame, 3, 3, 0, 2),
                          achievement(GoalTypeAchievement::KillEnemys, 10, 10, 50),
                          achievement(GoalTypeAchievement::spendGolds, 1000, 1000, 5),
                          achievement(GoalTypeAchievement::UseBooster, 5, 5, 5),
                          achievement(GoalTypeAchievement::OwnWeapons, 5, 5, 5)};
        return d;
    }
    // The app-wide managers of a start-up and the scene's purse.
    void startGame() {
        engine().createObject("ItemsManager").addComponent<economy::ItemsManager>(managers_test::smallCatalogue());
        currency_ = &engine().createObject("Currency").addComponent<economy::Currency>();
        gm_ = &createGameManager(goals());
    }

    economy::Currency* currency_ = nullptr;
    GameManager* gm_ = nullptr;
};

TEST_F(MultiFileSavesTest, EachActionIsAllOrNothingWhereverItsSavingIsInterrupted) {
    struct Case {
        const char* what;
        std::function<void()> prepare;  // after a start of the game
        std::function<void()> act;
        int files;  // how many save files the action changes
    };
    const Case cases[] = {
        {"spending gold moves the spend goals", [] {}, [this] { currency_->AddGold(-100); }, 3},
        {"using a healer", [] {}, [this] { currency_->SetCountBooster(2, -1); }, 3},
        {"gaining a bow fragment", [] {}, [this] { currency_->SetCountFragByTypeWeapon(1, 1); }, 2},
        {"claiming a quest", [this] { currency_->AddGold(-100); },
         [this] { EXPECT_EQ(progress::ClaimQuest(*gm_, 0, *currency_), 1); }, 2},
        {"claiming an achievement", [this] { gm_->achievements[1].goal.currentAmount = 10; },
         [this] { EXPECT_EQ(progress::ClaimAchievement(*gm_, 1, *currency_), 1); }, 2},
        {"a start-up that begins a new daily period",
         [this] {
             gm_->UpTimegetDailyGold(2);
             currency_->AddGold(-50);
             newRun();
             clock_.advanceTicks(25 * platform::kTicksPerHour);
         },
         [this] { gm_ = &createGameManager(goals()); }, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        persistence_test::FaultScript script;
        script.prepare = [&] {
            newRun();
            startGame();
            c.prepare();
        };
        script.act = [&] { c.act(); };
        script.restart = [&] {
            newRun();
            EXPECT_FALSE(persistence::openSaveFolder(*storage_));
        };
        std::size_t changed = 0;
        const auto check = [&](const persistence_test::FaultRun& run) {
            changed = persistence_test::changedFiles(run.before, run.after).size();
            persistence_test::expectAllOrNothing(*storage_, run);
            persistence_test::expectTidyFolder(*storage_);
        };
        persistence_test::runAtEveryFault([&]() -> platform::Storage& { return *storage_; }, script, check);
        EXPECT_EQ(changed, c.files);
    }
}

}  // namespace
