#pragma once
// The sums behind the expected progression: what a level's expected gear costs from the new
// player's (every bow level-up at the catalogue's price, the stars' fragments, every item ever
// worn up to that level), and what a player has earned by the time he starts it (the new
// player's purse, the first-win rewards of the levels before and the stated head-shot coins).

#include "content/balance/expected_progression.h"
#include "economy/catalogue.h"
#include "economy/purse_loader.h"
#include "shell/campaign_reward.h"

#include <cstdint>
#include <vector>

namespace content {

// Fragments of one bow kind the gear needs beyond those earned, bought as fragment lots.
struct FragmentPurchase {
    std::size_t part = 0;  // index into arrWeaponParts
    int lots = 0;
};

struct GearBill {
    // What the shops take (prices truncated to whole numbers, as they are paid).
    std::int64_t paidGold = 0;
    std::int64_t paidGem = 0;
    // What the balances must reach, at the listed prices.
    double listedGold = 0.0;
    double listedGem = 0.0;
    std::vector<FragmentPurchase> fragmentLots;
    // Fragments spent on stars, per bow (index into arrWeapons).
    std::vector<int> fragmentsSpent;
};

struct Earnings {
    std::int64_t gold = 0;
    std::int64_t gem = 0;
    // Fragments held, per bow kind (TypeWeapon value).
    std::vector<int> fragments;
};

struct BudgetRules {
    const economy::Catalogue* catalogue = nullptr;
    const std::vector<shell::CapaignReward>* rewards = nullptr;
    economy::Purse purse;
    int goldPerCoin = 0;
};

// The bill for the gear of `level`: everything bought from level 1 up to it. Names the
// catalogue does not have add nothing (the loader refuses them).
GearBill gearBill(const ExpectedProgression& progression, int level, const BudgetRules& rules);
// What a player has earned when he starts `level`.
Earnings earningsBefore(const ExpectedProgression& progression, int level, const BudgetRules& rules);

}  // namespace content
