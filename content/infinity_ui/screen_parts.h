#pragma once
// The parts of the infinity run's screens, each built by its own function over the screen's
// canvas and wired to the screen controller.

#include "content/infinity_ui/screens_settings.h"
#include "content/ui/theme.h"
#include "content/ui/ui_kit.h"
#include "platform/core/game_object.h"

#include <memory>

namespace infinity {
class InfinityUI;
}

namespace content {

struct ScreenBuild {
    std::shared_ptr<const Theme> theme;
    const UiKit& kit;
    const InfinityScreensSettings& s;
    infinity::InfinityUI& ui;
    platform::GameObject& canvas;
};

// The panels sit in the middle of what the banner leaves free.
platform::Vec2 panelOffset(const ScreenBuild& b);

// On the battle: the stat line, the pause, information and switch buttons, the boss bars,
// the entrance bars and the low-health flash.
void addBattleOverlays(const ScreenBuild& b);
void addOfferPanel(const ScreenBuild& b);
void addWheelPanel(const ScreenBuild& b);
void addPausePanel(const ScreenBuild& b);
platform::GameObject& addInforPlayerPanel(const ScreenBuild& b);
void addLosePanel(const ScreenBuild& b);
void addRebornPanel(const ScreenBuild& b);
void addFinishPanel(const ScreenBuild& b);

}  // namespace content
