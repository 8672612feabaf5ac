#pragma once
// A notification badge (the dot on a menu button that says something waits there): its object
// shows while its rule says so. The rule is asked when the badge wakes and then every
// `pollSeconds` of real time, so a badge keeps up with count-downs and claims while the game
// is paused, without asking every frame.

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"

#include <functional>

namespace shell {

class NotifBadge : public platform::Component {
public:
    NotifBadge() : platform::Component(platform::Tick::Update) {}

    std::function<bool()> rule;
    platform::Ref<platform::GameObject> imgNotif;  // the badge shown or hidden
    float pollSeconds = 0.25f;

    // Asks the rule now.
    void Refresh();

    void start() override;
    void update() override;

private:
    double nextAt_ = 0.0;
};

}  // namespace shell
