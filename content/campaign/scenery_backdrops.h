#pragma once
// The silhouettes of a level's distance, drawn by code from a setting's numbers: rolling
// hills, dunes, jagged mountains with their snow, or castle walls with merlons and towers,
// each from `left` to `right` along the level and standing on the ground line (a little below
// it, so no seam shows) or, where something in front hides the rest, stopping at `bottom`.

#include "content/campaign/scenery_look.h"
#include "platform/render/vector_shape.h"

#include <vector>

namespace content {

// How far under the ground line a silhouette reaches when nothing stands in front of it.
inline constexpr float kBackdropSink = 1.0f;

// The lowest a silhouette's top edge ever comes, over the whole level: a layer behind it may
// stop under this and never show its lower edge.
float backdropLowest(const BackdropLook& look, float groundTop);

// `bottom` is where the silhouettes stop below (groundTop - kBackdropSink at the lowest); it
// must lie under backdropLowest. Each gradient shades what is drawn as it would down to the
// full depth.
std::vector<platform::VectorShape> backdropShapes(const BackdropLook& look, float left, float right, float groundTop,
                                                  float bottom);

}  // namespace content
