/*
 * Fills and closes a one-button notice; awake registers each notice with the registry, through
 * which Instance finds it.
 */
#include "shell/notif_faled.h"

#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/ui/label.h"

namespace shell {

NotifFaled* NotifFaled::Instance() { return platform::AppRegistry::get().instance<NotifFaled>(); }

void NotifFaled::awake() { platform::AppRegistry::get().takeOver(*this, platform::InstanceScope::Scene); }

void NotifFaled::UpdateUI(const std::string& tittle, const std::string& content, const std::string& txtbutton) {
    // Each label is optional, so a notice lacking one still gets its other texts.
    if (txtTittle) txtTittle->setText(tittle);
    if (txtContent) txtContent->setText(content);
    if (txtButton) txtButton->setText(txtbutton);
}

void NotifFaled::ExitNotif() { engine().destroy(gameObject()); }

}  // namespace shell
