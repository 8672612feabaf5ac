#pragma once
// How the simulated advertising service behaves: how often a load is filled, how long
// a load takes and how long each kind of advertisement runs. Real seconds throughout.

namespace platform {

struct SimulatedAdSettings {
    // Loads of one unit that are filled: 1 every one (always), 0 none (never), N every
    // Nth (the others fail with "no fill"), counted per unit identifier.
    int fillEvery = 1;
    double loadDelaySeconds = 1.0;
    // An interstitial can be closed once this has run; a rewarded one pays after this.
    double interstitialSeconds = 5.0;
    double rewardedSeconds = 15.0;
    // Banner strip height in the screen's reference pixels (a 50 dp smart banner on a
    // landscape phone 360 dp high).
    float bannerHeight = 100.0f;
};

}  // namespace platform
