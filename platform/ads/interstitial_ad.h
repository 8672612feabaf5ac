#pragma once
// A full-screen advertisement shown at a natural pause of the game.

#include "platform/ads/full_screen_ad.h"

namespace platform {

class InterstitialAd : public FullScreenAd {};

}  // namespace platform
