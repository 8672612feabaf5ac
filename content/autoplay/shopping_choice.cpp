/*
 * Turns one picture of the menu into at most one shopping action. nextShopping first works out
 * which clothes the purse is saving for, then tries the policy's rules in order and returns the
 * first action that is not None. The helper behind a rule answers with an empty action when the
 * rule does not apply. Price tests end in holds, which sets price and reserve against the balance
 * in the price's own currency. An action changes purse or gear, so the next call needs a fresh
 * view.
 */
#include "content/autoplay/shopping_choice.h"

#include <algorithm>
#include <optional>

namespace content {

namespace {

int balanceFor(const ShopperView& view, const PriceSeen& price) { return price.inGems ? view.gems : view.gold; }

// The price leaves `keep` of its currency in the purse (a wardrobe price with a fraction is
// held when the purse is not below it).
bool holds(const ShopperView& view, const PriceSeen& price, float keep) {
    // Meeting the sum exactly is enough: with 150 gold and 50 to keep, a price of 100 passes and
    // 100.5 does not.
    return !(price.amount + keep > static_cast<float>(balanceFor(view, price)));
}

bool affordable(const ShopperView& view, const ShoppingRule& rule, const PriceSeen& price) {
    return holds(view, price, static_cast<float>(price.inGems ? rule.keepGems : rule.keepGold));
}

int wornBonus(const std::vector<OutfitSeen>& items) {
    int worn = 0;
    for (const OutfitSeen& item : items) {
        if (item.worn) worn = std::max(worn, item.bonus);
    }
    return worn;
}

// Cheapest first (gold before gems at the same figure), then the most bonus.
bool cheaperThan(const OutfitSeen& item, const OutfitSeen& best) {
    // The currency decides before the figure does: an item at 900 gold ranks ahead of one at 5
    // gems.
    if (item.price.inGems != best.price.inGems) return !item.price.inGems;
    if (item.price.amount != best.price.amount) return item.price.amount < best.price.amount;
    return item.bonus > best.bonus;
}

// The clothes the buyClothes rule waits to afford: the cheapest not owned that adds its gain.
std::optional<PriceSeen> clothesSavedFor(const ShoppingPolicy& policy, const ShopperView& view) {
    const ShoppingRule* clothesRule = nullptr;
    for (const ShoppingRule& rule : policy.rules) {
        if (rule.kind == ShoppingRuleKind::BuyClothes) clothesRule = &rule;
    }
    if (!clothesRule) return std::nullopt;
    const int worn = wornBonus(view.clothes);
    const OutfitSeen* target = nullptr;
    for (const OutfitSeen& item : view.clothes) {
        // The purse is not looked at, since the item saved for may be one it cannot pay yet. With
        // 20 health worn and a minGain of 10, an item of 30 counts and one of 29 does not.
        if (item.owned || item.bonus < worn + clothesRule->minGain) continue;
        if (!target || cheaperThan(item, *target)) target = &item;
    }
    if (!target) return std::nullopt;
    return target->price;
}

// The rule's reserve, with the clothes saved for when it waits for them, in that currency.
bool affordableSaving(const ShopperView& view, const ShoppingRule& rule, const PriceSeen& price,
                      const std::optional<PriceSeen>& savedFor) {
    float keep = static_cast<float>(price.inGems ? rule.keepGems : rule.keepGold);
    // Only a price in the same currency competes with the clothes. With keepGold 100 and clothes
    // at 400 gold, a head item at 250 gold needs 750 in the purse; were the clothes priced in
    // gems, 350 would do.
    if (rule.saveForClothes && savedFor && savedFor->inGems == price.inGems) keep += savedFor->amount;
    return holds(view, price, keep);
}

std::optional<int> equippedBow(const ShopperView& view) {
    for (std::size_t i = 0; i < view.bows.size(); ++i) {
        if (view.bows[i].equipped) return static_cast<int>(i);
    }
    return std::nullopt;
}

ShoppingAction evolveEquipped(const ShopperView& view) {
    const std::optional<int> held = equippedBow(view);
    if (!held) return {};
    const BowSeen& bow = view.bows[static_cast<std::size_t>(*held)];
    // A star cost of 0 or less has to be refused, or a bow with no fragments would pass the last
    // test. The action carries no price, as fragments pay for it.
    if (bow.stars >= bow.maxStars || bow.fragmentsForStar <= 0 || bow.fragments < bow.fragmentsForStar) return {};
    return {ShoppingActionKind::EvolveBow, *held, {}};
}

ShoppingAction equipStronger(const ShopperView& view) {
    const std::optional<int> held = equippedBow(view);
    // With no bow equipped the bar is 0, so an owned bow that does any damage can be taken.
    float best = held ? view.bows[static_cast<std::size_t>(*held)].damage : 0.0f;
    int choice = -1;
    for (std::size_t i = 0; i < view.bows.size(); ++i) {
        const BowSeen& bow = view.bows[i];
        if (!bow.owned || bow.equipped || !(bow.damage > best)) continue;
        best = bow.damage;
        choice = static_cast<int>(i);
    }
    if (choice < 0) return {};
    return {ShoppingActionKind::EquipBow, choice, {}};
}

ShoppingAction levelEquipped(const ShopperView& view, const ShoppingRule& rule) {
    const std::optional<int> held = equippedBow(view);
    if (!held) return {};
    const BowSeen& bow = view.bows[static_cast<std::size_t>(*held)];
    if (bow.level >= bow.levelCap || !affordable(view, rule, bow.levelUpPrice)) return {};
    return {ShoppingActionKind::LevelBow, *held, bow.levelUpPrice};
}

// Wear the owned item with the most bonus above the worn one's; else buy the cheapest that
// adds the rule's gain and that the purse holds beside the reserve.
ShoppingAction dress(const ShopperView& view, const ShoppingRule& rule, const std::vector<OutfitSeen>& items,
                     ShoppingActionKind wear, ShoppingActionKind buy, const std::optional<PriceSeen>& savedFor) {
    const int worn = wornBonus(items);
    int wearChoice = -1;
    int wearBonus = worn;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const OutfitSeen& item = items[i];
        if (item.owned && !item.worn && item.bonus > wearBonus) {
            wearBonus = item.bonus;
            wearChoice = static_cast<int>(i);
        }
    }
    // Past this point no owned item beats the worn one, so the gain a purchase must add is
    // measured from the best the player has.
    if (wearChoice >= 0) return {wear, wearChoice, {}};
    int buyChoice = -1;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const OutfitSeen& item = items[i];
        // The purse is checked item by item, so when the gold items are too dear a gem item it can
        // pay may win, though gold ranks first.
        if (item.owned || item.bonus < worn + rule.minGain || !affordableSaving(view, rule, item.price, savedFor)) continue;
        if (buyChoice < 0 || cheaperThan(item, items[static_cast<std::size_t>(buyChoice)])) buyChoice = static_cast<int>(i);
    }
    if (buyChoice < 0) return {};
    return {buy, buyChoice, items[static_cast<std::size_t>(buyChoice)].price};
}

ShoppingAction buyHealer(const ShopperView& view, const ShoppingRule& rule, const std::optional<PriceSeen>& savedFor) {
    // The limit counts healers already held: with holdAtMost 3, a purse with 2 may buy one more,
    // while one with 3 neither buys nor refreshes the shop.
    if (!view.healer || view.healer->held >= rule.holdAtMost) return {};
    if (view.healer->soldOut) {
        // Stocked again for the fee, when the rule says so and the purse can spare it.
        if (!rule.refreshForGems || !view.shopRefresh || !affordableSaving(view, rule, *view.shopRefresh, savedFor))
            return {};
        // Only the fee has been checked. The healer's own price is tested by a later call, once a
        // view shows it in stock.
        return {ShoppingActionKind::RefreshShop, 0, *view.shopRefresh};
    }
    if (!affordableSaving(view, rule, view.healer->price, savedFor)) return {};
    return {ShoppingActionKind::BuyHealer, 0, view.healer->price};
}

ShoppingAction apply(const ShoppingRule& rule, const ShopperView& view, const std::optional<PriceSeen>& savedFor) {
    switch (rule.kind) {
        case ShoppingRuleKind::EvolveEquippedBow: return evolveEquipped(view);
        case ShoppingRuleKind::EquipStrongerBow: return equipStronger(view);
        case ShoppingRuleKind::LevelEquippedBow: return levelEquipped(view, rule);
        case ShoppingRuleKind::BuyClothes:
            // No savedFor is passed, so that a set saveForClothes cannot make clothes wait until
            // the purse holds their price twice.
            return dress(view, rule, view.clothes, ShoppingActionKind::WearClothes, ShoppingActionKind::BuyClothes, {});
        case ShoppingRuleKind::BuyHead:
            return dress(view, rule, view.heads, ShoppingActionKind::WearHead, ShoppingActionKind::BuyHead, savedFor);
        case ShoppingRuleKind::BuyHealer: return buyHealer(view, rule, savedFor);
    }
    return {};
}

}  // namespace

ShoppingAction nextShopping(const ShoppingPolicy& policy, const ShopperView& view) {
    // Worked out once from the whole policy, so a buyHead or buyHealer rule placed above
    // buyClothes can still save for it.
    const std::optional<PriceSeen> savedFor = clothesSavedFor(policy, view);
    for (const ShoppingRule& rule : policy.rules) {
        const ShoppingAction action = apply(rule, view, savedFor);
        if (action.kind != ShoppingActionKind::None) return action;
    }
    return {};
}

std::string describeShopping(const ShoppingAction& action, const ShopperView& view) {
    // An index outside its list, such as the default -1, gives "?" instead of reading past the
    // end.
    const auto nameIn = [&](const auto& list) -> std::string {
        return action.index >= 0 && static_cast<std::size_t>(action.index) < list.size()
                   ? list[static_cast<std::size_t>(action.index)].name
                   : std::string("?");
    };
    switch (action.kind) {
        case ShoppingActionKind::None: return "nothing";
        case ShoppingActionKind::EvolveBow: return "evolve " + nameIn(view.bows);
        case ShoppingActionKind::EquipBow: return "equip " + nameIn(view.bows);
        case ShoppingActionKind::LevelBow: return "level " + nameIn(view.bows);
        case ShoppingActionKind::BuyClothes: return "buy " + nameIn(view.clothes);
        case ShoppingActionKind::WearClothes: return "wear " + nameIn(view.clothes);
        case ShoppingActionKind::BuyHead: return "buy " + nameIn(view.heads);
        case ShoppingActionKind::WearHead: return "wear " + nameIn(view.heads);
        case ShoppingActionKind::BuyHealer: return "buy " + (view.healer ? view.healer->name : std::string("?"));
        case ShoppingActionKind::RefreshShop: return "refresh the shop";
    }
    return "nothing";
}

}  // namespace content
