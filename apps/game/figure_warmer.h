#pragma once
// Reads every figure file of the game into the engine's figure library while the game starts,
// so that no frame of a scene's build, nor a pool filling its rings, waits for a figure file.

#include "platform/core/engine.h"

#include <cstddef>

namespace game {

// Returns how many figures the library holds afterwards (a bad file is logged by the library
// and left out; the scene that needs it reports it as before).
std::size_t readAllFigures(platform::Engine& engine);

}  // namespace game
