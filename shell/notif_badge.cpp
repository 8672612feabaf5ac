/*
 * Asks a rule at a fixed real-time interval and switches the badge object to match.
 */
#include "shell/notif_badge.h"

#include "platform/core/engine.h"

namespace shell {

void NotifBadge::start() { Refresh(); }

void NotifBadge::update() {
    if (engine().time().realtimeSinceStartup < nextAt_) return;
    Refresh();
}

void NotifBadge::Refresh() {
    nextAt_ = engine().time().realtimeSinceStartup + pollSeconds;
    platform::GameObject* badge = imgNotif.get();
    if (!badge) return;
    // An unset rule counts as no; calling an empty std::function would throw.
    const bool wanted = rule && rule();
    if (badge->activeSelf() != wanted) badge->setActive(wanted);
}

}  // namespace shell
