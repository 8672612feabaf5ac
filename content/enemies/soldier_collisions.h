#pragma once
// Who passes through whom on a battlefield with soldiers: missiles do not strike their own
// side, soldiers do not shove each other or the archer, and the soldiers' hit zones never pair
// with each other's (nothing listens to a zone meeting a zone, and a crowd of soldiers would
// otherwise make the physics step track every overlapping pair of them).

#include "content/enemies/soldier_tuning.h"

namespace platform {
class PhysicsWorld;
}

namespace content {

void setSoldierCollisions(platform::PhysicsWorld& physics, const BattlefieldTuning& field);

}  // namespace content
