#pragma once
// Opens one of the menu's screens once the menu scene stands, as if its button had been
// pressed, and then goes: how `bowfall --scene menu:settings` shows a screen for a look or a
// screenshot without a hand on the screen. It is made before the menu loads and waits for it
// across the scene change.

#include "platform/core/component.h"

#include <string>
#include <string_view>
#include <vector>

namespace content {

class MenuScreenOpener : public platform::Component {
public:
    explicit MenuScreenOpener(std::string screen)
        : platform::Component(platform::Tick::Update), screen_(std::move(screen)) {}

    // The screens it can open: "settings", "info" (the info card over the settings), "map",
    // "details" (the current level's, over the map), "quests", "rewards", "bows", "arrows" (the bow screen on its arrow tab), "wardrobe" (its head tab),
    // "wardrobe-clothes", "wardrobe-confirm" (the pop-up of the first head item for sale) and
    // "wardrobe-notice" (of the first the purse cannot pay).
    static const std::vector<std::string>& screens();
    // Why `screen` cannot be opened; empty when it can.
    static std::string problem(std::string_view screen);

    void update() override;

private:
    std::string screen_;
};

}  // namespace content
