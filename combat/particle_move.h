#pragma once
// Turns a trail particle along the flight of the body it is attached to.

#include "platform/core/component.h"

namespace combat {

class ParticleMove : public platform::Component {
public:
    ParticleMove() : platform::Component(platform::Tick::Update) {}
    void update() override;
};

}  // namespace combat
