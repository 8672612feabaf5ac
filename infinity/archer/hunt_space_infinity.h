#pragma once
// The infinity battlefield's touch area: it keeps itself over the view, a press that no
// on-screen control covers starts the archer's aim and its release asks for the shot. While
// he walks or a boss makes his entrance, touches do nothing; a release after dizziness broke
// the aim fires nothing. Presses on the area's own collider set the same flags.

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/link.h"
#include "platform/core/math.h"

namespace infinity {

class PlayerInfinityController;

class HuntSpaceInfinity : public platform::Component {
public:
    HuntSpaceInfinity() : platform::Component(platform::Tick::Update) {}

    // The view's position holder; the main camera's object when none is given.
    platform::Ref<platform::GameObject> _camera;
    platform::Link<PlayerInfinityController> playerController;

    void start() override;
    void update() override;
    void onPointerDown() override;
    void onPointerUp() override;

private:
    bool archerListens() const;
    void pressAt(platform::Vec2 screen);
    void release(bool overUi);
    void followView();
};

}  // namespace infinity
