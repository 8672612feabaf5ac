#pragma once
// The silhouettes of a level's distance, drawn by code from a setting's numbers: rolling
// hills, dunes, jagged mountains with their snow, or castle walls with merlons and towers,
// each from `left` to `right` along the level and standing on the ground line (a little below
// it, so no seam shows).

#include "content/campaign/scenery_look.h"
#include "platform/render/vector_shape.h"

#include <vector>

namespace content {

std::vector<platform::VectorShape> backdropShapes(const BackdropLook& look, float left, float right, float groundTop);

}  // namespace content
