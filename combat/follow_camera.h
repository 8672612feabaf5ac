#pragma once
// Keeps an object (a backdrop, a screen-wide effect) on the camera's x and y.

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"

namespace combat {

class FollowCamera : public platform::Component {
public:
    FollowCamera() : platform::Component(platform::Tick::Update) {}

    platform::Ref<platform::GameObject> _camera;

    void update() override;
};

}  // namespace combat
