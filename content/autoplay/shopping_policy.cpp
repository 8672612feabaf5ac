/*
 * Reads the shopping rules from JSON text or a file and checks them as it goes. Both entry points
 * hand readPolicy to the platform's data reader, which returns an error string; readPolicy calls
 * readRule for each entry and keeps their order, which the shopper takes as priority. finish then
 * turns the pair into a load that holds a policy or an error, never both.
 */
#include "content/autoplay/shopping_policy.h"

#include "platform/data/data_reader.h"

#include <array>
#include <limits>

namespace content {

namespace {

using platform::DataField;

// In the order of ShoppingRuleKind: shoppingRuleName indexes this array with the enum's value, so
// a new kind needs its name at the matching place.
constexpr std::array<std::string_view, 6> kRuleNames{"evolveEquippedBow", "equipStrongerBow", "levelEquippedBow",
                                                     "buyClothes", "buyHead", "buyHealer"};
constexpr int kMaxReserve = 1000000;
constexpr int kMaxGain = 100000;

ShoppingRule readRule(const DataField& f) {
    f.expectObject();
    ShoppingRule rule;
    rule.kind = f.enumAt<ShoppingRuleKind>("do", kRuleNames);
    switch (rule.kind) {
        case ShoppingRuleKind::EvolveEquippedBow:
        case ShoppingRuleKind::EquipStrongerBow:
            // Neither spends money.
            f.allowOnly({"do"});
            break;
        case ShoppingRuleKind::LevelEquippedBow:
            f.allowOnly({"do", "keepGold", "keepGems"});
            break;
        case ShoppingRuleKind::BuyHealer:
            f.allowOnly({"do", "keepGold", "keepGems", "holdAtMost", "saveForClothes", "refreshForGems"});
            rule.refreshForGems = f.booleanOr("refreshForGems", false);
            rule.holdAtMost = f.integerOr("holdAtMost", rule.holdAtMost, 1, std::numeric_limits<int>::max());
            rule.saveForClothes = f.booleanOr("saveForClothes", false);
            break;
        case ShoppingRuleKind::BuyClothes:
            f.allowOnly({"do", "keepGold", "keepGems", "minHealthGain"});
            // The gain starts at 1, so no rule read here buys clothes that merely equal the worn
            // ones.
            rule.minGain = f.integerOr("minHealthGain", 1, 1, kMaxGain);
            break;
        case ShoppingRuleKind::BuyHead:
            f.allowOnly({"do", "keepGold", "keepGems", "minBlockGain", "saveForClothes"});
            rule.minGain = f.integerOr("minBlockGain", 1, 1, kMaxGain);
            rule.saveForClothes = f.booleanOr("saveForClothes", false);
            break;
    }
    // Read for every kind; the two that spend nothing do not list these keys above, so they end
    // with 0.
    rule.keepGold = f.integerOr("keepGold", 0, 0, kMaxReserve);
    rule.keepGems = f.integerOr("keepGems", 0, 0, kMaxReserve);
    return rule;
}

ShoppingPolicy readPolicy(const DataField& r) {
    r.allowOnly({"comment", "rules", "maxActionsPerVisit"});
    ShoppingPolicy policy;
    const DataField rules = r.child("rules");
    rules.expectArray();
    if (rules.size() == 0) rules.fail("must hold at least one rule");
    for (std::size_t i = 0; i < rules.size(); ++i) {
        const DataField field = rules.element(i);
        const ShoppingRule rule = readRule(field);
        for (const ShoppingRule& earlier : policy.rules) {
            // clothesSavedFor in the shopper counts on a single buyClothes rule: given two, it
            // would save by the last one's gain alone.
            if (earlier.kind == rule.kind) field.child("do").fail("\"" + std::string(shoppingRuleName(rule.kind)) + "\" is given twice");
        }
        policy.rules.push_back(rule);
    }
    policy.maxActionsPerVisit = r.integerOr("maxActionsPerVisit", policy.maxActionsPerVisit, 1, 1000);
    return policy;
}

ShoppingPolicyLoad finish(ShoppingPolicy policy, std::string error) {
    ShoppingPolicyLoad load;
    load.error = std::move(error);
    // An empty error is the sign of success; otherwise the policy stays unset, so callers can test
    // either member.
    if (load.error.empty()) load.policy = std::move(policy);
    return load;
}

}  // namespace

std::string_view shoppingRuleName(ShoppingRuleKind kind) { return kRuleNames[static_cast<std::size_t>(kind)]; }

ShoppingPolicyLoad parseShoppingPolicy(std::string_view jsonText, std::string_view fileName) {
    ShoppingPolicy policy;
    // The policy is filled through the captured reference while the reader runs, so it can be
    // moved out only after the call has returned.
    std::string error = platform::readDataText(jsonText, fileName, [&](const DataField& r) { policy = readPolicy(r); });
    return finish(std::move(policy), std::move(error));
}

ShoppingPolicyLoad loadShoppingPolicy(const std::filesystem::path& file) {
    ShoppingPolicy policy;
    std::string error = platform::readDataFile(file, [&](const DataField& r) { policy = readPolicy(r); });
    return finish(std::move(policy), std::move(error));
}

}  // namespace content
