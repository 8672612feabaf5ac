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
//   "buyHead"            the same for head items and the head hits they block (minBlockGain).

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace content {

inline constexpr const char* kShoppingPolicyFile = "autoplay/shopping.json";

enum class ShoppingRuleKind { EvolveEquippedBow, EquipStrongerBow, LevelEquippedBow, BuyClothes, BuyHead };

struct ShoppingRule {
    ShoppingRuleKind kind = ShoppingRuleKind::LevelEquippedBow;
    int keepGold = 0;  // left in the purse by a purchase in gold
    int keepGems = 0;  // and by one in gems
    int minGain = 1;   // health (clothes) or blocked head hits (head items) a purchase adds at least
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
