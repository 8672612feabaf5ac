#pragma once
// The pictures of the catalogue's items for buttons, reward cells and shops, drawn as vector
// shapes in a box of one unit centred on the origin (an image stretches them over its
// rectangle), chosen by the icon names of the item catalogue ("arrow-fire", "part-basicbow",
// "booster-healer").

#include "platform/render/vector_shape.h"

#include <string_view>

namespace content {

// Stretches a shape's own bounds over the unit box, whatever its points' extent.
platform::VectorShape unitBox(platform::VectorShape shape);

// A picture for a catalogue icon name; an unknown name gets a plain token.
platform::VectorShape iconPicture(std::string_view icon);

// The head-shot gold coin.
platform::VectorShape coinPicture();

// A cut gem, the purse's second money.
platform::VectorShape gemPicture();

// The gold star of a collected level or a goal to claim.
platform::VectorShape starPicture();

// The tick of a collected reward or a finished goal.
platform::VectorShape tickPicture();

}  // namespace content
