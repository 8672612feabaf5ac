#pragma once
// A full-screen advertisement the player chooses to watch for a reward. The reward
// event fires once, when the advertisement has been watched to its end, and always
// before the closed event (the game replaces the advertisement when it closes, and
// a reward reported after that would be lost); closing it earlier pays nothing.

#include "platform/ads/full_screen_ad.h"

namespace platform {

class RewardedAd : public FullScreenAd {
public:
    AdEvent<const AdReward&> OnUserEarnedReward;
};

}  // namespace platform
