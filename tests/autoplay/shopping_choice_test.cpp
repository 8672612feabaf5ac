// The shopper's next step, from the purse and the gear it sees: a table of purses and gear,
// each with the one action the shipped kind of rule list should pick.

#include "content/autoplay/shopping_choice.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using content::ShoppingActionKind;
using content::ShoppingRuleKind;

// Two bows (the first owned and held) and a few clothes and head items, like the catalogue's.
content::ShopperView startingGear() {
    // The state every case starts from. Each case changes only what it names, so a new number here
    // can alter the outcome of many rows below.
    content::ShopperView v;
    // 500 gold covers the 160 level, the 300 healer and the 400 hood, but no clothes; 10 gems are
    // short of the onesie's 30.
    v.gold = 500;
    v.gems = 10;
    // Both bows do 24 damage, so the equip rule stays idle until a case raises one or takes the
    // held bow away.
    content::BowSeen longbow{"Longbow", true, true, 3, 10, 1, 5, 4, 10, 24.0f, {160.0f, false}};
    content::BowSeen recurve{"Recurve", false, false, 1, 0, 0, 5, 2, 15, 24.0f, {150.0f, false}};
    v.bows = {longbow, recurve};
    // The number before each price is the health the clothes give, and the flag inside the price
    // marks gems. The floatie's 25 sits exactly on the smallest gain that rules() accepts, and its
    // price has a fraction on purpose for the purse comparison.
    v.clothes = {{"Gown", false, false, 50, {1800.0f, false}},
                 {"Motley", false, false, 30, {800.0f, false}},
                 {"Floatie", false, false, 25, {699.9f, false}},
                 {"Onesie", false, false, 80, {30.0f, true}}};
    v.heads = {{"Hood", false, false, 1, {400.0f, false}}, {"Cap", false, false, 2, {1200.0f, false}}};
    v.healer = content::OfferSeen{"Draught", false, {300.0f, false}};
    return v;
}

// The order decides most rows below: the healer stands before clothes here, while the shipped list
// has clothes first. The reserve goes to each rule that spends gold; evolving and equipping cost
// nothing and take none.
content::ShoppingPolicy rules(int keepGold = 0) {
    content::ShoppingPolicy p;
    content::ShoppingRule healer{ShoppingRuleKind::BuyHealer, keepGold};
    healer.holdAtMost = 2;
    p.rules = {{ShoppingRuleKind::EvolveEquippedBow},
               {ShoppingRuleKind::EquipStrongerBow},
               {ShoppingRuleKind::LevelEquippedBow, keepGold},
               healer,
               {ShoppingRuleKind::BuyClothes, keepGold, 0, 25},
               {ShoppingRuleKind::BuyHead, keepGold, 0, 1}};
    return p;
}

TEST(ShoppingChoice, PurseAndGearGiveTheNextAction) {
    // The index points into the list that the action's kind concerns (bows, clothes or heads). It
    // is 0 for the single healer and -1 when nothing is to be done. Free actions carry a price of
    // 0.
    struct Case {
        const char* what;
        std::function<void(content::ShopperView&)> set;
        int keepGold;
        ShoppingActionKind kind;
        int index;
        float price;
    };
    const Case cases[] = {
        {"the bow's level first", [](auto&) {}, 0, ShoppingActionKind::LevelBow, 0, 160.0f},
        {"a level the purse holds to the coin", [](auto& v) { v.gold = 160; }, 0, ShoppingActionKind::LevelBow, 0, 160.0f},
        {"a coin short of a level, and nothing else to afford", [](auto& v) { v.gold = 159; }, 0,
         ShoppingActionKind::None, -1, 0.0f},
        {"the reserve kept", [](auto& v) { v.gold = 300; }, 200, ShoppingActionKind::None, -1, 0.0f},
        {"a level above the reserve", [](auto& v) { v.gold = 360; }, 200, ShoppingActionKind::LevelBow, 0, 160.0f},
        {"the fragments for a star", [](auto& v) { v.bows[0].fragments = 10; }, 0, ShoppingActionKind::EvolveBow, 0, 0.0f},
        {"no star past the most", [](auto& v) {
             v.bows[0].fragments = 10;
             // Ten fragments alone would evolve the bow, as in the row above. At five stars of
             // five that rule passes, and the level rule takes its turn.
             v.bows[0].stars = 5;
         },
         0, ShoppingActionKind::LevelBow, 0, 160.0f},
        {"an owned bow that hits harder", [](auto& v) {
             // Owning the bow is not enough, as the next row shows: its damage must be strictly
             // higher, here 30 against 24. Equipping comes before levelling, so the gold is not
             // spent on the weaker bow first.
             v.bows[1].owned = true;
             v.bows[1].damage = 30.0f;
         },
         0, ShoppingActionKind::EquipBow, 1, 0.0f},
        {"an owned bow that hits as hard stays in the rack", [](auto& v) { v.bows[1].owned = true; }, 0,
         ShoppingActionKind::LevelBow, 0, 160.0f},
        {"at the cap, a healer while one is offered", [](auto& v) { v.bows[0].level = 10; }, 0,
         ShoppingActionKind::BuyHealer, 0, 300.0f},
        {"no healer while two are held", [](auto& v) {
             v.bows[0].level = 10;
             // Two held meets the holdAtMost of 2 set in rules(), so the limit is the first count
             // that stops buying.
             v.healer->held = 2;
             v.healer->soldOut = false;
             v.gold = 100;  // and nothing else affordable
         },
         0, ShoppingActionKind::None, -1, 0.0f},
        {"a sold-out healer is not restocked without the rule's say", [](auto& v) {
             v.bows[0].level = 10;
             v.healer->soldOut = true;
             // The purse's 10 gems could pay this fee of 2, so it is the unset refreshForGems that
             // leaves the shop alone.
             v.shopRefresh = content::PriceSeen{2.0f, true};
             v.gold = 100;
         },
         0, ShoppingActionKind::None, -1, 0.0f},
        {"a healer above the reserve only", [](auto& v) {
             v.bows[0].level = 10;
             // 499 - 300 leaves 199, one coin under the reserve of 200. The hood fails the same
             // way, leaving 99, so nothing is bought.
             v.gold = 499;
         },
         200, ShoppingActionKind::None, -1, 0.0f},
        {"no healer when the shop sells none", [](auto& v) {
             v.bows[0].level = 10;
             // With no offer at all the healer rule passes. 500 gold does not reach the cheapest
             // gold clothes at 699.9, which leaves the hood at 400.
             v.healer.reset();
         },
         0, ShoppingActionKind::BuyHead, 0, 400.0f},
        {"at the cap and the healer sold out, the cheapest clothes with enough health", [](auto& v) {
             v.bows[0].level = 10;
             v.healer->soldOut = true;
             // 900 gold covers both the motley at 800 and the floatie at 699.9, and both give at
             // least 25 health. The lower price wins, not the larger gain.
             v.gold = 900;
         },
         0, ShoppingActionKind::BuyClothes, 2, 699.9f},
        {"a fraction of a coin short of the clothes: the head item", [](auto& v) {
             v.bows[0].level = 10;
             v.healer->soldOut = true;
             // Prices are compared with their fraction: 699.9 cut down to 699 would wrongly count
             // as affordable here.
             v.gold = 699;
         },
         0, ShoppingActionKind::BuyHead, 0, 400.0f},
        {"gem clothes when the gems hold them", [](auto& v) {
             v.bows[0].level = 10;
             v.healer->soldOut = true;
             v.gold = 100;
             // Exactly the onesie's price: gems, like gold, may be spent down to the last one when
             // there is no reserve.
             v.gems = 30;
         },
         0, ShoppingActionKind::BuyClothes, 3, 30.0f},
        {"bought clothes are worn next", [](auto& v) {
             v.bows[0].level = 10;
             v.healer->soldOut = true;
             // rules() has no rule for wearing. The clothes rule itself puts on something better
             // that is already owned before it looks at buying, so a purchase takes two steps.
             v.clothes[2].owned = true;
         },
         0, ShoppingActionKind::WearClothes, 2, 0.0f},
        {"the owned clothes with the most health are worn", [](auto& v) {
             v.bows[0].level = 10;
             v.healer->soldOut = true;
             v.clothes[1].owned = true;
             v.clothes[2].owned = true;
             // Changing from 25 to 30 health gains only 5, below the rule's minimum of 25, yet it
             // is chosen: the minimum holds for purchases, not for clothes already owned.
             v.clothes[2].worn = true;
         },
         0, ShoppingActionKind::WearClothes, 1, 0.0f},
        {"too small a gain is not bought", [](auto& v) {
             v.bows[0].level = 10;
             v.healer->soldOut = true;
             // The gown's gain over the worn floatie is 50 - 25 = 25, just enough, but it costs
             // 1800. The onesie would gain 55, but for gems that are not there.
             v.gold = 1000;
             v.clothes[2].owned = true;
             v.clothes[2].worn = true;  // 25 worn: the motley (30) adds too little, the gown (50) is too dear
         },
         0, ShoppingActionKind::BuyHead, 0, 400.0f},
        {"nothing better to wear or buy", [](auto& v) {
             v.bows[0].level = 10;
             v.healer->soldOut = true;
             v.gold = 100000;
             v.gems = 1000;
             // Money is plentiful and the best of each list is worn, so only the lack of any gain
             // can stop the shopper.
             for (auto& c : v.clothes) c.owned = true;
             v.clothes[3].worn = true;
             for (auto& h : v.heads) h.owned = true;
             v.heads[1].worn = true;
         },
         0, ShoppingActionKind::None, -1, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh view for each row, since set() changes it in place.
        content::ShopperView view = startingGear();
        c.set(view);
        const content::ShoppingAction action = content::nextShopping(rules(c.keepGold), view);
        EXPECT_EQ(action.kind, c.kind) << content::describeShopping(action, view);
        EXPECT_EQ(action.index, c.index);
        EXPECT_FLOAT_EQ(action.price.amount, c.price);
    }
}

// A sold-out healer is restocked by the shop's early refresh while the gems pay its fee
// beside the reserve, and the healer is bought once it is offered again.
TEST(ShoppingChoice, ASoldOutHealerIsRestockedForGemsWhenTheRuleSaysSo) {
    content::ShopperView view = startingGear();
    view.bows[0].level = 10;
    view.gold = 350;
    // One gem more than the fee of 2, so a reserve of 2 further down is enough to block the
    // refresh.
    view.gems = 3;
    view.healer->soldOut = true;
    view.shopRefresh = content::PriceSeen{2.0f, true};
    content::ShoppingRule healer{ShoppingRuleKind::BuyHealer};
    healer.refreshForGems = true;
    healer.holdAtMost = 2;
    content::ShoppingPolicy policy;
    // The healer rule stands alone, so None below means that this rule declined. The list holds a
    // copy: later changes must go through policy.rules[0], not healer.
    policy.rules = {healer};
    content::ShoppingAction action = content::nextShopping(policy, view);
    EXPECT_EQ(action.kind, ShoppingActionKind::RefreshShop);
    EXPECT_EQ(action.price, (content::PriceSeen{2.0f, true}));
    policy.rules[0].keepGems = 2;
    EXPECT_EQ(content::nextShopping(policy, view).kind, ShoppingActionKind::None) << "the fee would eat the reserve";
    policy.rules[0].keepGems = 0;
    view.shopRefresh.reset();
    EXPECT_EQ(content::nextShopping(policy, view).kind, ShoppingActionKind::None) << "a shop not seen yet";
    view.shopRefresh = content::PriceSeen{2.0f, true};
    view.healer->soldOut = false;
    action = content::nextShopping(policy, view);
    EXPECT_EQ(action.kind, ShoppingActionKind::BuyHealer);
    EXPECT_EQ(content::describeShopping(action, view), "buy Draught");
}

// A hat that waits for the coat: bought only with the price of the clothes the clothes rule
// waits to afford left over, and freely once no clothes would add the gain.
TEST(ShoppingChoice, SavingForClothesHoldsBackTheOtherPurchases) {
    content::ShopperView view = startingGear();
    view.bows[0].level = 10;
    view.healer.reset();
    content::ShoppingRule head{ShoppingRuleKind::BuyHead};
    head.saveForClothes = true;
    content::ShoppingPolicy policy;
    // The minimum gain of 50 rules out the motley and the floatie, and the gown meets it exactly
    // while nothing is worn.
    policy.rules = {{ShoppingRuleKind::BuyClothes, 0, 0, 50}, head};
    // Saving for the gown (50 health, 1800 gold): the hood waits until 1800 + 400 are held.
    view.gold = 1700;
    // Buying the hood would leave 1700 - 400 = 1300, less than the gown's 1800, so it is held back
    // although the purse covers it.
    EXPECT_EQ(content::nextShopping(policy, view).kind, ShoppingActionKind::None);
    view.gold = 1800;
    EXPECT_EQ(content::nextShopping(policy, view).kind, ShoppingActionKind::BuyClothes) << "the gown first";
    view.clothes[0].owned = true;
    view.clothes[0].worn = true;
    // With the gown's 50 health worn, even the onesie adds only 30, under the minimum of 50. No
    // clothes are waited for, and the last 400 gold may go on the hood.
    view.gold = 400;
    const content::ShoppingAction action = content::nextShopping(policy, view);
    EXPECT_EQ(action.kind, ShoppingActionKind::BuyHead) << "nothing left to save for: the hood";
    EXPECT_EQ(action.index, 0);
    // Gem clothes are saved for in gems, not gold.
    view.clothes[0] = {"Gown", false, false, 50, {40.0f, true}};
    // Nothing is worn now, so the gown's gain counts again, but 40 gems are out of reach of the 10
    // held. Waiting for it must not tie up the 400 gold.
    view.clothes[0].owned = false;
    EXPECT_EQ(content::nextShopping(policy, view).kind, ShoppingActionKind::BuyHead);
}

// The rules are read in their order: the same gear with the clothes rule put first buys the
// clothes before the bow's level.
TEST(ShoppingChoice, TheFirstRuleThatAppliesWins) {
    content::ShopperView view = startingGear();
    // Enough for the dearest gold clothes as well as the level, so the order of the rules alone
    // decides.
    view.gold = 2000;
    content::ShoppingPolicy policy;
    policy.rules = {{ShoppingRuleKind::BuyClothes, 0, 0, 25}, {ShoppingRuleKind::LevelEquippedBow}};
    EXPECT_EQ(content::nextShopping(policy, view).kind, ShoppingActionKind::BuyClothes);
    std::swap(policy.rules[0], policy.rules[1]);
    EXPECT_EQ(content::nextShopping(policy, view).kind, ShoppingActionKind::LevelBow);
}

TEST(ShoppingChoice, WithoutAHeldBowTheBowRulesDoNothing) {
    content::ShopperView view = startingGear();
    view.bows[0].equipped = false;
    // Enough for a star if the bow were held, so None below comes from the missing held bow and
    // not from missing fragments.
    view.bows[0].fragments = 10;
    content::ShoppingPolicy policy;
    policy.rules = {{ShoppingRuleKind::EvolveEquippedBow}, {ShoppingRuleKind::LevelEquippedBow}};
    EXPECT_EQ(content::nextShopping(policy, view).kind, ShoppingActionKind::None);
    // But an owned bow is taken up.
    policy.rules.push_back({ShoppingRuleKind::EquipStrongerBow});
    // With no bow in hand there is no damage to beat, so the owned longbow is taken up. The
    // recurve is not owned and does not count.
    const content::ShoppingAction action = content::nextShopping(policy, view);
    EXPECT_EQ(action.kind, ShoppingActionKind::EquipBow);
    EXPECT_EQ(action.index, 0);
}

}  // namespace
