#pragma once
// How the run's screens turn a catalogue icon name ("skill-4", the gold icon) into a picture:
// the scene's builder hands in its picture table; without one a screen shows no picture.

#include "platform/render/vector_shape.h"

#include <functional>
#include <string_view>

namespace infinity {

using IconPictures = std::function<platform::VectorShape(std::string_view icon)>;

}  // namespace infinity
