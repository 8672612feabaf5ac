#pragma once
// The battlefield's touch area: a press anywhere that no on-screen control covers starts the
// archer's aim, its release asks for the shot. Presses while he walks or after his death do
// nothing. Touches and presses on the area's own collider set the same flags; a release
// counts only for a press that started an aim.

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/link.h"
#include "platform/core/math.h"

namespace campaign {

class CPlayerController;

class HuntSpace : public platform::Component {
public:
    HuntSpace() : platform::Component(platform::Tick::Update) {}

    platform::Link<CPlayerController> playerController;

    void start() override;
    void update() override;
    void onPointerDown() override;
    void onPointerUp() override;

private:
    bool archerCanAim() const;
    bool aimHeld() const;
    void pressAt(platform::Vec2 screen);
    void release();
};

}  // namespace campaign
