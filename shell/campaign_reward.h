#pragma once
// What a campaign level pays the first time it is won, and whether that has happened.

#include <cstdint>

namespace shell {

struct CapaignReward {
    bool WasGetReward = false;  // won and its first-win reward taken; saved
    float goldReward = 0.0f;
    std::int32_t weaponPartIdReward = 0;  // index into arrWeaponParts (and the bow of that index)
    std::int32_t arrowIdReward = 1;       // index into arrArrows
    std::int32_t countArrowReward = 0;
};

inline constexpr int kCampaignLevelCount = 25;

}  // namespace shell
