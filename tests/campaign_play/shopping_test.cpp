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

// A rich purse without healers, brought into the first visit: every kind of purchase the
// rules make, each through its screen - the longbow to its cap on the bow screen, the ranger
// garb from far down the wardrobe's clothes list (scrolled to) and worn, a healer from the
// accessory shop and a second after a refresh for gems, and hats one better each time, the last
// from far down the head list. The saves hold all of it, and the purse lost exactly the
// prices the buttons showed.
TEST_F(PlayedLevel, ARichPurseBuysFromEveryScreenAndPaysWhatTheButtonsShowed) {
    persistence::CurrencyData rich;
    rich.gold = 20000;
    rich.gem = 10;
    ASSERT_TRUE(persistence::SaveSystem::SaveCurrency(rich));
    content::LevelAutoplayer* player = nullptr;
    std::optional<persistence::CurrencyData> purseAtHome;
    play(1, [&] {
        if (!player) player = engine_->findSystem<content::LevelAutoplayer>();
        if (!player) return;
        if (!purseAtHome && player->result().won && !campaign::CampaignManager::Instance() && shell::GameUI::Instance())
            purseAtHome = persistence::SaveSystem::LoadCurrency();
        if (!player->shoppingVisits().empty()) quit_.request(0);
    }, "menu", 2);
    ASSERT_NE(player, nullptr);
    ASSERT_TRUE(player->result().won) << player->result().line();
    const std::vector<content::ShoppingVisit> visits = player->shoppingVisits();
    ASSERT_EQ(visits.size(), 1u);
    const content::ShoppingVisit& visit = visits.front();
    EXPECT_TRUE(visit.stoppedBy.empty()) << visit.line();

    std::vector<std::string> what;
    int gold = 0;
    int gems = 0;
    for (const content::ShoppingPurchase& bought : visit.done) {
        what.push_back(bought.what);
        (bought.shown.inGems ? gems : gold) += bought.paid;
    }
    std::vector<std::string> expected(9, "level Ashwood Longbow");
    for (const char* next : {"buy Greenwood Ranger Garb", "wear Greenwood Ranger Garb", "buy Healing Draught",
                             "refresh the shop", "buy Healing Draught", "buy Alley Cat Hood", "wear Alley Cat Hood",
                             "buy Captain's Cap", "wear Captain's Cap", "buy Knight's Helm", "wear Knight's Helm"}) {
        expected.push_back(next);
    }
    EXPECT_EQ(what, expected) << visit.line();

    ASSERT_TRUE(purseAtHome);
    const auto purse = persistence::SaveSystem::LoadCurrency();
    const auto items = persistence::SaveSystem::LoadItems();
    ASSERT_TRUE(purse && items);
    EXPECT_EQ(gold, 1800 + 2200 + 300 + 300 + 400 + 1200 + 2500) << "nine levels, the garb, two healers and three hats";
    EXPECT_EQ(gems, 2) << "one refresh";
    EXPECT_EQ(purse->gold, purseAtHome->gold - gold);
    EXPECT_EQ(purse->gem, purseAtHome->gem - gems);
    EXPECT_EQ(purse->healers, purseAtHome->healers + 2);
    ASSERT_FALSE(items->weaponDatas.empty());
    EXPECT_EQ(items->weaponDatas[0].Level, 10);
    ASSERT_GT(items->OutfitSkinDatas.size(), 8u);
    EXPECT_TRUE(items->OutfitSkinDatas[8].WasOwned);
    EXPECT_TRUE(items->OutfitSkinDatas[8].WasEquiped);
    ASSERT_GT(items->HeadSkinDatas.size(), 16u);
    EXPECT_TRUE(items->HeadSkinDatas[0].WasOwned);
    EXPECT_FALSE(items->HeadSkinDatas[0].WasEqiped) << "the hood taken off for the cap, the cap for the helm";
    EXPECT_FALSE(items->HeadSkinDatas[1].WasEqiped);
    EXPECT_TRUE(items->HeadSkinDatas[16].WasEqiped);
    // The visit ends on the home view, every screen closed.
    const shell::GameUI* menu = shell::GameUI::Instance();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->playerUI->activeInHierarchy());
    for (const auto* screen : {menu->WeaponUI.get(), menu->OutfitUI.get(), menu->ShopUI.get()})
        EXPECT_FALSE(screen && screen->activeInHierarchy()) << screen->name();
}

}  // namespace
}  // namespace campaign_play
