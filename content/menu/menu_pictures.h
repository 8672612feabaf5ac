#pragma once
// The pictures of the main menu's buttons, drawn as vector shapes in a box of one unit centred
// on the origin (an image stretches them over its rectangle): the settings gear, the quests'
// star, the free rewards' gift, and the four switch sprites of the settings panel.

#include "platform/render/vector_shape.h"

#include <vector>

namespace content {

platform::VectorShape gearPicture();
platform::VectorShape giftPicture();
// Music on, music off, sound on, sound off: a solid picture when on, its hollow outline when off.
std::vector<platform::VectorShape> switchSprites();

}  // namespace content
