// A chest opening and an accessory purchase each land in one save: killed at any of their
// storage steps (or with a step failing), the next start finds the purse and the goals all as
// before the action or all as after it, never the gems spent and nothing received.

#include "shop/shop_world.h"

#include "content/shop/notif_successed.h"
#include "persistence/commit_fault_runs.h"
#include "persistence/save_folder.h"

namespace {

using namespace platform;
using shoptest::ShopWorld;

// One test per action and way a step goes wrong, so that they run side by side.
class ShopSavesTest : public ShopWorld, public ::testing::WithParamInterface<persistence_test::FaultMode> {
protected:
    void expectAllOrNothing(const std::function<void()>& prepare, const std::function<void()>& act, std::size_t files) {
        persistence_test::FaultScript script;
        script.prepare = [&] {
            startShop();
            prepare();
        };
        script.act = act;
        // A new start replays what the save journal holds before the managers read the files.
        script.restart = [&] {
            engine_.reset();
            persistence::openSaveFolder(*storage_);
            startShop();
        };
        std::size_t changed = 0;
        const auto check = [&](const persistence_test::FaultRun& run) {
            changed = persistence_test::changedFiles(run.before, run.after).size();
            persistence_test::expectAllOrNothing(*storage_, run);
        };
        const int steps =
            persistence_test::runAtEveryFault([this]() -> Storage& { return *storage_; }, script, check, GetParam());
        EXPECT_GT(steps, 0);
        EXPECT_EQ(changed, files);
    }
};

TEST_P(ShopSavesTest, TenGemChestsAreChargedAndPaidAllOrNothing) {
    expectAllOrNothing(
        [this] {
            openShop();
            purse().AddGem(1000);
        },
        [this] { press(button("Card/treansureUI/GemChest3/btnOpen10")); },
        3);  // the purse, the gem-spending quest and achievement
}

TEST_P(ShopSavesTest, AnAccessoryIsBoughtAndPaidAllOrNothing) {
    expectAllOrNothing(
        [this] {
            openAccessories();
            purse().AddGold(100000);
            press(button("Card/accessoriesUI/pnlBooster/accessoriesBox1/btnBuy"));
            frames(1);
            ASSERT_NE(content::NotifSuccessed::Instance(), nullptr);
        },
        [] { content::NotifSuccessed::Instance()->Buy(); },
        3);  // the purse, the buy-an-item and gold-spending quests, the gold-spending achievement
}

INSTANTIATE_TEST_SUITE_P(EveryFaultMode, ShopSavesTest, ::testing::ValuesIn(persistence_test::kEveryFaultMode),
                         persistence_test::faultModeTestName);

}  // namespace
