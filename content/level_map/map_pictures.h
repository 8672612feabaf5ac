#pragma once
// The small pictures of the campaign map's level buttons and the details panel, in a box of
// one unit centred on the origin like the item icons: the lock of a closed level, the
// medallion of an open one, the ring and the pointer of the current level, the star of a
// collected level and the tick on a collected reward.

#include "platform/core/color.h"
#include "platform/render/vector_shape.h"

namespace content {

platform::VectorShape lockShacklePicture();
platform::VectorShape lockBodyPicture();
platform::VectorShape medallionPicture(platform::Color light, platform::Color dark);
platform::VectorShape focusRingPicture(platform::Color colour);
platform::VectorShape pointerPicture(platform::Color colour);

}  // namespace content
