#pragma once
// The melee blow of the sword and spear soldiers: the first archer collider inside the strike
// circle takes the attack damage, at most once per attack cycle. The blow lands on the archer's
// combat component (CPlayerCombat in campaign, the infinity archer's in infinity) found on the
// struck collider's object or its parents.

#include "platform/core/game_object.h"
#include "platform/core/handle.h"

#include <cstdint>

namespace combat {
class EnemyCombat;
}

namespace enemies {

// Which archer a blow or missile is meant for.
enum class Foe { Infinity, Campaign };

struct StrikeReach {
    platform::GameObject* centre = nullptr;  // the strike circle's centre (the soldier's own when null)
    float radius = 0.0f;
    std::uint32_t layers = 0;  // the archer's collider layers
};

// Returns whether the blow landed now.
bool strikeArcher(combat::EnemyCombat& soldier, const StrikeReach& reach, Foe foe);

}  // namespace enemies
