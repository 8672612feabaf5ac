#pragma once
// The infinity camera: eases after the advancing archer, holding still while a shake runs.

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"

namespace combat {

class CameraDrop;

class FollowPlayerInfinity : public platform::Component {
public:
    FollowPlayerInfinity() : platform::Component(platform::Tick::Update) {}

    platform::Ref<platform::GameObject> player;
    float offsetX = 0.0f;
    float offsetY = 0.0f;
    float moveSpeed = 0.0f;
    platform::Ref<CameraDrop> cameraDrop;

    void start() override;
    void update() override;
};

}  // namespace combat
