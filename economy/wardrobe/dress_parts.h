#pragma once
// How the battle archers put on what is worn: every body part gets the clothes, head and bow
// skin of the worn numbers, on those of the three skin parts it carries.

#include "economy/worn_skins.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"

#include <vector>

namespace economy {

void dressBodyParts(const std::vector<platform::Ref<platform::GameObject>>& parts, const WornSkins& worn);

}  // namespace economy
