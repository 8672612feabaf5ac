#pragma once
// The short red flash of low health: shown for a moment of game time, then it hides itself.

#include "platform/core/component.h"

namespace infinity {

class LowerHPController : public platform::Component {
public:
    LowerHPController() : platform::Component(platform::Tick::Update) {}

    float timeShowLowHPSet = 0.3f;
    float timeShowLowHP = 0.0f;
    bool IsOnTimeShowLowHP = false;

    void SetUp();
    void update() override;
};

}  // namespace infinity
