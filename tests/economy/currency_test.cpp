/*
 * Checks the purse component: how changing a count moves the stock, the goals and the save files
 * together, and how a later instance loads the purse again. The fixture registers the goal lists,
 * adds the items manager and then the purse, and takes a snapshot against which file changes and
 * writes are counted. One table test replays operations from the same starting state; the others
 * cover reading, extreme amounts, replacing the instance and a file that cannot be read. The goal
 * lists belong to the fixture, so tests read progress straight from them.
 */
#include "economy/currency.h"
#include "economy/items_manager.h"
#include "economy/managers_world.h"
#include "persistence/copy_back.h"
#include "persistence/save_system.h"
#include "progress/goal_lists.h"

#include <functional>
#include <limits>

namespace {

using economy::Currency;
using economy::ItemsManager;
using managers_test::achievement;
using managers_test::quest;
using progress::GoalTypeAchievement;
using progress::GoalTypeDaily;

class CurrencyTest : public managers_test::ManagersWorld {
protected:
    void SetUp() override {
        ManagersWorld::SetUp();
        // The positions here are the positions in the expected vectors below. SpendGold comes
        // twice, with different amounts, so a spend that moved only the first matching quest would
        // show.
        goals_.Quests = {quest(GoalTypeDaily::SpendGold, 1000), quest(GoalTypeDaily::SpendGold, 500),
                         quest(GoalTypeDaily::UseBooster, 2), quest(GoalTypeDaily::SpendGem, 10)};
        goals_.achievements = {achievement(GoalTypeAchievement::spendGolds, 100, 100),
                               achievement(GoalTypeAchievement::UseMystucalArrows, 10, 10),
                               achievement(GoalTypeAchievement::UseBooster, 5, 5),
                               achievement(GoalTypeAchievement::OwnWeapons, 5, 5),
                               achievement(GoalTypeAchievement::SpendGem, 5, 5)};
        platform::AppRegistry::get().claim<progress::GoalLists>(goals_, platform::InstanceScope::App);
        items_ = &engine().createObject("ItemsManager").addComponent<ItemsManager>(managers_test::smallCatalogue());
        // The counts set here all differ, so an operation or reader that picked the wrong one
        // gives a wrong number.
        economy::Purse purse;
        purse.gold = 1000;
        purse.gem = 20;
        purse.fireArrow = 3;
        purse.healers = 2;
        purse.shields = 5;
        purse.tripleShots = 7;
        purse.fragmentsOfBounceBow = 12;
        currency_ = &engine().createObject("Currency").addComponent<Currency>(purse);
        frame();
        snapshot();
    }

    std::vector<int> questProgress() const {
        std::vector<int> out;
        for (const auto& q : goals_.Quests) out.push_back(q.goal.currentAmount);
        return out;
    }
    std::vector<int> achievementProgress() const {
        std::vector<int> out;
        for (const auto& a : goals_.achievements) out.push_back(a.goal.currentAmount);
        return out;
    }

    progress::GoalLists goals_;
    ItemsManager* items_ = nullptr;
    Currency* currency_ = nullptr;
};

// Each case starts from the same purse and goals with the save files removed, runs its op and
// compares what it could have touched: counts, both goal lists, files and the number of writes.
TEST_F(CurrencyTest, EachOperationMovesItsCountItsGoalsAndWritesItsFiles) {
    struct Case {
        const char* what;
        std::function<void(Currency&)> op;
        // Applied to a copy of the starting purse; a count it leaves alone must come out
        // unchanged, because the whole purse is compared.
        std::function<void(persistence::CurrencyData&)> change;  // expected change of the purse
        std::vector<int> quests;
        std::vector<int> achievements;
        std::set<std::string> files;
        // Counted apart from files, so that a file saved twice in one operation is caught.
        int writes;
    };
    // Goals count in different units. Spending 100 gold or 4 gems adds the amount, while using
    // three light arrows or gaining two fragments adds 1. The booster list has its own order: 0
    // pays gold, 2 is the healer and 4, a gem entry, has no count. Arrow 0 is the plain one, with
    // a use to count but no stock, so only the achievements file is written.
    const std::vector<Case> cases = {
        {"spending gold moves both spend-gold quests and the achievement by the amount",
         [](Currency& c) { c.AddGold(-100); }, [](auto& p) { p.gold -= 100; }, {100, 100, 0, 0}, {100, 0, 0, 0, 0},
         {"Currency.vesk", "quests.vesk", "Achievements.vesk"}, 3},
        {"gaining gold moves nothing", [](Currency& c) { c.AddGold(250); }, [](auto& p) { p.gold += 250; },
         {0, 0, 0, 0}, {0, 0, 0, 0, 0}, {"Currency.vesk"}, 1},
        {"spending gems", [](Currency& c) { c.AddGem(-4); }, [](auto& p) { p.gem -= 4; }, {0, 0, 0, 4},
         {0, 0, 0, 0, 4}, {"Currency.vesk", "quests.vesk", "Achievements.vesk"}, 3},
        {"using the plain arrow counts the use but changes no stock", [](Currency& c) { c.SetCountArrow(0, -1); },
         [](auto&) {}, {0, 0, 0, 0}, {0, 1, 0, 0, 0}, {"Achievements.vesk"}, 1},
        {"gaining fire arrows moves nothing", [](Currency& c) { c.SetCountArrow(1, 20); },
         [](auto& p) { p.fireArrow += 20; }, {0, 0, 0, 0}, {0, 0, 0, 0, 0}, {"Currency.vesk"}, 1},
        {"using three light arrows counts one use", [](Currency& c) { c.SetCountArrow(3, -3); },
         [](auto& p) { p.lightArrow -= 3; }, {0, 0, 0, 0}, {0, 1, 0, 0, 0}, {"Currency.vesk", "Achievements.vesk"}, 2},
        {"the gold lot of the booster list pays gold and is no spending",
         [](Currency& c) { c.SetCountBooster(0, 500); }, [](auto& p) { p.gold += 500; }, {0, 0, 0, 0},
         {0, 0, 0, 0, 0}, {"Currency.vesk"}, 1},
        {"using a healer goes by the booster list's own order", [](Currency& c) { c.SetCountBooster(2, -1); },
         [](auto& p) { p.healers -= 1; }, {0, 0, 1, 0}, {0, 0, 1, 0, 0},
         {"Currency.vesk", "quests.vesk", "Achievements.vesk"}, 3},
        {"a gem entry of the booster list has no count", [](Currency& c) { c.SetCountBooster(4, 3); },
         [](auto&) {}, {0, 0, 0, 0}, {0, 0, 0, 0, 0}, {}, 0},
        {"fragments from a fragment lot", [](Currency& c) { c.SetCountFragByTypeAccessories(2, 2); },
         [](auto& p) { p.fragmentsOfTripleBow += 2; }, {0, 0, 0, 0}, {0, 0, 0, 1, 0},
         {"Currency.vesk", "Achievements.vesk"}, 2},
        {"spending a bow's fragments moves nothing", [](Currency& c) { c.SetCountFragByTypeWeapon(1, -10); },
         [](auto& p) { p.fragmentsOfBounceBow -= 10; }, {0, 0, 0, 0}, {0, 0, 0, 0, 0}, {"Currency.vesk"}, 1},
        {"gaining a bow's fragment counts one gain", [](Currency& c) { c.SetCountFragByTypeWeapon(1, 1); },
         [](auto& p) { p.fragmentsOfBounceBow += 1; }, {0, 0, 0, 0}, {0, 0, 0, 1, 0},
         {"Currency.vesk", "Achievements.vesk"}, 2},
        {"an index past the list selects nothing and touches nothing",
         [](Currency& c) {
             // None of the three indexes selects an entry, so one case can hold them all: together
             // they must leave no change and no write.
             c.SetCountArrow(99, 5);
             c.SetCountBooster(-1, 5);
             c.SetCountFragByTypeWeapon(7, -1);
         },
         [](auto&) {}, {0, 0, 0, 0}, {0, 0, 0, 0, 0}, {}, 0},
    };
    const persistence::CurrencyData start(*currency_);
    const auto startQuests = goals_.Quests;
    const auto startAchievements = goals_.achievements;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Restoring the purse, goals and files comes before snapshot(), so that the changes and
        // writes counted below are those of op alone.
        persistence::copyBack(start, *currency_);
        goals_.Quests = startQuests;
        goals_.achievements = startAchievements;
        // With the old files gone, LoadCurrency below can only find a purse that op itself has
        // saved.
        for (const auto& f : persistence::kSaveFiles) std::filesystem::remove(storage_->resolve(std::string(f.fileName)));
        snapshot();

        c.op(*currency_);

        persistence::CurrencyData expected = start;
        c.change(expected);
        EXPECT_EQ(persistence::CurrencyData(*currency_), expected);
        EXPECT_EQ(questProgress(), c.quests);
        EXPECT_EQ(achievementProgress(), c.achievements);
        EXPECT_EQ(changedFiles(), c.files);
        EXPECT_EQ(writes(), c.writes);
        if (c.files.count("Currency.vesk")) {
            auto saved = persistence::SaveSystem::LoadCurrency();
            ASSERT_TRUE(saved);
            EXPECT_EQ(*saved, expected) << "the file holds the new purse";
        }
    }
}

TEST_F(CurrencyTest, ReadersGoByTheirOwnNumbering) {
    // GetCountBooster takes a TypeOfBooster value, whatever the order of the booster list.
    EXPECT_EQ(currency_->GetCountBooster(0), 2);
    // Here 1 is shields and 2 is triple shots, while SetCountBooster takes 2 as the healer. The
    // two numberings must not be mixed.
    EXPECT_EQ(currency_->GetCountBooster(1), 5);
    EXPECT_EQ(currency_->GetCountBooster(2), 7);
    EXPECT_EQ(currency_->GetCountBooster(3), 0);
    EXPECT_EQ(currency_->GetCountArrow(0), 0) << "the plain arrow has no count";
    EXPECT_EQ(currency_->GetCountArrow(1), 3);
    EXPECT_EQ(currency_->GetCountArrow(42), 0);
    EXPECT_EQ(currency_->GetCountFragByIdWeapon(1), 12);
    EXPECT_EQ(currency_->GetGold(), 1000);
    EXPECT_EQ(currency_->GetGem(), 20);
}

TEST_F(CurrencyTest, BalancesAreNotCheckedButNeverWrapRound) {
    currency_->AddGold(-1500);
    EXPECT_EQ(currency_->gold, -500) << "spenders check first; the purse itself has no floor";
    // From -500 the first call reaches 2147483147; the second would pass the int32 maximum of
    // 2147483647 and has to stop there.
    currency_->AddGold(std::numeric_limits<int>::max());
    currency_->AddGold(std::numeric_limits<int>::max());
    EXPECT_EQ(currency_->gold, std::numeric_limits<std::int32_t>::max());
    // This spends 2147483648 gold, one more than an int32 holds, so a plain negation would
    // overflow. The goal already has the 1500 spent above and stops at 2147483647.
    currency_->AddGold(std::numeric_limits<int>::min());
    EXPECT_EQ(goals_.Quests[0].goal.currentAmount, std::numeric_limits<std::int32_t>::max())
        << "a goal stops at the top instead of turning negative";
}

TEST_F(CurrencyTest, ANewSceneInstanceReloadsTheSavedPurseAndASecondOneRemovesItself) {
    // Both calls save the purse, leaving 20 + 5 = 25 gems and 4 ice arrows for the later instance
    // to find.
    currency_->AddGem(5);
    currency_->SetCountArrow(2, 4);

    auto& duplicate = engine().createObject("another purse");
    duplicate.addComponent<Currency>();
    // The duplicate takes itself off by the end of this frame; the first instance stays the one in
    // use.
    frame();
    EXPECT_EQ(Currency::Instance(), currency_);
    EXPECT_EQ(duplicate.getComponent<Currency>(), nullptr) << "the later one removed itself";

    engine().destroy(currency_->gameObject());
    frame();
    ASSERT_EQ(Currency::Instance(), nullptr);
    // Made without a purse of its own, so the counts checked below come from the file. Loading is
    // done by the time addComponent returns, with no frame in between.
    auto& next = engine().createObject("next scene's purse").addComponent<Currency>();
    EXPECT_EQ(Currency::Instance(), &next);
    EXPECT_EQ(next.gem, 25);
    EXPECT_EQ(next.iceArrow, 4);
    EXPECT_EQ(next.gold, 1000);
}

TEST_F(CurrencyTest, WithoutASaveTheNewPlayersPurseStays) {
    // The fixture's purse has saved nothing yet, so its removal leaves no file and the new one
    // keeps the 77 gold it was given.
    engine().destroy(currency_->gameObject());
    frame();
    economy::Purse purse;
    purse.gold = 77;
    auto& fresh = engine().createObject("purse").addComponent<Currency>(purse);
    EXPECT_EQ(fresh.gold, 77);
    EXPECT_FALSE(fileExists("Currency.vesk")) << "loading writes nothing";
}

// A saved purse of 615 gold that cannot be read at start-up: the new player's 500 stand in,
// and a coin of 15 is saved as 515, but the 615 stay in the kept-aside file.
TEST_F(CurrencyTest, AnUnreadablePurseIsKeptAsideBeforeTheNextSaveReplacesIt) {
    currency_->AddGold(-385);  // 615 saved
    ASSERT_EQ(persistence::SaveSystem::LoadCurrency()->gold, 615);
    engine().destroy(currency_->gameObject());
    frame();
    // Only the reading of Currency.vesk fails; its content stays whole. The hook goes in after the
    // check of 615, which has to read the file, and before the new purse loads.
    storage_->setReadFailureHook([](const std::filesystem::path& file) { return file.filename() == "Currency.vesk"; });
    economy::Purse purse;
    purse.gold = 500;
    platform::LogCapture log;
    auto& next = engine().createObject("next scene's purse").addComponent<Currency>(purse);
    EXPECT_EQ(next.gold, 500);
    next.AddGold(15);
    // Cleared before LoadCurrency below, which would otherwise fail to read the new file too.
    storage_->setReadFailureHook(nullptr);
    EXPECT_TRUE(log.contains("Currency.vesk cannot be read and counts as missing; it is kept as Currency.vesk.corrupt"));
    EXPECT_EQ(persistence::SaveSystem::LoadCurrency()->gold, 515);
    // Put back by hand, the kept file holds the 615.
    ASSERT_TRUE(storage_->remove("Currency.vesk"));
    ASSERT_TRUE(storage_->move("Currency.vesk.corrupt", "Currency.vesk"));
    const auto kept = persistence::SaveSystem::LoadCurrency();
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->gold, 615) << "nothing of the unreadable file is lost";
}

}  // namespace
