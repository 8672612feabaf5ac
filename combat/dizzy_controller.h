#pragma once
// The archer's dizziness after a rock strikes him: a particle over his head for a while.
// The infinity archer also cancels his aim while dizzy.

#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/handle.h"

namespace combat {

class DizzyController : public platform::Component {
public:
    DizzyController() : platform::Component(platform::Tick::Update) {}

    bool IsDizzy = false;
    float timeDizzySet = 0.0f;
    float timeDizzy = 0.0f;
    platform::Template dizzyPlayer;
    platform::Ref<platform::GameObject> dizzyTF;
    bool wasCreateDizzy = false;

    void update() override;
};

}  // namespace combat
