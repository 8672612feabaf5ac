#pragma once
// The pictures of the infinity run's screens: one per ability ("skill-0" .. "skill-16"),
// the music and sound switches on and off, the lose screen's wave markers, and one sector of
// the ability wheel. Like the item icons, each is drawn in a box of one unit.

#include "platform/core/color.h"
#include "platform/render/vector_shape.h"

#include <string_view>

namespace content {

// The ability of number `number`; an unknown number gets a plain badge.
platform::VectorShape skillPicture(int number);
// A catalogue icon name: the abilities' "skill-N", else the item icons.
platform::VectorShape infinityIconPicture(std::string_view icon);

platform::VectorShape musicPicture(bool on);
platform::VectorShape soundPicture(bool on);
platform::VectorShape waveMarkerPicture(bool reached);

// The wheel's sector that spans `sweep` degrees from `start` (counter-clockwise from the
// right), in a box of one unit that holds the whole wheel.
platform::VectorShape wheelSectorPicture(float start, float sweep, platform::Color colour);
// The pointer over the wheel's top.
platform::VectorShape wheelPointerPicture();

}  // namespace content
