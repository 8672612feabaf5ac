#pragma once
// The game executable's run: options -> storage, engine, SDL host, scene, frame loop.

#include "apps/game/game_options.h"

namespace game {

// Exit status: 0 done, 1 a failure while running (no window, a screenshot not
// written), 2 bad command line.
int runGame(const GameOptions& options);

}  // namespace game
