#pragma once
// The bow screen's own pictures, in a box of one unit centred on the origin: the bows of the
// catalogue (icon names "bow-basicbow" ... "bow-triplebow", each in its own wood) and the
// padlock of a bow not owned. Any other icon name is the shared item picture.

#include "platform/render/vector_shape.h"

#include <string_view>

namespace content {

platform::VectorShape bowScreenPicture(std::string_view icon);
platform::VectorShape padlockPicture();
// The string between the tips of every bow picture, drawn over it in the same box.
platform::VectorShape bowStringPicture();

}  // namespace content
