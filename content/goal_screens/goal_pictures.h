#pragma once
// The pictures of the goal screens that no catalogue item has: the tick of a finished quest and
// the daily bonus's chest, in a box of one unit centred on the origin like the item icons.

#include "platform/render/vector_shape.h"

namespace content {

// The chest's body and lid as one outline; its lock is chestLockPicture(), laid over it.
platform::VectorShape chestPicture();
platform::VectorShape chestLockPicture();

}  // namespace content
