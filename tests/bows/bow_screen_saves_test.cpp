// Every paying action of the bow screen, interrupted at each storage step it takes (a step
// that fails while the game goes on, every step failing from there, or the process killed
// there), then a new start over the same folder: the bow, the purse and the goals are all as
// before the action or all as after it - never gold spent with nothing received, never a star
// or arrows received with nothing paid.

#include "bows/bow_screen_world.h"

#include "persistence/commit_fault_runs.h"
#include "persistence/save_folder.h"
#include "shell/bows/show_arrow.h"

#include <string>
#include <tuple>

namespace bowstest {
namespace {

constexpr int kBow = 1;

class BowScreenSavesTest : public BowScreenWorld,
                           public ::testing::WithParamInterface<std::tuple<int, persistence_test::FaultMode>> {
protected:
    struct Action {
        const char* what;
        void (BowScreenSavesTest::*setUp)();  // on the open screen, before the press
        const char* button;
        int files;  // how many save files the action changes
    };
    static const Action kActions[3];

    void readyToEvolve() {
        bow(kBow).stars = 0;
        bow(kBow).WasOwned = false;
        purse().fragmentsOfBounceBow = bow(kBow).flagToUpWeapon;
        watch(kBow);
    }
    void readyToLevelUp() {
        bow(kBow).stars = 1;
        bow(kBow).WasOwned = true;
        purse().gold = 100000;
        watch(kBow);
    }
    void readyToBuyArrows() {
        purse().gold = 100000;
        tapAt("btnArrow");
    }
};

const BowScreenSavesTest::Action BowScreenSavesTest::kActions[3] = {
    {"evolving: the star, then the fragments", &BowScreenSavesTest::readyToEvolve,
     "BowUI/Detail/imgEvolve/btnEvolve", 2},
    {"levelling up: the level, the quest step, the gold and its goals", &BowScreenSavesTest::readyToLevelUp,
     "BowUI/Detail/btnLevelUp", 4},
    {"buying arrows: the gold and its goals, then the arrows", &BowScreenSavesTest::readyToBuyArrows,
     "arrowUI/Detail/btnBuy", 3},
};

// One action and one way a step goes wrong per case, so that they run side by side.
TEST_P(BowScreenSavesTest, EachActionIsAllOrNothingWhereverItsSavingIsInterrupted) {
    const auto [index, mode] = GetParam();
    const Action& action = kActions[index];
    SCOPED_TRACE(action.what);
    persistence_test::FaultScript script;
    script.prepare = [&] {
        startApp();
        openScreen();
        (this->*action.setUp)();
    };
    script.act = [&] { press(buttonAt(action.button)); };
    script.restart = [&] {
        engine_.reset();
        EXPECT_FALSE(persistence::openSaveFolder(*storage_));
    };
    std::size_t changed = 0;
    const auto check = [&](const persistence_test::FaultRun& run) {
        changed = persistence_test::changedFiles(run.before, run.after).size();
        persistence_test::expectAllOrNothing(*storage_, run);
        persistence_test::expectTidyFolder(*storage_);
    };
    persistence_test::runAtEveryFault([&]() -> platform::Storage& { return *storage_; }, script, check, mode);
    EXPECT_EQ(changed, static_cast<std::size_t>(action.files));
}

std::string actionName(const ::testing::TestParamInfo<std::tuple<int, persistence_test::FaultMode>>& info) {
    static const char* const names[] = {"Evolve", "LevelUp", "BuyArrows"};
    const auto [index, mode] = info.param;
    return std::string(names[index]) + "_" +
           persistence_test::faultModeTestName(::testing::TestParamInfo<persistence_test::FaultMode>(mode, info.index));
}

INSTANTIATE_TEST_SUITE_P(PayingActions, BowScreenSavesTest,
                         ::testing::Combine(::testing::Values(0, 1, 2), ::testing::ValuesIn(persistence_test::kEveryFaultMode)),
                         actionName);

}  // namespace
}  // namespace bowstest
