#pragma once
// Tells each frame whether a small circle under a figure touches the ground layers.

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"

#include <cstdint>

namespace combat {

class CheckGround : public platform::Component {
public:
    CheckGround() : platform::Component(platform::Tick::Update) {}

    platform::Ref<platform::GameObject> checkPoint;
    float checkRange = 0.0f;
    std::uint32_t groundLayer = 0;
    bool IsTouchGround = false;

    void update() override;
};

}  // namespace combat
