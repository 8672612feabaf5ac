// The bow screen as the main menu builds it over the shipped catalogue: the level-up price,
// the caps by stars and the short purse; evolving with fragments; equipping and the menu's
// archer; the goals each action moves; double presses; the list's marks; the arrow tab.

#include "bows/bow_screen_world.h"

#include "content/menu/menu_scene.h"
#include "content/shop/shop_ui.h"
#include "content/ui/ui_kit.h"
#include "economy/wardrobe/player_ui_controller.h"
#include "platform/ui/image.h"
#include "shell/bows/bow_rules.h"
#include "shell/bows/show_arrow.h"

#include <algorithm>

namespace bowstest {
namespace {

using progress::GoalTypeAchievement;
using progress::GoalTypeDaily;

constexpr int kBow = 1;  // the second bow of the catalogue, not owned by a new player

// Cases write straight into the live catalogue entry and the purse, and neither write redraws
// anything. A case therefore sets its fields first, then calls watch(), which refreshes the screen
// and selects the bow, and only then reads texts or presses buttons.
class BowScreenTest : public BowScreenWorld {
protected:
    // The bow of the level-up cases: 100 + 50 per star and level.
    void priceBow(int stars, int level, int maxLevel, economy::TypePrice currency, bool owned = true) {
        // A reference into the running catalogue, not a copy: what is written here is what the
        // screen prices and levels up.
        economy::Weapons& b = bow(kBow);
        b.PriceBase = 100;
        b.priceIncrease = 50;
        b.stars = stars;
        b.level = level;
        b.maxLevel = maxLevel;
        b.maxStars = 5;
        b.typePrice = currency;
        b.WasOwned = owned;
        // 20 and 2.5 have exact binary forms, so one level gives exactly 22.5 and the panel's
        // short texts come out without rounding digits.
        b.baseDamage = 20.0f;
        b.damagePerLevel = 2.5f;
    }
    // Box `i` of the list stands for entry `i` of arrWeapons, so the same index serves bow(),
    // watch() and this path.
    std::string boxPart(int i, const char* part) { return "BowUI/List/Bow" + std::to_string(i) + "/" + part; }
};

// Each row sets up the same bow afresh, presses once and compares with values read just before the
// press. The price is base + increase * stars * level, so 2 stars at level 3 cost 100 + 50 * 2 * 3
// = 400. The cap is stars * maxLevel, here 2 * 5 = 10.
TEST_F(BowScreenTest, LevelUpPaysInTheBowsCurrencyWhileTheStarsAllowItAndTheMoneyTestComesFirst) {
    struct Case {
        const char* what;
        int stars, level, maxLevel;
        economy::TypePrice currency;
        bool owned;
        int gold, gem;
        // Expected:
        const char* caption;  // of the level-up button
        int levelAfter, goldAfter, gemAfter;
        // "" means that no notice may be open after the press; otherwise it is the title, text and
        // button caption joined by bars.
        const char* notice;
    };
    using economy::TypePrice;
    // At level 10 the price is 100 + 50 * 2 * 10 = 1100. The rows with 5000 and 1099 gold differ
    // only in the purse, and both are at the cap; the poorer one gets the money notice, which
    // fixes the order of the two tests. With 0 stars the product falls away and the base of 100 is
    // left.
    const Case cases[] = {
        {"gold price, exactly enough", 2, 3, 5, TypePrice::gold, true, 400, 7, "LEVEL UP 400", 4, 0, 7, ""},
        {"gold price, one short", 2, 3, 5, TypePrice::gold, true, 399, 7, "LEVEL UP 400", 3, 399, 7,
         "NOTICE|Not enought gold|OK"},
        {"gem price, exactly enough", 2, 3, 5, TypePrice::gem, true, 50, 400, "LEVEL UP 400", 4, 50, 0, ""},
        {"gem price, one short: the same words", 2, 3, 5, TypePrice::gem, true, 5000, 399, "LEVEL UP 400", 3, 5000,
         399, "NOTICE|Not enought gold|OK"},
        {"at the cap of its stars", 2, 10, 5, TypePrice::gold, true, 5000, 0, "LEVEL UP 1100", 10, 5000, 0,
         "NOTICE|Max Level. Please upgrade more Stars|OK"},
        {"at the cap and short: the money notice", 2, 10, 5, TypePrice::gold, true, 1099, 0, "LEVEL UP 1100", 10,
         1099, 0, "NOTICE|Not enought gold|OK"},
        {"not owned: cap 0", 0, 1, 10, TypePrice::gold, false, 5000, 0, "LEVEL UP 100", 1, 5000, 0,
         "NOTICE|Max Level. Please upgrade more Stars|OK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        priceBow(c.stars, c.level, c.maxLevel, c.currency, c.owned);
        setPurse(c.gold, c.gem);
        watch(kBow);
        EXPECT_EQ(textAt("BowUI/Detail/btnLevelUp"), c.caption);
        // The colour follows the money alone. At the cap with 5000 gold the press is refused, yet
        // the price keeps its ordinary colour.
        const bool shortOfMoney = std::string(c.notice).find("Not enought") != std::string::npos;
        const auto* caption = at("BowUI/Detail/btnLevelUp")->getComponentInChildren<ui::Label>(true);
        EXPECT_EQ(caption->color() == panel().priceShort, shortOfMoney) << "a price the purse cannot pay shows so";
        ASSERT_TRUE(shown("BowUI/Detail/btnLevelUp"));
        // Goal progress carries over from row to row, so it is read before the press and only the
        // difference is checked.
        const int upgrades = questProgress(GoalTypeDaily::UpgradeWeapon);
        const int goldGoal = questProgress(GoalTypeDaily::SpendGold);
        const int gemGoal = questProgress(GoalTypeDaily::SpendGem);
        const int goldAchievement = achievementProgress(GoalTypeAchievement::spendGolds);
        const float damage = bow(kBow).baseDamage;
        const std::vector<std::string> heard = press(buttonAt("BowUI/Detail/btnLevelUp"));
        // The notice appears as the frame ends, so it can't be read straight after the press.
        frames(1);
        EXPECT_TRUE(clickFirst(heard));
        EXPECT_EQ(std::count(heard.begin(), heard.end(), "start:BtnClick"), 1) << "one click sound per press";
        EXPECT_EQ(bow(kBow).level, c.levelAfter);
        EXPECT_EQ(purse().gold, c.goldAfter);
        EXPECT_EQ(purse().gem, c.gemAfter);
        EXPECT_EQ(notice(), c.notice);
        const bool levelled = c.levelAfter > c.level;
        // priceBow() puts the damage back to 20 for each row, so a paid level gives 22.5 and a
        // refused one leaves 20.
        EXPECT_FLOAT_EQ(bow(kBow).baseDamage, damage + (levelled ? 2.5f : 0.0f));
        EXPECT_EQ(questProgress(GoalTypeDaily::UpgradeWeapon), upgrades + (levelled ? 1 : 0));
        // Only the goal of the currency paid may move, and it moves by the amount spent, not by
        // one per purchase. Both rows that succeed cost 400, hence the fixed number below.
        const bool gold = levelled && c.currency == TypePrice::gold;
        const bool gem = levelled && c.currency == TypePrice::gem;
        EXPECT_EQ(questProgress(GoalTypeDaily::SpendGold), goldGoal + (gold ? 400 : 0));
        EXPECT_EQ(achievementProgress(GoalTypeAchievement::spendGolds), goldAchievement + (gold ? 400 : 0));
        EXPECT_EQ(questProgress(GoalTypeDaily::SpendGem), gemGoal + (gem ? 400 : 0));
        if (levelled) {
            // An owned bow shows its level over the cap from its stars, 2 * 5 = 10, not over
            // maxLevel alone.
            EXPECT_EQ(textAt("BowUI/Detail/txtLevel"), "Lv.4 / 10");
        }
        // A notice left open would be read as the next row's result.
        closeNotice();
    }
}

// The purse holds exactly the price, so a gold balance of 0 after the restart can't be mistaken
// for an unpaid level.
TEST_F(BowScreenTest, TheLevelUpSavesTheBowThePurseAndTheGoalsForTheNextStart) {
    priceBow(2, 3, 5, economy::TypePrice::gold);
    setPurse(400, 0);
    watch(kBow);
    tapAt("BowUI/Detail/btnLevelUp");
    // Read after the purchase, so it already counts this level-up; equality after the restart
    // means that the step was kept.
    const int upgrades = questProgress(GoalTypeDaily::UpgradeWeapon);
    startApp();
    loadMenu();
    // bow(), purse() and goals() look up the current objects on each call, so from here on they
    // read what the new start loaded. A reference taken before startApp() must not be used here.
    EXPECT_EQ(bow(kBow).level, 4);
    EXPECT_EQ(bow(kBow).stars, 2);
    EXPECT_EQ(purse().gold, 0);
    EXPECT_EQ(questProgress(GoalTypeDaily::UpgradeWeapon), upgrades);
}

// The rows run in turn on one bow, so each sets stars, cap, ownership and fragments itself.
// Evolving takes exactly one star's price and leaves the rest: with need + 3 fragments, star 2
// becomes 3 and 3 fragments remain.
TEST_F(BowScreenTest, EvolvingSpendsOneStarsFragmentsAndTheFirstStarMakesTheBowOwned) {
    struct Case {
        const char* what;
        int stars;
        bool owned;
        int fragments;
        // Expected:
        int starsAfter, fragmentsAfter;
        bool ownedAfter;
        const char* notice;
        bool evolveShownAfter;
    };
    // Taken from the catalogue, so the rows stay right at its edge (need - 1 and need) whatever
    // the shipped number is.
    const int need = bow(kBow).flagToUpWeapon;
    const Case cases[] = {
        {"not owned, exactly enough", 0, false, need, 1, 0, true, "", true},
        {"not owned, one short", 0, false, need - 1, 0, need - 1, false,
         "NOTICE|Not enought part of evolve, get more by Opening chests|Go to Chest", true},
        {"owned, more than enough", 2, true, need + 3, 3, 3, true, "", true},
        {"the last star", 4, true, need, 5, 0, true, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bow(kBow).stars = c.stars;
        bow(kBow).maxStars = 5;
        bow(kBow).WasOwned = c.owned;
        purse().fragmentsOfBounceBow = c.fragments;
        watch(kBow);
        EXPECT_EQ(textAt("BowUI/Detail/imgEvolve/Bar/txtEvolve"),
                  std::to_string(c.fragments) + "/" + std::to_string(need));
        EXPECT_EQ(shown(boxPart(kBow, "imgLock")), !c.owned);
        // The first row turns WasOwned on, yet the goal must stay where it was, so it is read
        // before the press.
        const int owns = achievementProgress(GoalTypeAchievement::OwnWeapons);
        tapAt("BowUI/Detail/imgEvolve/btnEvolve");
        EXPECT_EQ(bow(kBow).stars, c.starsAfter);
        EXPECT_EQ(purse().fragmentsOfBounceBow, c.fragmentsAfter);
        EXPECT_EQ(bow(kBow).WasOwned, c.ownedAfter);
        EXPECT_EQ(notice(), c.notice);
        EXPECT_EQ(shown(boxPart(kBow, "imgLock")), !c.ownedAfter);
        EXPECT_EQ(shown("BowUI/Detail/imgEvolve"), c.evolveShownAfter);
        EXPECT_EQ(shown("BowUI/Detail/btnLevelUp"), c.evolveShownAfter) << "no level-up at full stars";
        EXPECT_EQ(achievementProgress(GoalTypeAchievement::OwnWeapons), owns) << "spending fragments owns nothing";
        // Stars count from 0: with 3 stars, Star0 to Star2 are lit and Star3 and Star4 are not.
        for (int i = 0; i < 5; ++i) {
            const auto* star = at("BowUI/Detail/Stars/Star" + std::to_string(i))->getComponent<ui::Image>();
            EXPECT_EQ(star->color() == panel().starLit, i < c.starsAfter) << "star " << i;
        }
        // Only the refused row has a text here; the others stay on the bow screen and need no way
        // back.
        if (*c.notice) {
            // The notice's button goes to the chests; back to the bows for the next case.
            closeNotice();
            frames(30);
            EXPECT_TRUE(shell::GameUI::Instance()->ShopUI->activeInHierarchy());
            // The shop is left before the bow screen opens again; the next row's watch() presses a
            // box that must be on screen.
            shell::GameUI::Instance()->ExitShop();
            shell::GameUI::Instance()->OpenWeapons();
            frames(30);
        }
    }
}

TEST_F(BowScreenTest, EquippingMovesTheMarkDressesTheMenusArcherAndIsKept) {
    // The case needs a new player's start, with bow 0 equipped; otherwise the checks that the mark
    // leaves it would prove nothing.
    ASSERT_TRUE(bow(0).WasEquiped);
    // Ownership is set by hand because the equip button is shown only for an owned bow.
    bow(kBow).WasOwned = true;
    bow(kBow).stars = 1;
    watch(kBow);
    EXPECT_EQ(textAt("BowUI/Detail/btnEquip"), "Equip");
    EXPECT_TRUE(shown(boxPart(0, "imgEquiped")));
    EXPECT_FALSE(shown(boxPart(kBow, "imgEquiped")));
    tapAt("BowUI/Detail/btnEquip");
    EXPECT_TRUE(bow(kBow).WasEquiped);
    EXPECT_FALSE(bow(0).WasEquiped);
    // Compares addresses: currentWeapon points at the catalogue entry itself, so later changes to
    // that bow are seen through it.
    EXPECT_EQ(items().currentWeapon, &bow(kBow));
    EXPECT_FALSE(shown(boxPart(0, "imgEquiped")));
    EXPECT_TRUE(shown(boxPart(kBow, "imgEquiped")));
    EXPECT_EQ(textAt("BowUI/Detail/btnEquip"), "Equipped");
    EXPECT_FALSE(buttonAt("BowUI/Detail/btnEquip")->isInteractable());
    economy::PlayerUIController* archer = economy::PlayerUIController::Instance();
    ASSERT_NE(archer, nullptr);
    EXPECT_EQ(archer->idWeapon, bow(kBow).idSkin) << "the menu's archer holds the new bow at once";

    // A bow not owned has no equip button; the choice survives a new start.
    watch(2);
    EXPECT_FALSE(shown("BowUI/Detail/btnEquip"));
    startApp();
    loadMenu();
    EXPECT_TRUE(bow(kBow).WasEquiped);
    EXPECT_FALSE(bow(0).WasEquiped);
}

// The purse covers both presses (400, then 500 at level 4), so a single payment can't be explained
// by a lack of gold. No frame runs between the two presses; that is what makes them one purchase.
TEST_F(BowScreenTest, TwoPressesInOneFramePayOnce) {
    priceBow(2, 3, 5, economy::TypePrice::gold);
    setPurse(5000, 0);
    watch(kBow);
    ui::Button* levelUp = buttonAt("BowUI/Detail/btnLevelUp");
    press(levelUp);
    press(levelUp);
    frames(1);
    EXPECT_EQ(bow(kBow).level, 4);
    EXPECT_EQ(purse().gold, 4600);
    // A press in the next frame is a new purchase.
    press(levelUp);
    frames(1);
    EXPECT_EQ(bow(kBow).level, 5);
    // At level 4 the price is 100 + 50 * 2 * 4 = 500, which leaves 4100.
    EXPECT_EQ(purse().gold, 4600 - 500);

    bow(kBow).stars = 0;
    bow(kBow).WasOwned = false;
    // Enough for three stars, so here too the second press is not stopped by a shortage.
    purse().fragmentsOfBounceBow = 3 * bow(kBow).flagToUpWeapon;
    watch(kBow);
    ui::Button* evolve = buttonAt("BowUI/Detail/imgEvolve/btnEvolve");
    press(evolve);
    press(evolve);
    frames(1);
    EXPECT_EQ(bow(kBow).stars, 1);
    EXPECT_EQ(purse().fragmentsOfBounceBow, 2 * bow(kBow).flagToUpWeapon);
}

// Walks one bow through affordable, one gold short and not owned, then changes to a bow of the
// other currency, checking that panel and list drop what they showed before.
TEST_F(BowScreenTest, TheDetailPanelAndTheListFollowTheBowAndThePurse) {
    priceBow(2, 3, 5, economy::TypePrice::gold);
    setPurse(400, 0);
    watch(kBow);
    EXPECT_EQ(textAt("BowUI/Detail/txtName"), bow(kBow).name);
    EXPECT_EQ(textAt("BowUI/Detail/txtBaseDamage"), "Damage 20");
    EXPECT_EQ(textAt("BowUI/Detail/txtDamagePerLevel"), "(+2.5)");
    // The mark needs both conditions: 400 gold for a price of 400, and level 3 below the cap of
    // 10.
    EXPECT_TRUE(shown(boxPart(kBow, "imgUpLevel"))) << "affordable and under the cap";
    EXPECT_TRUE(shown(boxPart(kBow, "imgChosen")));
    EXPECT_FALSE(shown(boxPart(0, "imgChosen")));
    setPurse(399, 0);
    // Writing to the purse does not redraw the list; without this call the old mark would still be
    // there.
    weaponsUI().UpdateUI();
    EXPECT_FALSE(shown(boxPart(kBow, "imgUpLevel"))) << "one gold short";
    // Not owned: the catalogue level over maxLevel, no damage step, no equip, a dark badge.
    bow(kBow).WasOwned = false;
    bow(kBow).stars = 0;
    bow(kBow).level = 1;
    bow(kBow).maxLevel = 10;
    // Plenty of gold, so the missing up-level mark below comes from the cap of 0 and not from the
    // price.
    setPurse(100000, 0);
    watch(kBow);
    // With no stars the cap would read 0, so this form shows maxLevel itself, and it is spelled
    // with a space after "Lv.".
    EXPECT_EQ(textAt("BowUI/Detail/txtLevel"), "Lv. 1 / 10");
    EXPECT_FALSE(shown("BowUI/Detail/txtDamagePerLevel"));
    EXPECT_FALSE(shown("BowUI/Detail/btnEquip"));
    EXPECT_FALSE(shown(boxPart(kBow, "imgUpLevel")));
    EXPECT_TRUE(shown(boxPart(kBow, "imgLock")));

    // A gem-priced bow not owned, shown after a gold-priced one: its own price and currency.
    constexpr int kGemBow = 5;
    // The case rests on these two facts of the shipped catalogue, so it stops here if entry 5
    // changes.
    ASSERT_EQ(bow(kGemBow).typePrice, economy::TypePrice::gem);
    ASSERT_FALSE(bow(kGemBow).WasOwned);
    // Puts a gold-priced bow in the panel first, so that a price or icon left over from it would
    // show up in the checks below.
    watch(0);
    watch(kGemBow);
    EXPECT_EQ(textAt("BowUI/Detail/btnLevelUp"), "LEVEL UP " + std::to_string(bow(kGemBow).PriceBase));
    const auto* currency = at("BowUI/Detail/btnLevelUp/imgPrice")->getComponent<ui::Image>();
    ASSERT_TRUE(currency->shape());
    // Entry 1 of arrTypePrice is the picture for gems.
    EXPECT_EQ(*currency->shape(), panel().arrTypePrice[1]);
}

// Checks the rules on a bare Weapons with no app running: 100 + 50 * 2 * 3 = 400 and 2 * 5 = 10.
// The level stays 3 when the stars go to 0, yet the price drops to the base because the two are
// multiplied.
TEST(BowRulesTest, PriceCapAndNumberForms) {
    economy::Weapons b;
    b.PriceBase = 100;
    b.priceIncrease = 50;
    b.stars = 2;
    b.level = 3;
    b.maxLevel = 5;
    EXPECT_EQ(shell::levelUpPrice(b), 400);
    EXPECT_EQ(shell::levelCap(b), 10);
    b.stars = 0;
    EXPECT_EQ(shell::levelUpPrice(b), 100) << "a bow not owned pays the base";
    EXPECT_EQ(shell::levelCap(b), 0);
    // Trailing zeros and a bare decimal point are dropped, while digits that carry value stay:
    // 20.0 gives "20" and 2.25 keeps both decimals.
    const std::pair<float, const char*> numbers[] = {{20.0f, "20"}, {22.5f, "22.5"}, {0.0f, "0"}, {2.25f, "2.25"}};
    for (const auto& [value, text] : numbers) EXPECT_EQ(shell::plainNumber(value), text);
}

// Starts each case on the arrow tab with a step of 10 arrows at 5 gold each, so the expected
// counts and prices don't depend on the shipped settings.
class ArrowTabTest : public BowScreenWorld {
protected:
    // The base SetUp() loads the menu and opens the bow screen, so it has to run before the tab
    // can be pressed.
    void SetUp() override {
        BowScreenWorld::SetUp();
        tapAt("btnArrow");
        arrows_ = at("arrowUI/Detail")->getComponent<shell::ShowArrow>();
        ASSERT_NE(arrows_, nullptr);
        arrows_->countPerClick = 10;
        arrows_->goldPerArrow = 5;
        arrows_->count = 10;
        // The fields were written directly; this redraws count, price and buttons from them.
        arrows_->UpdateUI();
    }
    shell::ShowArrow* arrows_ = nullptr;
};

// The tab being shown has its own button switched off, and the quantity buttons switch off at
// their ends, 10 and 100, so a further step can't be pressed.
TEST_F(ArrowTabTest, TheTabsSwitchAndTheQuantityStepsBetweenTenAndAHundred) {
    EXPECT_TRUE(shown("arrowUI"));
    EXPECT_FALSE(shown("BowUI"));
    EXPECT_FALSE(buttonAt("btnArrow")->isInteractable());
    EXPECT_TRUE(buttonAt("btnBow")->isInteractable());
    EXPECT_FALSE(buttonAt("arrowUI/Detail/btnLess")->isInteractable());
    // Nine steps from 10 reach 10 + 9 * 10 = 100, priced at 100 * 5 = 500.
    for (int i = 0; i < 9; ++i) tapAt("arrowUI/Detail/btnMore");
    EXPECT_EQ(textAt("arrowUI/Detail/txtCount"), "100");
    EXPECT_EQ(textAt("arrowUI/Detail/txtPrice"), "500");
    EXPECT_FALSE(buttonAt("arrowUI/Detail/btnMore")->isInteractable());
    tapAt("arrowUI/Detail/btnLess");
    EXPECT_EQ(textAt("arrowUI/Detail/txtCount"), "90");
    tapAt("btnBow");
    EXPECT_TRUE(shown("BowUI"));
    EXPECT_FALSE(shown("arrowUI"));
}

TEST_F(ArrowTabTest, BuyingArrowsPaysGoldOnlyWhenThePurseHoldsTheWholePrice) {
    // The ice arrow, entry 2 of arrArrows, is box 1.
    tapAt("arrowUI/List/Arrow1");
    EXPECT_EQ(textAt("arrowUI/Detail/txtName"), items().arrArrows[2].name);
    // Two steps take the quantity from 10 to 30, so the price is 30 * 5 = 150; the rows below try
    // 149 and 150 gold.
    tapAt("arrowUI/Detail/btnMore");
    tapAt("arrowUI/Detail/btnMore");
    struct Case {
        int gold;
        int goldAfter, gained;
        const char* notice;
    };
    // Must outlive `cases`, which keeps only a pointer into this string.
    const std::string bought = "SUCCESSED|Purchased 30 " + items().arrArrows[2].name + "|OK";
    const Case cases[] = {{149, 149, 0, "NOTICE|Not enought gold|OK"}, {150, 0, 30, bought.c_str()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gold);
        setPurse(c.gold, 0);
        weaponsUI().UpdateUI();
        EXPECT_EQ(at("arrowUI/Detail/txtPrice")->getComponent<ui::Label>()->color() == arrows_->priceShort,
                  c.gained == 0);
        // The ice arrows held are read before each press, since the purchase adds to the stock
        // already there.
        const int held = purse().iceArrow;
        const int spent = questProgress(GoalTypeDaily::SpendGold);
        const int buys = questProgress(GoalTypeDaily::BuyItem);
        tapAt("arrowUI/Detail/btnBuy");
        EXPECT_EQ(purse().gold, c.goldAfter);
        EXPECT_EQ(purse().iceArrow, held + c.gained);
        EXPECT_EQ(notice(), c.notice);
        EXPECT_EQ(questProgress(GoalTypeDaily::SpendGold), spent + (c.gained ? 150 : 0));
        EXPECT_EQ(questProgress(GoalTypeDaily::BuyItem), buys) << "the arrow tab is no shop purchase";
        EXPECT_EQ(textAt("arrowUI/List/Arrow1/txtCount"), "x" + std::to_string(purse().iceArrow));
        closeNotice();
    }
    // Two presses in one frame buy once.
    setPurse(1000, 0);
    // The quantity is still 30 after the purchase above, so one payment leaves 1000 - 150 = 850.
    // The screen was not redrawn after the purse was filled, so the press has to go by the purse
    // itself and not by the price colour on show.
    const int held = purse().iceArrow;
    ui::Button* buy = buttonAt("arrowUI/Detail/btnBuy");
    press(buy);
    press(buy);
    frames(1);
    EXPECT_EQ(purse().gold, 850);
    EXPECT_EQ(purse().iceArrow, held + 30);
}

// Compares the untouched screen with the catalogue entry by entry, then follows the way out to the
// home view and back in.
TEST_F(BowScreenTest, TheShippedScreenListsEveryBowAndOffersTheShopsWaysIn) {
    ASSERT_NE(shell::GameUI::Instance()->ShopUI.get(), nullptr);
    EXPECT_TRUE(shown("btnChest"));
    EXPECT_TRUE(shown("btnGold"));
    for (std::size_t i = 0; i < items().arrWeapons.size(); ++i) {
        SCOPED_TRACE(i);
        const std::string box = "BowUI/List/Bow" + std::to_string(i);
        ASSERT_TRUE(shown(box));
        EXPECT_EQ(shown(box + "/imgLock"), !items().arrWeapons[i].WasOwned);
        EXPECT_EQ(shown(box + "/imgEquiped"), items().arrWeapons[i].WasEquiped);
        EXPECT_EQ(textAt(box + "/txtLevel"), "Lv." + std::to_string(items().arrWeapons[i].level));
    }
    // No box past the last bow: the list is exactly as long as the catalogue.
    EXPECT_EQ(at("BowUI/List/Bow" + std::to_string(items().arrWeapons.size())), nullptr);
    // The arrow list is made when its tab first shows: one box per special arrow.
    tapAt("btnArrow");
    // Entry 0 of arrArrows gets no box, so entry `i` is found in box `i - 1`; entry 2, for
    // example, is Arrow1.
    for (std::size_t i = 1; i < items().arrArrows.size(); ++i)
        EXPECT_NE(at("arrowUI/List/Arrow" + std::to_string(i - 1)), nullptr) << i;
    // The close button leaves for the home view, whose bow button opens the screen again.
    tapAt("Close");
    frames(30);
    EXPECT_FALSE(screen()->activeSelf());
    GameObject* home = shell::GameUI::Instance()->playerUI.get();
    ASSERT_TRUE(home && home->activeInHierarchy());
    // This button belongs to the home view, outside the bow screen's Card, so buttonAt() can't
    // reach it.
    press(home->transform().find("Weapons")->gameObject().getComponent<ui::Button>());
    frames(3);
    EXPECT_TRUE(screen()->activeInHierarchy());
}

}  // namespace
}  // namespace bowstest

namespace bowstest {
namespace {

// The shipped menu, whose shop screen the bow screen's shortcuts lead to.
class BowScreenWithShopTest : public BowScreenWorld {
protected:
    content::ShopUI* shopTabs() {
        GameObject* shop = shell::GameUI::Instance()->ShopUI.get();
        return shop ? shop->getComponent<content::ShopUI>() : nullptr;
    }
};

// Takes three ways from the bow screen to the shop, going back through ExitShop() and
// OpenWeapons() each time. Every way must both hide the bow screen and open the right tab, so the
// tab is checked as well as the shop.
TEST_F(BowScreenWithShopTest, TheShortcutsLeaveTheBowScreenForTheShopsChestsAndAccessories) {
    GameObject* shop = shell::GameUI::Instance()->ShopUI.get();
    ASSERT_NE(shop, nullptr);
    ASSERT_NE(shopTabs(), nullptr);
    tapAt("btnChest");
    frames(30);
    EXPECT_FALSE(screen()->activeSelf());
    EXPECT_TRUE(shop->activeInHierarchy());
    EXPECT_TRUE(shopTabs()->treansureUI->activeSelf()) << "the chests";

    // The purse's way in opens the accessory tab.
    shell::GameUI::Instance()->ExitShop();
    shell::GameUI::Instance()->OpenWeapons();
    frames(30);
    tapAt("btnGold");
    frames(30);
    EXPECT_FALSE(screen()->activeSelf());
    EXPECT_TRUE(shop->activeInHierarchy());
    EXPECT_TRUE(shopTabs()->accessoriesUI->activeSelf()) << "the accessories";

    // The evolve notice offers the chests, and its button goes there too.
    shell::GameUI::Instance()->ExitShop();
    shell::GameUI::Instance()->OpenWeapons();
    frames(30);
    bow(1).stars = 0;
    // No fragments at all, so the press is sure to be refused and bring up the notice.
    purse().fragmentsOfBounceBow = 0;
    watch(1);
    tapAt("BowUI/Detail/imgEvolve/btnEvolve");
    EXPECT_EQ(notice(), "NOTICE|Not enought part of evolve, get more by Opening chests|Go to Chest");
    // The notice has one button, so closing it is also what leads to the shop; no separate press
    // follows.
    closeNotice();
    frames(30);
    EXPECT_EQ(notice(), "");
    EXPECT_FALSE(screen()->activeSelf());
    EXPECT_TRUE(shop->activeInHierarchy());
    // The visit before this one ended on the accessories, so the notice's button has to change the
    // tab and not just reopen the shop as it was left.
    EXPECT_TRUE(shopTabs()->treansureUI->activeSelf());
}

}  // namespace
}  // namespace bowstest
