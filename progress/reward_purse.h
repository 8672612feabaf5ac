#pragma once
// Where claimed goal rewards are paid: the player's purse (Currency) offers these two, and
// publishes itself as the scene's one RewardPurse for the quest screen to pay into.

namespace progress {

class RewardPurse {
public:
    virtual ~RewardPurse() = default;
    virtual void AddGold(int gold) = 0;
    virtual void AddGem(int gem) = 0;

    // The scene's purse, or null when the scene has none.
    static RewardPurse* published();
};

}  // namespace progress
