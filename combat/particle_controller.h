#pragma once
// A one-shot particle object that removes itself after a short while.

#include "platform/core/component.h"

namespace combat {

class ParticleController : public platform::Component {
public:
    ParticleController() : platform::Component(platform::Tick::Update) {}

    float timeDestroySet = 0.3f;
    float timeDestroy = 0.0f;

    void start() override;
    void update() override;
};

}  // namespace combat
