#pragma once
// The campaign map's land, drawn by code: each region's ground (forest, hills, desert,
// mountains, the castle lands) with its landmarks scattered off the road, the winding road
// through every level, and the king's castle at its end. The same layout always gives the
// same picture.

#include "content/level_map/level_map_layout.h"
#include "content/level_map/map_painting.h"

namespace content {

void paintLevelMap(MapPainting& painting, const LevelMapLayout& layout);

}  // namespace content
