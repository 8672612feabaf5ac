#pragma once
// What the self-played game buys between levels (assets/autoplay/shopping.json): a short
// ordered list of rules, read from the top after every purchase; the first rule that applies
// is done, and the visit ends when none applies.
//
// The rules:
//   "evolveEquippedBow"  evolve the equipped bow when its fragments allow a star;
//   "equipStrongerBow"   equip an owned bow that hits harder than the equipped one;
//   "levelEquippedBow"   level the equipped bow up while its cap and the purse allow,
//                        keeping the reserve;
//   "buyClothes"         wear owned clothes with more health than the worn ones, else buy the
//                        cheapest clothes that add at least minHealthGain health, when the
//                        purse holds their price beside the reserve;
//   "buyHead"            the same for head items and the head hits they block (minBlockGain);
//   "buyHealer"          buy the accessory shop's healing booster while it is offered (once
//                        a stock), fewer than holdAtMost are held, and the purse holds its
//                        price beside the reserve; with "refreshForGems", a sold-out healer is
//                        stocked again by the shop's early refresh while the gems allow.
// A buying rule with "saveForClothes" also leaves in the purse the price of the clothes the
// buyClothes rule waits to afford (none once no clothes would add its gain).

#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace content {

inline constexpr const char* kShoppingPolicyFile = "autoplay/shopping.json";

enum class ShoppingRuleKind { EvolveEquippedBow, EquipStrongerBow, LevelEquippedBow, BuyClothes, BuyHead, BuyHealer };

struct ShoppingRule {
    ShoppingRuleKind kind = ShoppingRuleKind::LevelEquippedBow;
    int keepGold = 0;  // left in the purse by a purchase in gold
    int keepGems = 0;  // and by one in gems
    int minGain = 1;   // health (clothes) or blocked head hits (head items) a purchase adds at least
    int holdAtMost = std::numeric_limits<int>::max();  // healers: bought while fewer are held
    bool saveForClothes = false;  // the clothes the buyClothes rule waits for come first
    bool refreshForGems = false;  // healers: a sold-out shop is refreshed for its gem fee
};

struct ShoppingPolicy {
    std::vector<ShoppingRule> rules;
    int maxActionsPerVisit = 40;  // a visit that has not ended by then ends
};

struct ShoppingPolicyLoad {
    std::optional<ShoppingPolicy> policy;
    std::string error;
};

// The rule's name as the file writes it.
std::string_view shoppingRuleName(ShoppingRuleKind kind);

ShoppingPolicyLoad parseShoppingPolicy(std::string_view jsonText, std::string_view fileName);
ShoppingPolicyLoad loadShoppingPolicy(const std::filesystem::path& file);

}  // namespace content
