#pragma once
// The battle archer's figure as a widget of a screen (the wardrobe's try-on figures): idling,
// dressed by its own PlayerUIController in what is worn when its scene starts, and never the
// menu's main figure. It stands on the bottom middle of its place, as tall as the place.

#include "economy/wardrobe/player_ui_controller.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/ui/place.h"

#include <string>

namespace content {

// A figure file that does not load leaves a controller with no parts (and a logged error).
economy::PlayerUIController& addScreenArcherFigure(platform::GameObject& parent, std::string name,
                                                   const platform::ui::Place& place);

}  // namespace content
