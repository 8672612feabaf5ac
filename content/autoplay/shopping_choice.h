#pragma once
// The shopper's judgement: from the purse and the gear it sees on the menu's screens, the
// next thing the shopping rules say to do, or nothing. Pure: it reads a picture of the
// screens and touches nothing.

#include "content/autoplay/shopping_policy.h"

#include <optional>
#include <string>
#include <vector>

namespace content {

struct PriceSeen {
    float amount = 0.0f;  // as the screen writes it (a wardrobe price may have a fraction)
    bool inGems = false;
    bool operator==(const PriceSeen&) const = default;
};

struct BowSeen {
    std::string name;
    bool owned = false;
    bool equipped = false;
    int level = 0;
    int levelCap = 0;
    int stars = 0;
    int maxStars = 0;
    int fragments = 0;         // of its kind, held
    int fragmentsForStar = 0;  // one evolution takes
    float damage = 0.0f;
    PriceSeen levelUpPrice;
};

// A head item (bonus: blocked head hits) or clothes (bonus: health).
struct OutfitSeen {
    std::string name;
    bool owned = false;
    bool worn = false;
    int bonus = 0;
    PriceSeen price;
};

// An offer of the accessory shop.
struct OfferSeen {
    std::string name;
    bool soldOut = false;
    PriceSeen price;
    int held = 0;  // of the item, in the purse
};

struct ShopperView {
    int gold = 0;
    int gems = 0;
    std::vector<BowSeen> bows;
    std::vector<OutfitSeen> clothes;
    std::vector<OutfitSeen> heads;
    std::optional<OfferSeen> healer;  // the healing booster, where the shop sells one
    std::optional<PriceSeen> shopRefresh;  // the fee of the shop's early refresh, once it has been seen
};

enum class ShoppingActionKind {
    None,
    EvolveBow,
    EquipBow,
    LevelBow,
    BuyClothes,
    WearClothes,
    BuyHead,
    WearHead,
    BuyHealer,
    RefreshShop
};

struct ShoppingAction {
    ShoppingActionKind kind = ShoppingActionKind::None;
    int index = -1;  // into the view's bows, clothes or heads (0 for the healer)
    PriceSeen price;  // what it costs, for the purchases
    bool operator==(const ShoppingAction&) const = default;
};

// The first rule of the policy that applies to the view, as an action.
ShoppingAction nextShopping(const ShoppingPolicy& policy, const ShopperView& view);

// "level Ashwood Longbow", "buy Jester's Motley", "wear Jester's Motley" ...
std::string describeShopping(const ShoppingAction& action, const ShopperView& view);

}  // namespace content
