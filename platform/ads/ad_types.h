#pragma once
// Small value types shared by the advertising service and its advertisements.

#include <string>

namespace platform {

// What a load asks for. The game only ever sends the empty default request.
struct AdRequest {};

struct AdError {
    int code = 0;
    std::string message;
};

// What a rewarded advertisement says it pays; the game pays its own rewards instead.
struct AdReward {
    std::string type;
    double amount = 0.0;
};

// Smart banner: the full width of the screen, the height chosen by the service.
enum class AdSize { SmartBanner };
enum class AdPosition { Bottom, Top };

enum class AdFormat { Banner, Interstitial, Rewarded };

}  // namespace platform
