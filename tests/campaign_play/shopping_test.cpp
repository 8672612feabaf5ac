// The self-played game shops between levels through the menu's own screens: from a fresh save
// it wins level 1, comes home, opens the bow screen by its button and levels the held bow up
// with the level-up button while the purse allows, and pays for each level exactly the price
// that button showed; the saves hold the raised level and the purse that is left.

#include "played_level.h"

#include "persistence/save_system.h"
#include "shell/bows/weapons_ui.h"
#include "shell/game_ui.h"

#include <numeric>
#include <optional>

namespace campaign_play {
namespace {

TEST_F(PlayedLevel, AfterAWinItLevelsTheBowByTouchesAndPaysWhatTheButtonShowed) {
    content::LevelAutoplayer* player = nullptr;
    bool sawBowScreen = false;
    std::optional<persistence::CurrencyData> purseAtHome;
    play(3, [&] {
        if (!player) player = engine_->findSystem<content::LevelAutoplayer>();
        const shell::GameUI* menu = shell::GameUI::Instance();
        if (!menu || !player) return;
        // The purse as saved when the menu stands after the win, before anything is bought.
        if (!purseAtHome && player->result().won && !campaign::CampaignManager::Instance())
            purseAtHome = persistence::SaveSystem::LoadCurrency();
        sawBowScreen = sawBowScreen || (menu->WeaponUI && menu->WeaponUI->activeInHierarchy());
        // One visit is enough: the run stops once it is over.
        if (!player->shoppingVisits().empty()) quit_.request(0);
    }, "menu", 2);
    ASSERT_NE(player, nullptr);
    ASSERT_TRUE(player->result().won) << player->result().line();
    const std::vector<content::ShoppingVisit> visits = player->shoppingVisits();
    ASSERT_EQ(visits.size(), 1u) << "one visit after level 1";
    const content::ShoppingVisit& visit = visits.front();
    EXPECT_EQ(visit.afterLevel, 1);
    EXPECT_TRUE(visit.afterWin);
    EXPECT_TRUE(visit.stoppedBy.empty()) << visit.stoppedBy;
    EXPECT_TRUE(sawBowScreen) << "the bow screen was opened";

    // The new purse and the first reward hold a few levels of the longbow, each dearer by the
    // price step; each was paid at the price its button showed.
    ASSERT_TRUE(purseAtHome);
    EXPECT_EQ(visit.goldBefore, purseAtHome->gold) << "the header showed the saved purse";
    ASSERT_GE(visit.done.size(), 2u) << visit.line();
    int shownLevel = 1;
    for (const content::ShoppingPurchase& bought : visit.done) {
        EXPECT_EQ(bought.what, "level Ashwood Longbow");
        EXPECT_FALSE(bought.shown.inGems);
        EXPECT_EQ(bought.paid, 100 + 20 * shownLevel) << "LEVEL UP at level " << shownLevel;
        ++shownLevel;
    }
    const int paid = std::accumulate(visit.done.begin(), visit.done.end(), 0,
                                     [](int sum, const content::ShoppingPurchase& p) { return sum + p.paid; });
    const int nextPrice = 100 + 20 * shownLevel;
    EXPECT_LT(visit.goldBefore - paid, nextPrice) << "it stopped when the purse could not pay the next level";

    const auto items = persistence::SaveSystem::LoadItems();
    const auto purse = persistence::SaveSystem::LoadCurrency();
    ASSERT_TRUE(items && purse);
    ASSERT_FALSE(items->weaponDatas.empty());
    EXPECT_EQ(items->weaponDatas[0].Level, shownLevel) << "the saved longbow's level";
    EXPECT_EQ(purse->gold, purseAtHome->gold - paid) << "exactly the shown prices were paid";
    EXPECT_EQ(purse->gem, purseAtHome->gem);
    EXPECT_EQ(visit.goldAfter, purse->gold) << "the header shows what is left";

    // And it was said on one line.
    EXPECT_EQ(visit.line().rfind("shop: after level 1 won gold " + std::to_string(visit.goldBefore) + " gems ", 0), 0u)
        << visit.line();
}

}  // namespace
}  // namespace campaign_play
