#pragma once
// The shapes of each kind of prop that stands along a level's road, drawn by code in the
// prop's own space: its foot at the origin on the ground line, one unit of scale about a
// soldier's height, in the setting's colours.

#include "content/campaign/scenery_look.h"
#include "platform/render/vector_shape.h"

#include <string>
#include <vector>

namespace content {

// Mirrored: turned about its upright, for props that are not the same both ways.
std::vector<platform::VectorShape> propShapes(const PropLook& look, float scale, bool mirrored);

// The scene object's name of a prop of the kind: "Tree", "Cactus".
std::string propObjectName(PropKind kind);

}  // namespace content
