#pragma once
// The run's scenery: two panels that leapfrog ahead of the advancing archer, the one behind
// jumping offsetX to the right each time the stop-point count reaches a multiple of 4.

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/core/link.h"

#include <array>

namespace infinity {

class sceneInfinityManager;

class BackGroundController : public platform::Component {
public:
    BackGroundController() : platform::Component(platform::Tick::Update) {}

    std::array<platform::Ref<platform::GameObject>, 2> arrBackground;  // designer value
    bool IsEvenFirst = true;                                           // the panel at index 0 jumps next
    bool wasSetBackground = false;                                     // the jump of the current stop point was made
    bool IsTimeSetBackGround = false;                                  // a jump is due (nothing reads it)
    float offsetX = 0.0f;                                              // designer value
    platform::Link<sceneInfinityManager> sceneIfManager;

    void start() override;
    void update() override;
};

}  // namespace infinity
