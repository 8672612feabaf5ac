#pragma once
// The wardrobe's item pictures: a hat for each head item and a tunic for each clothes item,
// drawn as vector shapes in the unit box, each entry a shade of the list's colour.

#include "platform/core/color.h"
#include "platform/render/vector_shape.h"

#include <cstddef>

namespace content {

platform::VectorShape headItemPicture(std::size_t index, platform::Color colour);
platform::VectorShape clothesPicture(std::size_t index, platform::Color colour);

// The wardrobe's button on the home view: a red hat.
platform::VectorShape wardrobePicture();

}  // namespace content
