#pragma once
// Where an enemy shows its hit particle per body zone, and the particle templates it uses
// for a hit and for burning out.

#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/handle.h"

namespace combat {

class Particles : public platform::Component {
public:
    Particles() : platform::Component(platform::Tick::None) {}

    platform::Ref<platform::GameObject> headParticle;
    platform::Ref<platform::GameObject> bodyParticle;
    platform::Ref<platform::GameObject> legsParticle;
    platform::Template particleHealthEnemy;
    platform::Template particleDieByFire;
};

}  // namespace combat
