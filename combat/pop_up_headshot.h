#pragma once
// The head-shot badge that flies up and away from a struck head.

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace platform {
class SpriteRenderer;
}

namespace combat {

class PopUpHeadshot : public platform::Component {
public:
    PopUpHeadshot() : platform::Component(platform::Tick::Update) {}

    static constexpr float DISAPPEAR_TIMER_MAX = 1.0f;

    platform::Vec3 moveVector;
    float disappearTimer = 0.0f;
    platform::Ref<platform::SpriteRenderer> spriteRenderer;

    void awake() override;
    void update() override;
};

}  // namespace combat
