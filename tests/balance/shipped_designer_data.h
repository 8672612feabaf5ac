#pragma once
// The shipped designer data the balance sums are made of: the catalogue, the new player's
// purse and the level rewards, the expected progression and the gold a head-shot coin pays.

#include "apps/balance/gear_writer.h"
#include "combat/combat_tuning.h"
#include "content/balance/expected_progression.h"
#include "content/balance/progression_budget.h"
#include "platform/storage/asset_folder.h"
#include "shell/game_data.h"

#include <gtest/gtest.h>

namespace balance_test {

struct ShippedDesignerData {
    shell::GameData game;
    content::ExpectedProgression progression;
    int goldPerCoin = 0;

    content::BudgetRules rules() const {
        content::BudgetRules r;
        r.catalogue = &game.catalogue;
        r.rewards = &game.manager.arrEnchantedLevel;
        r.purse = game.purse;
        r.goldPerCoin = goldPerCoin;
        return r;
    }
    balance::GearSources sources() const { return {&game, &progression, goldPerCoin}; }
};

inline ShippedDesignerData shippedDesignerData() {
    ShippedDesignerData out;
    auto game = shell::loadGameData(platform::assetRoot());
    EXPECT_TRUE(game.data) << (game.errors.empty() ? "" : game.errors.front());
    if (game.data) out.game = std::move(*game.data);
    auto progression =
        content::loadExpectedProgression(platform::assetPath(content::kExpectedProgressionFile), &out.game.catalogue);
    EXPECT_TRUE(progression.progression) << progression.error;
    if (progression.progression) out.progression = std::move(*progression.progression);
    const auto combat = combat::loadCombatTuning(platform::assetPath("combat").string());
    EXPECT_TRUE(combat.value) << combat.error;
    if (combat.value) out.goldPerCoin = combat.value->feedback.goldPerCoin;
    return out;
}

}  // namespace balance_test
