#pragma once
// One poison drop of a burst cloud: harmless for its first moments, then it poisons the
// first living enemy it touches and vanishes on the ground.

#include "platform/core/component.h"

namespace combat {

class PoisonPointController : public platform::Component {
public:
    PoisonPointController() : platform::Component(platform::Tick::Update) {}

    float timeActivateCollider = 0.5f;
    float PointPoisonMoveSpeed = 8.0f;
    int damageGet = 0;

    void start() override;
    void update() override;
    void onCollisionEnter(const platform::Collision2D& collision) override;
};

}  // namespace combat
