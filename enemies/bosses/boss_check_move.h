#pragma once
// The bosses' fight-range probe: IsOnRangeFight says, every frame, whether a collider on the
// archer's layers overlaps the circle of checkRange around checkPoint (or around the boss
// himself when no point is set).

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"

#include <cstdint>

namespace enemies {

class BossCheckMove : public platform::Component {
public:
    platform::Ref<platform::GameObject> checkPoint;
    float checkRange = 0.0f;
    std::uint32_t playerLayer = 0;
    bool IsOnRangeFight = false;

    void update() override { CheckMove(); }
    void CheckMove();
};

}  // namespace enemies
