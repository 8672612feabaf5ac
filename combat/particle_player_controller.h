#pragma once
// The infinity archer's particle points: the dust he raises while moving and the glow
// when he heals.

#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/handle.h"

namespace combat {

class ParticlePlayerController : public platform::Component {
public:
    ParticlePlayerController() : platform::Component(platform::Tick::None) {}

    platform::Ref<platform::GameObject> head;
    platform::Ref<platform::GameObject> body;
    platform::Ref<platform::GameObject> legs;
    platform::Ref<platform::GameObject> health;
    platform::Ref<platform::GameObject> PMove;
    platform::Template particleHealth;
    platform::Template particleMove;

    void CreateParticleMove();
    void CreateParticleHealth();
};

}  // namespace combat
