#include "content/autoplay/shopping_choice.h"

#include <algorithm>
#include <optional>

namespace content {

namespace {

int balanceFor(const ShopperView& view, const PriceSeen& price) { return price.inGems ? view.gems : view.gold; }

// The price leaves the rule's reserve of its currency in the purse (a wardrobe price with a
// fraction is held when the purse is not below it).
bool affordable(const ShopperView& view, const ShoppingRule& rule, const PriceSeen& price) {
    const int keep = price.inGems ? rule.keepGems : rule.keepGold;
    return !(price.amount + static_cast<float>(keep) > static_cast<float>(balanceFor(view, price)));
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
    if (bow.stars >= bow.maxStars || bow.fragmentsForStar <= 0 || bow.fragments < bow.fragmentsForStar) return {};
    return {ShoppingActionKind::EvolveBow, *held, {}};
}

ShoppingAction equipStronger(const ShopperView& view) {
    const std::optional<int> held = equippedBow(view);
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
                     ShoppingActionKind wear, ShoppingActionKind buy) {
    int worn = 0;
    for (const OutfitSeen& item : items) {
        if (item.worn) worn = std::max(worn, item.bonus);
    }
    int wearChoice = -1;
    int wearBonus = worn;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const OutfitSeen& item = items[i];
        if (item.owned && !item.worn && item.bonus > wearBonus) {
            wearBonus = item.bonus;
            wearChoice = static_cast<int>(i);
        }
    }
    if (wearChoice >= 0) return {wear, wearChoice, {}};
    int buyChoice = -1;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const OutfitSeen& item = items[i];
        if (item.owned || item.bonus < worn + rule.minGain || !affordable(view, rule, item.price)) continue;
        if (buyChoice < 0) {
            buyChoice = static_cast<int>(i);
            continue;
        }
        // Cheapest first (gold before gems at the same figure), then the most bonus.
        const OutfitSeen& best = items[static_cast<std::size_t>(buyChoice)];
        const bool cheaper = item.price.inGems != best.price.inGems ? !item.price.inGems
                             : item.price.amount != best.price.amount ? item.price.amount < best.price.amount
                                                                      : item.bonus > best.bonus;
        if (cheaper) buyChoice = static_cast<int>(i);
    }
    if (buyChoice < 0) return {};
    return {buy, buyChoice, items[static_cast<std::size_t>(buyChoice)].price};
}

ShoppingAction apply(const ShoppingRule& rule, const ShopperView& view) {
    switch (rule.kind) {
        case ShoppingRuleKind::EvolveEquippedBow: return evolveEquipped(view);
        case ShoppingRuleKind::EquipStrongerBow: return equipStronger(view);
        case ShoppingRuleKind::LevelEquippedBow: return levelEquipped(view, rule);
        case ShoppingRuleKind::BuyClothes:
            return dress(view, rule, view.clothes, ShoppingActionKind::WearClothes, ShoppingActionKind::BuyClothes);
        case ShoppingRuleKind::BuyHead:
            return dress(view, rule, view.heads, ShoppingActionKind::WearHead, ShoppingActionKind::BuyHead);
    }
    return {};
}

}  // namespace

ShoppingAction nextShopping(const ShoppingPolicy& policy, const ShopperView& view) {
    for (const ShoppingRule& rule : policy.rules) {
        const ShoppingAction action = apply(rule, view);
        if (action.kind != ShoppingActionKind::None) return action;
    }
    return {};
}

std::string describeShopping(const ShoppingAction& action, const ShopperView& view) {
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
    }
    return "nothing";
}

}  // namespace content
