#pragma once
// The archer figure of the menus: the battle archer's figure standing on a point at a given
// height, idling, dressed by its PlayerUIController in what ItemsManager says is worn when its
// scene starts (and again at every Setup). It has no body, aim or touch of its own.

#include "economy/wardrobe/player_ui_controller.h"
#include "platform/anim/skeleton_data.h"
#include "platform/core/engine.h"
#include "platform/core/math.h"

#include <memory>
#include <string>

namespace content {

// Builds the figure as a root object named `name` with its feet at `feetPosition`, scaled so
// that it stands `height` world units tall. A figure file that does not load leaves a
// controller with no parts (and a logged error): the menu goes on without the figure.
// How tall a figure stands in its own units in the setup pose: from its feet (the origin) to
// the top of its drawing.
float figureStandingHeight(const std::shared_ptr<const platform::SkeletonData>& data);

economy::PlayerUIController& addArcherPreview(platform::Engine& engine, std::string name, platform::Vec2 feetPosition,
                                              float height);

}  // namespace content
