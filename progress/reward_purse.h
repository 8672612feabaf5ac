#pragma once
// Where claimed goal rewards are paid: the player's purse (Currency) offers these two.

namespace progress {

class RewardPurse {
public:
    virtual ~RewardPurse() = default;
    virtual void AddGold(int gold) = 0;
    virtual void AddGem(int gem) = 0;
};

}  // namespace progress
