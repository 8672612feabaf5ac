#pragma once
// The campaign archer's walk: while he is walking his body moves at his walking speed in the
// direction he faces; otherwise it stands still.

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/link.h"

namespace platform {
class Rigidbody2D;
}

namespace campaign {

class CPlayerController;

class CplayerMove : public platform::Component {
public:
    CplayerMove() : platform::Component(platform::Tick::Update) {}

    float moveSpeed = 0.0f;
    int facingDirection = 1;
    platform::Ref<platform::Rigidbody2D> rb;
    platform::Link<CPlayerController> playerController;

    void start() override;
    void update() override;
};

}  // namespace campaign
