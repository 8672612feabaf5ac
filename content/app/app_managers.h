#pragma once
// The app-wide managers every scene relies on, made once when the game starts and kept
// across scene loads: the item catalogue (ItemsManager), the sound player (AudioManager),
// the advertising controller (GoogleAds) and the game manager (GameManager), in the order
// the game manager's start-up restore expects. Each scene makes its own Currency from the
// purse kept here.

#include "economy/currency.h"
#include "platform/core/engine.h"
#include "platform/core/single_instance.h"

#include <string>

namespace platform {
class SoundBank;
}

namespace content {

// The designer data that outlive the managers' construction: a new Currency starts from it.
class AppDesignerData final : public platform::SingleInstance<AppDesignerData, platform::InstanceScope::App> {
public:
    explicit AppDesignerData(economy::Purse purse);

    const economy::Purse& startPurse() const { return purse_; }

private:
    economy::Purse purse_;
};

struct AppManagersResult {
    bool ok = false;
    std::string error;  // one line per bad file when not ok
};

// Loads every designer file the managers need (from the published asset folder) and makes
// the managers. Nothing is made when any file is bad.
AppManagersResult createAppManagers(platform::Engine& engine);
// The same with the sound bank already synthesised (it is the slow part of the start-up and
// is timed on its own); the other designer files are loaded here.
AppManagersResult createAppManagers(platform::Engine& engine, const platform::SoundBank& bank);

// The scene's Currency, starting from the shipped purse (the default purse when the app
// managers were not made, as in a bare test scene).
economy::Currency& addSceneCurrency(platform::Engine& engine);

}  // namespace content
