/*
 * Picks what a chest gives and later pays it out, as two separate steps joined by a ChestReward
 * value. The roll reads the catalogue and odds and touches no purse, so a reward can be shown
 * before it is paid. A list too short to draw from passes the roll on to another kind, so a reward
 * always comes back. The reward's id is a plain index whose list depends on its kind, and the
 * payment switches on that kind.
 */
#include "content/shop/chest_reward.h"

#include "economy/catalogue.h"
#include "economy/currency.h"
#include "platform/core/random.h"

namespace content {

namespace {

constexpr int kGoldShareOfHundred = 40;

// Five entries give 4 and none gives -1, so callers test the size before drawing.
int lastIndex(std::size_t size) { return static_cast<int>(size) - 1; }

}  // namespace

ChestReward rollChestReward(platform::Random& random, const economy::Catalogue& catalogue,
                            const ChestKindSettings& odds) {
    ChestReward reward;
    const int a = random.rangeInclusive(0, 100);
    if (a <= odds.percen1) {
        // With fewer than two boosters the range from 1 to the last index would be empty, so gold
        // is given instead. The second roll is drawn before the size is tested.
        if (random.rangeInclusive(0, 99) < kGoldShareOfHundred || catalogue.arrBoosters.size() < 2) {
            reward.kind = ChestReward::Kind::Gold;
            reward.count = odds.numberOfGold;
            if (!catalogue.arrBoosters.empty()) reward.icon = catalogue.arrBoosters[0].icon;
            return reward;
        }
        reward.kind = ChestReward::Kind::Booster;
        reward.id = random.rangeInclusive(1, lastIndex(catalogue.arrBoosters.size()));
        reward.count = odds.numberOfBooster;
        reward.icon = catalogue.arrBoosters[static_cast<std::size_t>(reward.id)].icon;
    } else if (a <= odds.percen1 + odds.percen2 && catalogue.arrArrows.size() >= 2) {
        // With percen1 at 50 and percen2 at 30, rolls 51 to 80 land here. If there are fewer than
        // two arrows they go on to the fragments.
        reward.kind = ChestReward::Kind::Arrow;
        reward.id = random.rangeInclusive(1, lastIndex(catalogue.arrArrows.size()));
        reward.count = odds.numberOfArrow;
        reward.icon = catalogue.arrArrows[static_cast<std::size_t>(reward.id)].icon;
    } else if (!catalogue.arrWeaponParts.empty()) {
        reward.kind = ChestReward::Kind::WeaponPart;
        reward.id = random.rangeInclusive(0, lastIndex(catalogue.arrWeaponParts.size()));
        reward.count = odds.numberOfWeaponPart;
        reward.icon = catalogue.arrWeaponParts[static_cast<std::size_t>(reward.id)].icon;
    } else {
        reward.kind = ChestReward::Kind::Gold;
        reward.count = odds.numberOfGold;
    }
    return reward;
}

void payChestReward(economy::Currency& purse, const ChestReward& reward) {
    switch (reward.kind) {
        case ChestReward::Kind::Gold:
            purse.AddGold(reward.count);
            break;
        case ChestReward::Kind::Booster:
            purse.SetCountBooster(reward.id, reward.count);
            break;
        case ChestReward::Kind::Arrow:
            purse.SetCountArrow(reward.id, reward.count);
            break;
        case ChestReward::Kind::WeaponPart:
            purse.SetCountFragByTypeAccessories(reward.id, reward.count);
            break;
    }
}

}  // namespace content
