// Every paying action of the bow screen, interrupted at each storage step it takes (a step
// that fails while the game goes on, every step failing from there, or the process killed
// there), then a new start over the same folder: the bow, the purse and the goals are all as
// before the action or all as after it - never gold spent with nothing received, never a star
// or arrows received with nothing paid.

#include "bows/bow_screen_world.h"

#include "persistence/commit_fault_runs.h"
#include "persistence/save_folder.h"
#include "shell/bows/show_arrow.h"

#include <functional>

namespace bowstest {
namespace {

class BowScreenSavesTest : public BowScreenWorld {};

TEST_F(BowScreenSavesTest, EachActionIsAllOrNothingWhereverItsSavingIsInterrupted) {
    constexpr int kBow = 1;
    struct Case {
        const char* what;
        std::function<void()> setUp;  // on the open screen, before the action
        const char* button;
        int files;  // how many save files the action changes
    };
    const Case cases[] = {
        {"evolving: the star, then the fragments",
         [this] {
             bow(kBow).stars = 0;
             bow(kBow).WasOwned = false;
             purse().fragmentsOfBounceBow = bow(kBow).flagToUpWeapon;
             watch(kBow);
         },
         "BowUI/Detail/imgEvolve/btnEvolve", 2},
        {"levelling up: the level, the quest step, the gold and its goals",
         [this] {
             bow(kBow).stars = 1;
             bow(kBow).WasOwned = true;
             purse().gold = 100000;
             watch(kBow);
         },
         "BowUI/Detail/btnLevelUp", 4},
        {"buying arrows: the gold and its goals, then the arrows",
         [this] {
             purse().gold = 100000;
             tapAt("btnArrow");
         },
         "arrowUI/Detail/btnBuy", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        persistence_test::FaultScript script;
        script.prepare = [&] {
            startApp();
            openScreen();
            c.setUp();
        };
        script.act = [&] { press(buttonAt(c.button)); };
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
        persistence_test::runAtEveryFault([&]() -> platform::Storage& { return *storage_; }, script, check);
        EXPECT_EQ(changed, static_cast<std::size_t>(c.files));
    }
}

}  // namespace
}  // namespace bowstest
