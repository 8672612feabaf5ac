/*
 * Sends the Open and Close triggers to a panel's animator and falls back to switching the object
 * off when Close is not answered. hide() leaves the object on while the clip runs; a listener
 * added on the first animated close switches it off later.
 */
#include "platform/ui/panel_toggle.h"

#include "platform/core/handle.h"
#include "platform/ui/panel_animator.h"

namespace platform::ui {

namespace {
constexpr const char* kOpen = "Open";
constexpr const char* kClose = "Close";
}  // namespace

PanelAnimator* PanelToggle::animatorOf(const GameObject& panel) {
    if (auto* own = panel.getComponent<PanelAnimator>()) return own;
    return panel.getComponentInChildren<PanelAnimator>(true);
}

void PanelToggle::show(GameObject& panel) {
    // The object goes on first because an inactive animator refuses triggers.
    panel.setActive(true);
    if (PanelAnimator* animator = animatorOf(panel)) animator->setTrigger(kOpen);
}

void PanelToggle::hide(GameObject& panel) {
    if (!panel.activeInHierarchy()) {
        panel.setActive(false);
        return;
    }
    PanelAnimator* animator = animatorOf(panel);
    if (!animator || !animator->setTrigger(kClose)) {
        panel.setActive(false);
        return;
    }
    // The first close of this panel sets up the switch-off at the end of every later one.
    if (panel.getComponent<PanelToggle>()) return;
    // This component marks the listener as added; without it each animated hide would add another.
    panel.addComponent<PanelToggle>();
    Ref<GameObject> self(&panel);
    animator->onStateFinished().add([self](const std::string& state) {
        if (GameObject* p = self.get(); p && state == kClose) p->setActive(false);
    });
}

bool PanelToggle::isShown(const GameObject& panel) {
    if (!panel.activeInHierarchy()) return false;
    const PanelAnimator* animator = animatorOf(panel);
    return !animator || animator->currentState() != kClose;
}

}  // namespace platform::ui
