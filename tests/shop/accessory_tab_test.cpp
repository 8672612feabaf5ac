// The shop's accessory tab as the menu shows it: the offers (every booster, two different
// special arrows, two fragment lots), buying each box once through the confirmation panel,
// cancelling, a press while short, the daily "buy an item" goal, the sold-out marks kept until
// a refresh, the refresh by the count-down and for gems, and the count-down line.

#include "shop/shop_world.h"

#include "content/shop/accessory_stock.h"
#include "content/shop/notif_successed.h"
#include "content/shop/shop_settings.h"

#include <set>

namespace {

using namespace platform;
using shoptest::ShopWorld;

// Addresses one offer box by the panel it sits in and its place there. It holds no pointer, so it
// stays usable when the shop is built anew.
struct BoxPath {
    std::string list;
    int index = 0;
    // {"pnlArrow", 1} gives "Card/accessoriesUI/pnlArrow/accessoriesBox1". Tests append a child
    // such as "/btnBuy" to reach the box's buttons.
    std::string path() const { return "Card/accessoriesUI/" + list + "/accessoriesBox" + std::to_string(index); }
};

// Helpers that read the offers from the texts and flags the boxes show, and the results from the
// purse, so that the two can be held against each other.
class AccessoryTabTest : public ShopWorld {
protected:
    // The boosters follow the catalogue's length, while arrows and fragment lots have two boxes
    // each, so the list is always the booster count plus 4.
    std::vector<BoxPath> allBoxes() {
        std::vector<BoxPath> out;
        for (int i = 0; i < static_cast<int>(items().arrBoosters.size()); ++i) out.push_back({"pnlBooster", i});
        for (int i = 0; i < 2; ++i) out.push_back({"pnlArrow", i});
        for (int i = 0; i < 2; ++i) out.push_back({"pnlWeaponPart", i});
        return out;
    }
    // The path must name a built box. The check is an EXPECT because an ASSERT cannot leave a
    // function that returns a value.
    content::AccessoriesBox& box(const BoxPath& at) {
        GameObject* object = find(at.path());
        EXPECT_NE(object, nullptr) << at.path();
        return *object->getComponent<content::AccessoriesBox>();
    }
    // The count the box's offer adds to.
    int held(const content::AccessoriesBox& b) {
        const economy::Currency& c = purse();
        // idAccessories is an index into a different catalogue list for each kind of box, so the
        // kind has to be settled before the id is used.
        if (b.IsArrow) return c.GetCountArrow(b.idAccessories);
        // The fragment counts start at index 2 of counts(): a BounceBowPart lot has place 1 and is
        // read from index 3.
        if (b.IsWeaponPart) return counts(c)[2 + static_cast<std::size_t>(weaponIndexOf(b.idAccessories))];
        const auto kind = items().arrBoosters[static_cast<std::size_t>(b.idAccessories)].typeAccessories;
        // Gold is sold among the boosters but adds to the purse's gold, so it has to be sorted out
        // before the subtraction below.
        if (kind == economy::TypeAccessories::Gold) return c.gold;
        // Turns the kind into the purse's booster number by its distance from Healer, which itself
        // is 0.
        return c.GetCountBooster(static_cast<int>(kind) - static_cast<int>(economy::TypeAccessories::Healer));
    }
    // The place of a fragment kind in the purse's fragment fields (counts()[2...]).
    int weaponIndexOf(int part) {
        using economy::TypeAccessories;
        // The order is that of the purse's fragment fields and not of the catalogue, where a part
        // may sit at another index. Any kind not named here takes the last place, 6.
        switch (items().arrWeaponParts[static_cast<std::size_t>(part)].typeAccessories) {
            case TypeAccessories::BasicBowPart:
                return 0;
            case TypeAccessories::BounceBowPart:
                return 1;
            case TypeAccessories::NaturalBowPart:
                return 2;
            case TypeAccessories::PowerBowPart:
                return 3;
            case TypeAccessories::ShieldBowPart:
                return 4;
            case TypeAccessories::SplitBowPart:
                return 5;
            default:
                return 6;
        }
    }
    // Reads the number from the label the player sees. std::stoi throws if the text does not start
    // with a number, so an empty label fails the test.
    int price(const content::AccessoriesBox& b) { return std::stoi(b.txtPrice->text()); }
    int count(const content::AccessoriesBox& b) { return std::stoi(b.txtCount->text()); }
    // Returns a reference, so a test can also set the balance that this box is paid from. A
    // typePrice of 1 means gems, anything else gold.
    int& money(const content::AccessoriesBox& b) { return b.typePrice == 1 ? purse().gem : purse().gold; }
    // A set drops duplicates, so a size of 2 proves that the two boxes offer different things.
    std::set<int> offered(const char* list) {
        std::set<int> ids;
        for (int i = 0; i < 2; ++i) ids.insert(box({list, i}).idAccessories);
        return ids;
    }
    // Null while no confirmation is open, which the tests use to tell whether a press opened one.
    content::NotifSuccessed* confirm() { return content::NotifSuccessed::Instance(); }
    // Plain assignments to the fields, so filling the purse does not itself move a spending goal.
    void richPurse() {
        purse().gold = 100000;
        purse().gem = 10000;
    }
};

TEST_F(AccessoryTabTest, TheOffersAreEveryBoosterAndTwoDifferentArrowsAndFragmentLots) {
    // The arrows and lots are drawn at random, so the rules are checked over twelve seeds and not
    // on one lucky draw.
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        startShop(seed);
        openAccessories();
        for (int i = 0; i < static_cast<int>(items().arrBoosters.size()); ++i) {
            const content::AccessoriesBox& b = box({"pnlBooster", i});
            const economy::Accessories& entry = items().arrBoosters[static_cast<std::size_t>(i)];
            EXPECT_TRUE(b.IsBooster);
            // Boosters are not drawn: box i always shows catalogue entry i, with its own count and
            // price.
            EXPECT_EQ(b.idAccessories, i);
            EXPECT_EQ(b.txtTitle->text(), entry.name);
            EXPECT_EQ(count(b), entry.sttReward);
            EXPECT_EQ(price(b), entry.Price);
        }
        const content::AccessoriesBox& firstArrow = box({"pnlArrow", 0});
        // Ids 0 and 1 are both ruled out for the first box. The second box is only required to
        // differ from it.
        EXPECT_GE(firstArrow.idAccessories, 2)
            << "never the plain arrow, and the first box never the first special one";
        EXPECT_EQ(offered("pnlArrow").size(), 2u);
        EXPECT_EQ(count(firstArrow), items().arrArrows[static_cast<std::size_t>(firstArrow.idAccessories)].sttReward);
        EXPECT_NE(box({"pnlWeaponPart", 0}).idAccessories, 0);
        EXPECT_EQ(offered("pnlWeaponPart").size(), 2u);
        for (int i = 0; i < 2; ++i) {
            const content::AccessoriesBox& lot = box({"pnlWeaponPart", i});
            // Count and price belong together: one for 3 or two for 5. A mix such as one for 5
            // fails.
            EXPECT_TRUE((count(lot) == 1 && price(lot) == 3) || (count(lot) == 2 && price(lot) == 5))
                << count(lot) << " for " << price(lot);
        }
    }
}

TEST_F(AccessoryTabTest, EachBoxIsBoughtOnceThroughTheConfirmationAndThenShowsSoldOut) {
    openAccessories();
    richPurse();
    progress::QuestGoal* buyQuest = quest(progress::GoalTypeDaily::BuyItem);
    ASSERT_NE(buyQuest, nullptr);
    int bought = 0;
    for (const BoxPath& at : allBoxes()) {
        SCOPED_TRACE(at.path());
        content::AccessoriesBox& b = box(at);
        const int before = held(b);
        const int cost = price(b);
        // The balance this box is not paid from, kept to show that the purchase leaves it alone.
        const int other = b.typePrice == 1 ? purse().gold : purse().gem;
        const int moneyBefore = money(b);
        const int goal = buyQuest->currentAmount;
        EXPECT_TRUE(clickFirst(press(button(at.path() + "/btnBuy"))));
        frames(1);
        ASSERT_NE(confirm(), nullptr) << "the confirmation opens";
        const economy::Accessories* entry = b.entry();
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(confirm()->txtName->text(), entry->name);
        EXPECT_EQ(confirm()->txtDescriptions->text(), entry->descriptions);
        EXPECT_EQ(confirm()->txtPrice->text(), std::to_string(cost));
        EXPECT_EQ(held(b), before) << "nothing changes before the confirmation";
        // Looked up once, while the panel is open, because the same button is pressed twice below.
        ui::Button* buy =
            confirm()->gameObject().transform().find("Card/btnBuy")->gameObject().getComponent<ui::Button>();
        EXPECT_TRUE(clickFirst(press(buy)));
        // No frame has run since the first press. The sums below would show a second payment, a
        // second gain or a second goal step if this press counted.
        buy->press();  // a second press of the same panel in the same frame
        frames(1);
        const int gain = count(b);
        // The gold lot is sold for gems, so what it adds and what it costs never meet.
        const bool goldLot = b.IsBooster && b.idAccessories == 0;
        EXPECT_EQ(held(b), before + gain);
        EXPECT_EQ(money(b), moneyBefore - cost);
        // For the gold lot the other balance is the gold it has just added to, so it cannot stay
        // equal. The held() check above covers that gain.
        if (!goldLot) {
            EXPECT_EQ(b.typePrice == 1 ? purse().gold : purse().gem, other);
        }
        // One step for each purchase, not for each piece: a lot of two fragments also adds 1.
        EXPECT_EQ(buyQuest->currentAmount, goal + 1) << "the daily goal counts the purchase once";
        EXPECT_EQ(notice(), "SUCCESSED / purchased " + std::to_string(gain) + " " + b.txtTitle->text());
        closeNotice();
        EXPECT_FALSE(shown(at.path() + "/btnBuy"));
        EXPECT_TRUE(shown(at.path() + "/btnSoldOut"));
        ++bought;
    }
    EXPECT_EQ(bought, static_cast<int>(items().arrBoosters.size()) + 4);

    // Saved: a new start finds the goal and the purse as they were left.
    const std::vector<int> after = counts(purse());
    // Copied out before the new start. Afterwards the goal is looked up again and not read through
    // buyQuest, which came from the earlier run.
    const int goal = buyQuest->currentAmount;
    startShop();
    EXPECT_EQ(counts(purse()), after);
    EXPECT_EQ(quest(progress::GoalTypeDaily::BuyItem)->currentAmount, goal);
}

TEST_F(AccessoryTabTest, CancellingTheConfirmationOrPressingWhileShortPaysNothing) {
    openAccessories();
    const std::vector<int> start = counts(purse());
    const int goal = quest(progress::GoalTypeDaily::BuyItem)->currentAmount;
    // The healer is priced in gold, which the last part of this test relies on when it empties
    // only the gold.
    const BoxPath healer{"pnlBooster", 1};
    press(button(healer.path() + "/btnBuy"));
    frames(1);
    ASSERT_NE(confirm(), nullptr);
    press(confirm()->gameObject().transform().find("Card/Close")->gameObject().getComponent<ui::Button>());
    frames(1);
    EXPECT_EQ(confirm(), nullptr);
    EXPECT_EQ(counts(purse()), start);
    EXPECT_TRUE(shown(healer.path() + "/btnBuy")) << "still for sale";

    for (const BoxPath& at : allBoxes()) {
        SCOPED_TRACE(at.path());
        content::AccessoriesBox& b = box(at);
        // One below the price is the closest balance that must be refused. The counts are taken
        // after this assignment, so they show only what the press changes.
        money(b) = price(b) - 1;
        const std::vector<int> before = counts(purse());
        press(button(at.path() + "/btnBuy"));
        frames(1);
        // The balance is checked at the press, so a player who is short gets the notice and never
        // sees the confirmation.
        EXPECT_EQ(confirm(), nullptr);
        EXPECT_EQ(notice(), b.typePrice == 1 ? "NOTICE / Not enought gem" : "NOTICE / Not enought gold");
        EXPECT_EQ(counts(purse()), before);
        closeNotice();
    }
    EXPECT_EQ(quest(progress::GoalTypeDaily::BuyItem)->currentAmount, goal);

    // A confirmation left open while the purse was spent elsewhere pays nothing either.
    purse().gold = 1000;
    press(button(healer.path() + "/btnBuy"));
    frames(1);
    ASSERT_NE(confirm(), nullptr);
    // The panel was opened with enough gold, so the check at the first press has passed. The
    // purchase must test the balance again when it is confirmed.
    purse().gold = 0;
    const std::vector<int> spent = counts(purse());
    press(confirm()->gameObject().transform().find("Card/btnBuy")->gameObject().getComponent<ui::Button>());
    frames(1);
    EXPECT_EQ(counts(purse()), spent);
    EXPECT_EQ(notice(), "NOTICE / Not enought gold");
}

TEST_F(AccessoryTabTest, SoldOutMarksStayUntilTheCountDownRunsOutThenEveryBoxSellsAgain) {
    openAccessories();
    richPurse();
    const BoxPath booster{"pnlBooster", 2};
    press(button(booster.path() + "/btnBuy"));
    frames(1);
    // Buys through the panel's own method, since the button's path is covered by the purchase
    // test.
    confirm()->Buy();
    frames(1);
    closeNotice();
    ASSERT_TRUE(shown(booster.path() + "/btnSoldOut"));
    const int offer = box(booster).idAccessories;
    seconds(10.0);
    EXPECT_TRUE(shown(booster.path() + "/btnSoldOut")) << "through the rest of the count-down";

    // One frame leaves a little under 61.9 s, shown as 01:01: the line drops the fraction, where
    // rounding up would give 01:02.
    gm().timeResetAccessoryShop = 61.9f;
    frames(1);
    EXPECT_EQ(text("Card/accessoriesUI/txtTimeReset"), "Accessories Shop is going to reset in 01:01");
    // Less than one frame's worth of time, so the count-down passes zero within the two frames and
    // the tab refreshes.
    gm().timeResetAccessoryShop = 0.01f;
    frames(2);
    EXPECT_FALSE(shown(booster.path() + "/btnSoldOut"));
    EXPECT_TRUE(shown(booster.path() + "/btnBuy"));
    EXPECT_EQ(box(booster).idAccessories, offer) << "the boosters stay";
    // The tolerance leaves room for the time that runs off between the reload and this check.
    EXPECT_NEAR(gm().timeResetAccessoryShop, gm().timeResetAccessoryShopSet, 0.1f) << "the count-down starts again";

    // Run out while the tab was hidden: acted on when it shows again.
    press(button(booster.path() + "/btnBuy"));
    frames(1);
    confirm()->Buy();
    frames(1);
    closeNotice();
    // Leaves the accessory tab, which is the one that reloads the count-down.
    press(button("Card/btnTreansure"));
    gm().timeResetAccessoryShop = -5.0f;
    frames(3);
    // Still below zero after three frames, so nothing reloaded it while the tab was hidden. The
    // refresh comes once the tab is shown again.
    EXPECT_LT(gm().timeResetAccessoryShop, 0.0f);
    press(button("Card/btnAccessories"));
    frames(1);
    EXPECT_FALSE(shown(booster.path() + "/btnSoldOut"));
}

TEST_F(AccessoryTabTest, AnEarlyRefreshForExactlyTheFeeLeavesNoGemsAndTheCountDownAsItWas) {
    // The fee is read from the shop's settings file, so the test follows the data when the fee
    // changes.
    auto load = content::loadShopSettings(assetPath(content::kShopSettingsFile));
    ASSERT_TRUE(load.settings);
    const int fee = load.settings->gemToRefeshShop;
    openAccessories();
    purse().gold = 100000;
    const BoxPath arrow{"pnlArrow", 0};
    press(button(arrow.path() + "/btnBuy"));
    frames(1);
    confirm()->Buy();
    frames(1);
    closeNotice();
    // Set after the arrow is bought, so the balance is exactly the fee when the refresh is asked
    // for.
    purse().gem = fee;
    const int spendGem = quest(progress::GoalTypeDaily::SpendGem)->currentAmount;
    press(button("Card/accessoriesUI/btnRefresh"));
    frames(1);
    EXPECT_EQ(notice(), "REFRESH SHOP / Do you want to spend gem to refresh the assessory Shop?");
    EXPECT_EQ(shell::NotifFaled::Instance()->txtButton->text(), std::to_string(fee));
    const float countdown = gm().timeResetAccessoryShop;
    closeNotice();  // its button confirms
    EXPECT_EQ(purse().gem, 0);
    // This goal counts gems, so it moves by the whole fee and not by 1.
    EXPECT_EQ(quest(progress::GoalTypeDaily::SpendGem)->currentAmount, spendGem + fee);
    EXPECT_FALSE(shown(arrow.path() + "/btnSoldOut"));
    EXPECT_EQ(notice(), "");
    // Only about a frame has passed. A paid refresh puts the boxes back on sale but, unlike one by
    // the count-down, leaves the timer running.
    EXPECT_NEAR(gm().timeResetAccessoryShop, countdown - 0.02f, 0.03f) << "not reloaded";

    // Declined: nothing paid, nothing refreshed.
    purse().gem = fee;
    // Buying the same box again shows that it really sells after the refresh, and leaves a new
    // sold-out mark for the declined case.
    press(button(arrow.path() + "/btnBuy"));
    frames(1);
    confirm()->Buy();
    frames(1);
    closeNotice();
    const int arrowGold = purse().gold;
    purse().gem = fee;
    press(button("Card/accessoriesUI/btnRefresh"));
    frames(1);
    ui::Button* decline = shell::NotifFaled::Instance()
                              ->gameObject()
                              .transform()
                              .find("Card/Close")
                              ->gameObject()
                              .getComponent<ui::Button>();
    // Close declines, whereas closeNotice() presses the notice's main button and would pay.
    press(decline);
    frames(1);
    EXPECT_EQ(notice(), "");
    EXPECT_EQ(purse().gem, fee);
    EXPECT_EQ(purse().gold, arrowGold);
    EXPECT_TRUE(shown(arrow.path() + "/btnSoldOut")) << "still sold out";
    purse().gem = 0;

    // Short of the fee: the question, then the notice, and nothing paid.
    press(button("Card/accessoriesUI/btnRefresh"));
    frames(1);
    // Confirms the question. The shortage notice takes its place at once, with no frame between,
    // and needs a second closeNotice() to go away.
    closeNotice();
    EXPECT_EQ(notice(), "NOTICE / Not enought gem");
    EXPECT_EQ(purse().gem, 0);
    closeNotice();
    EXPECT_EQ(notice(), "");
}

}  // namespace
