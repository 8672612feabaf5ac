// The shopping rules of the self-played game: the shipped file reads as the rules it states,
// and a rule the shopper could not follow is refused, naming it and the field at fault.

#include "content/autoplay/shopping_policy.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

namespace {

using content::ShoppingRuleKind;

TEST(ShoppingPolicy, TheShippedRulesLevelTheBowFirstAndDressTheArcherLast) {
    // Reads the real asset from the source tree, so an edit to the shipped rules can fail this
    // test without any change in code.
    const auto load = content::loadShoppingPolicy(std::filesystem::path(BOWFALL_SOURCE_DIR) / "assets" /
                                                  content::kShoppingPolicyFile);
    ASSERT_TRUE(load.policy) << load.error;
    std::vector<ShoppingRuleKind> kinds;
    // Only the kinds are compared, in file order, because the first rule that applies wins.
    // Reordering the asset means changing the expected list with it.
    for (const content::ShoppingRule& rule : load.policy->rules) kinds.push_back(rule.kind);
    const std::vector<ShoppingRuleKind> expected{ShoppingRuleKind::EvolveEquippedBow, ShoppingRuleKind::EquipStrongerBow,
                                                 ShoppingRuleKind::LevelEquippedBow, ShoppingRuleKind::BuyClothes,
                                                 ShoppingRuleKind::BuyHealer, ShoppingRuleKind::BuyHead};
    EXPECT_EQ(kinds, expected);
    // Positions 4 and 5 are the healer and head rules of the expected list, so these indices must
    // move along with any reordering.
    EXPECT_TRUE(load.policy->rules[4].refreshForGems);
    EXPECT_TRUE(load.policy->rules[5].saveForClothes) << "a hat waits for the coat";
    EXPECT_GT(load.policy->maxActionsPerVisit, 0);
}

// Each optional field is set on one rule and left out of another, so both the reading and the
// default are seen.
TEST(ShoppingPolicy, ARuleReadsItsOwnFieldsAndDefaultsTheRest) {
    const auto load = content::parseShoppingPolicy(
        R"({"rules": [{"do": "buyClothes", "minHealthGain": 30, "keepGold": 200},
                      {"do": "buyHead", "keepGems": 5, "saveForClothes": true},
                      {"do": "levelEquippedBow"},
                      {"do": "buyHealer", "holdAtMost": 3, "refreshForGems": true}],
            "maxActionsPerVisit": 7})",
        "shopping.json");
    ASSERT_TRUE(load.policy) << load.error;
    const auto& rules = load.policy->rules;
    ASSERT_EQ(rules.size(), 4u);
    // The file's minHealthGain lands in the general minGain, which the head rule also uses,
    // counted in blocked hits instead of health.
    EXPECT_EQ(rules[0].minGain, 30);
    EXPECT_EQ(rules[0].keepGold, 200);
    EXPECT_EQ(rules[0].keepGems, 0);
    EXPECT_EQ(rules[1].minGain, 1) << "one more blocked hit by default";
    EXPECT_EQ(rules[1].keepGems, 5);
    EXPECT_TRUE(rules[1].saveForClothes);
    EXPECT_FALSE(rules[0].saveForClothes);
    EXPECT_EQ(rules[2].keepGold, 0);
    EXPECT_EQ(rules[3].holdAtMost, 3);
    EXPECT_TRUE(rules[3].refreshForGems);
    // The largest int as the default lets the shopper compare the held count with the limit
    // without a special case for no limit.
    EXPECT_EQ(rules[2].holdAtMost, std::numeric_limits<int>::max()) << "no limit by default";
    EXPECT_EQ(load.policy->maxActionsPerVisit, 7);
}

TEST(ShoppingPolicy, BadRulesAreRefusedByName) {
    struct Case {
        const char* what;
        const char* json;
        // The start of the expected message, not the whole of it. Entries that end in a colon pin
        // down the file, the rule's zero-based position and the field, and leave the explanation
        // free to be reworded.
        const char* error;
    };
    // Each text has a single fault, so the message can only be about that one. Fields are checked
    // against the rule that holds them: keepGold is fine for buyHead but refused for
    // evolveEquippedBow, which spends nothing. Unknown keys are refused too, so a misspelt
    // maxActions cannot quietly leave the default in force.
    const Case cases[] = {
        {"an unknown rule", R"({"rules": [{"do": "levelBow"}]})",
         "shopping.json: rules[0].do: \"levelBow\" is not one of evolveEquippedBow, equipStrongerBow, levelEquippedBow, "
         "buyClothes, buyHead, buyHealer"},
        {"a rule without its name", R"({"rules": [{"do": "buyHead"}, {"keepGold": 10}]})",
         "shopping.json: rules[1].do: "},
        {"a rule given twice", R"({"rules": [{"do": "buyHead"}, {"do": "buyHead", "keepGold": 10}]})",
         "shopping.json: rules[1].do: \"buyHead\" is given twice"},
        {"a field another rule has", R"({"rules": [{"do": "levelEquippedBow", "minHealthGain": 10}]})",
         "shopping.json: rules[0].minHealthGain: "},
        {"a reserve on a rule that spends nothing", R"({"rules": [{"do": "evolveEquippedBow", "keepGold": 10}]})",
         "shopping.json: rules[0].keepGold: "},
        {"a negative reserve", R"({"rules": [{"do": "levelEquippedBow", "keepGold": -1}]})",
         "shopping.json: rules[0].keepGold: "},
        {"a gain of nothing", R"({"rules": [{"do": "buyClothes", "minHealthGain": 0}]})",
         "shopping.json: rules[0].minHealthGain: "},
        {"no rules", R"({"rules": []})", "shopping.json: rules: must hold at least one rule"},
        {"a restock on a rule that buys no healer", R"({"rules": [{"do": "buyHead", "refreshForGems": true}]})",
         "shopping.json: rules[0].refreshForGems: "},
        {"a healer limit of none", R"({"rules": [{"do": "buyHealer", "holdAtMost": 0}]})",
         "shopping.json: rules[0].holdAtMost: "},
        {"a misspelt key", R"({"rules": [{"do": "buyHead"}], "maxActions": 3})", "shopping.json: maxActions: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The second argument is the name that the messages begin with.
        const auto load = content::parseShoppingPolicy(c.json, "shopping.json");
        EXPECT_FALSE(load.policy);
        // rfind with position 0 can match only at the very start, so this is a starts-with check;
        // any other message gives npos.
        EXPECT_EQ(load.error.rfind(c.error, 0), 0u) << load.error;
    }
}

}  // namespace
