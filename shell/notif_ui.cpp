/*
 * Registers the pop-up as the scene's instance on waking, and on closing removes it and brings the
 * preview figures back.
 */
#include "shell/notif_ui.h"

#include "platform/core/engine.h"
#include "platform/core/registry.h"

namespace shell {

NotifUI* NotifUI::Instance() { return platform::AppRegistry::get().instance<NotifUI>(); }

void NotifUI::awake() { platform::AppRegistry::get().takeOver(*this, platform::InstanceScope::Scene); }

void NotifUI::ExitNotifUI() {
    engine().destroy(gameObject());
    for (platform::GameObject* preview : {playerPreviewHead.get(), playerPreviewOutfit.get()}) {
        // Unset figures and those already showing are left alone.
        if (preview && !preview->activeSelf()) preview->setActive(true);
    }
}

}  // namespace shell
