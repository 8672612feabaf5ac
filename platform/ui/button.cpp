/*
 * Sends pointer clicks and scripted presses through the same checks; the listeners run even when
 * there is no UI system to play the hook.
 */
#include "platform/ui/button.h"

#include "platform/core/engine.h"
#include "platform/ui/ui_system.h"

namespace platform::ui {

void Button::press() {
    if (!isActiveAndEnabled() || !isInteractable()) return;
    if (const UiSystem* system = usesClickHook_ ? UiSystem::of(engine()) : nullptr) system->playClickHook(*this);
    onClick_.invoke();
}

void Button::click(const PointerEvent&) { press(); }

}  // namespace platform::ui
