#pragma once
// The run's shipped pieces, gathered: the infinity archer (content/infinity_archer) with his
// arrows, dressed and on the run's bars, his information card filled; the run's screens
// (content/infinity_ui), their boss entrance holding his touch area; the four bosses'
// templates (content/bosses) under their tags; and what the self-playing player reads of them
// (screens_seen.h).

#include "content/infinity/infinity_scene.h"

#include <optional>
#include <string>

namespace content {

// None, with the bad file's message in `error`, when a piece's data cannot be read.
std::optional<InfinityRunPieces> shippedInfinityPieces(std::string& error);

}  // namespace content
