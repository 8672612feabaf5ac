/*
 * Works out what a player has earned before a level and what the gear expected up to it costs.
 * earningsBefore adds the starting purse, the rewards of the levels won and the head-shot coins.
 * gearBill gathers the highest state of each bow and the set of items worn, then prices them
 * through pay, calling earningsBefore to learn how many fragments need not be bought. The two
 * results are not compared here.
 */
#include "content/balance/progression_budget.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace content {

namespace {

// The length of the fragment counts. Their order in purseFragments has to follow the values of
// economy::TypeWeapon, because fragmentKind's result indexes the same counts.
constexpr std::size_t kBowKinds = 7;

void pay(GearBill& bill, economy::TypePrice currency, double price) {
    // Fractions are cut at each payment: two items at 99.5 add 198 to the paid sum and 199 to the
    // listed one.
    const auto whole = static_cast<std::int64_t>(price);
    if (currency == economy::TypePrice::gem) {
        bill.paidGem += whole;
        bill.listedGem += price;
    } else {
        bill.paidGold += whole;
        bill.listedGold += price;
    }
}

// Level-ups from the catalogue's level to `level`, each at the fewest stars that allow it
// (a star is added only when the cap is reached, so every step is at its cheapest).
void payLevels(GearBill& bill, const economy::Weapons& bow, int level) {
    for (int l = bow.level; l < level; ++l) {
        const int cap = std::max(bow.maxLevel, 1);
        // For a one-star bow with a cap of 10, the step from level 9 needs (9 + 10) / 10 = 1 star
        // and the step from 10 needs 2. At a PriceBase of 100 and a priceIncrease of 5, that
        // second step costs 100 + 5 x 2 x 10 = 200.
        const int starsNeeded = std::max(bow.stars, (l + cap) / cap);  // ceil((l + 1) / cap)
        pay(bill, bow.typePrice,
            static_cast<double>(bow.PriceBase) + static_cast<double>(bow.priceIncrease) * starsNeeded * l);
    }
}

int fragmentKind(const economy::Catalogue& catalogue, std::size_t part) {
    economy::TypeWeapon weapon{};
    if (part >= catalogue.arrWeaponParts.size() ||
        !economy::weaponOfPart(catalogue.arrWeaponParts[part].typeAccessories, weapon))
        return -1;
    return static_cast<int>(weapon);
}

int purseFragments(const economy::Purse& purse, std::size_t kind) {
    const std::int32_t counts[kBowKinds] = {
        purse.fragmentsOfBasicBow,  purse.fragmentsOfBounceBow, purse.fragmentsOfNaturalBow, purse.fragmentsOfPowerBow,
        purse.fragmentsOfShieldBow, purse.fragmentsOfSplitBow,  purse.fragmentsOfTripleBow};
    return kind < kBowKinds ? counts[kind] : 0;
}

}  // namespace

Earnings earningsBefore(const ExpectedProgression& progression, int level, const BudgetRules& rules) {
    Earnings e;
    e.gold = rules.purse.gold;
    e.gem = rules.purse.gem;
    e.fragments.resize(kBowKinds);
    for (std::size_t k = 0; k < kBowKinds; ++k) e.fragments[k] = purseFragments(rules.purse, k);
    // The level asked for is not yet won: level 5 counts four rewards, level 1 none.
    const int won = std::max(level - 1, 0);
    if (rules.rewards) {
        for (int i = 0; i < won && i < static_cast<int>(rules.rewards->size()); ++i) {
            const shell::CapaignReward& r = (*rules.rewards)[static_cast<std::size_t>(i)];
            e.gold += static_cast<std::int64_t>(r.goldReward);
            // A negative reward id turns into a huge index here, which fragmentKind answers with
            // -1, so no fragment is added.
            const int kind =
                rules.catalogue ? fragmentKind(*rules.catalogue, static_cast<std::size_t>(r.weaponPartIdReward)) : -1;
            if (kind >= 0) ++e.fragments[static_cast<std::size_t>(kind)];
        }
    }
    e.gold += static_cast<std::int64_t>(won) * progression.headShotCoinsPerLevel * rules.goldPerCoin;
    return e;
}

GearBill gearBill(const ExpectedProgression& progression, int level, const BudgetRules& rules) {
    GearBill bill;
    if (!rules.catalogue) return bill;
    const economy::Catalogue& catalogue = *rules.catalogue;
    bill.fragmentsSpent.assign(catalogue.arrWeapons.size(), 0);
    // Each bow at the most it was taken to, and each item worn, up to this level.
    std::map<std::size_t, std::pair<int, int>> bows;  // bow -> (level, stars)
    std::set<std::size_t> clothes;
    std::set<std::size_t> heads;
    for (const ExpectedGear& g : progression.levels) {
        if (g.level > level) continue;
        if (const auto bow = indexOfBow(catalogue, g.bow)) {
            // Starting from the catalogue's own level and stars means a bow that is never raised
            // costs nothing.
            auto& [reached, stars] =
                bows.try_emplace(*bow, catalogue.arrWeapons[*bow].level, catalogue.arrWeapons[*bow].stars)
                    .first->second;
            reached = std::max(reached, g.bowLevel);
            stars = std::max(stars, g.bowStars);
        }
        if (const auto c = indexOfClothes(catalogue, g.clothes)) clothes.insert(*c);
        if (const auto h = indexOfHead(catalogue, g.head)) heads.insert(*h);
    }
    const Earnings earned = earningsBefore(progression, level, rules);
    for (const auto& [index, reached] : bows) {
        const economy::Weapons& bow = catalogue.arrWeapons[index];
        payLevels(bill, bow, reached.first);
        // The stars beyond the catalogue's, from the fragments held, the rest bought as lots.
        const int needed = std::max(reached.second - bow.stars, 0) * bow.flagToUpWeapon;
        // Going from 1 star to 3 at 20 fragments a star needs 40.
        bill.fragmentsSpent[index] = needed;
        const auto kind = static_cast<std::size_t>(bow.typeWeapon);
        const int held = kind < earned.fragments.size() ? earned.fragments[kind] : 0;
        if (needed <= held) continue;
        for (std::size_t part = 0; part < catalogue.arrWeaponParts.size(); ++part) {
            if (fragmentKind(catalogue, part) != static_cast<int>(kind)) continue;
            const economy::Accessories& lot = catalogue.arrWeaponParts[part];
            // Rounded up to whole lots: 40 needed, 13 held and 10 a lot give (27 + 9) / 10 = 3.
            // The max keeps a lot size of 0 from dividing by zero.
            const int lots = (needed - held + std::max(lot.sttReward, 1) - 1) / std::max(lot.sttReward, 1);
            bill.fragmentLots.push_back({part, lots});
            pay(bill, lot.typePrice, static_cast<double>(lot.Price) * lots);
            break;
        }
    }
    for (const std::size_t c : clothes) {
        // Items the catalogue marks as owned from the start are free.
        if (!catalogue.arrClothes[c].WasOwned)
            pay(bill, catalogue.arrClothes[c].typePrice, catalogue.arrClothes[c].price);
    }
    for (const std::size_t h : heads) {
        if (!catalogue.arrHeads[h].WasOwned) pay(bill, catalogue.arrHeads[h].typePrice, catalogue.arrHeads[h].price);
    }
    return bill;
}

}  // namespace content
