#pragma once
// The spinning blade inside a thrown axe; it stops turning once the axe has struck.

#include "platform/core/component.h"

namespace combat {

class AxeChild : public platform::Component {
public:
    AxeChild() : platform::Component(platform::Tick::Update) {}

    float speedRotate = 2.0f;
    bool IsHit = false;

    void update() override;
};

}  // namespace combat
