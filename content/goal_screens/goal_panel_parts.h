#pragma once
// Pieces the goal screens share: the screen's layout and designer values as read from assets/,
// the tab-like button tint, the badge dot, the close button and the progress bar.

#include "content/goal_screens/goal_screens_layout.h"
#include "content/ui/ui_kit.h"
#include "platform/core/game_object.h"
#include "platform/ui/widgets.h"

#include <functional>
#include <string>

namespace content {

// The layout from assets/ui/goal_screens.json, read once per build; the error when it is bad.
GoalScreensLayoutLoad goalScreensLayout();

// A red dot with "!" at the top right corner of `parent`, hidden.
platform::GameObject& addBadge(const UiKit& kit, platform::GameObject& parent, float size, platform::Color colour);

// The round "X" at the card's top right corner; runs `onClose`, or hides `screen` without one.
platform::ui::Button& addCloseButton(const UiKit& kit, platform::GameObject& card, platform::GameObject& screen,
                                     float size, std::function<void()> onClose);

// A bar's back at `place` with its fill ("Fill", filled across) and a text over it ("Text").
struct ProgressBar {
    platform::ui::Image* fill = nullptr;
    platform::ui::Label* text = nullptr;
};
ProgressBar addProgressBar(const UiKit& kit, platform::GameObject& parent, const platform::ui::Place& place,
                           platform::Color back, platform::Color fill);

// The screen to show when the layout file could not be read: the reason and the close button.
platform::GameObject& buildBrokenScreen(const UiKit& kit, platform::GameObject& canvas, const std::string& name,
                                        const std::string& reason, std::function<void()> onClose);

}  // namespace content
