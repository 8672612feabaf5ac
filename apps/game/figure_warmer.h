#pragma once
// Reads every figure file of the game into the engine's figure library while the game starts,
// so that no frame of a scene's build, nor a pool filling its rings, waits for a figure file.

#include "platform/anim/skeleton_data.h"
#include "platform/core/engine.h"

#include <cstddef>
#include <map>
#include <memory>
#include <string>

namespace game {

using FiguresRead = std::map<std::string, std::shared_ptr<const platform::SkeletonData>>;

// Figures the start-up check has read already are taken as they are, the others read.
// Returns how many figures the library holds afterwards (a bad file is logged by the library
// and left out; the scene that needs it reports it as before).
std::size_t readAllFigures(platform::Engine& engine, const FiguresRead& alreadyRead = {});

}  // namespace game
