/*
 * Derives one of three looks from the widget's own switch, the panels above it and the pointer
 * flags, and lays the matching tint on a graphic. Setters, pointer handlers and lifecycle calls
 * change their fields and then run refreshLook, which works the state out afresh, so there is no
 * stored state to keep in step.
 */
#include "platform/ui/selectable.h"

#include "platform/core/game_object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/panel.h"

namespace platform::ui {

void Selectable::setInteractable(bool on) {
    interactable_ = on;
    // Dropping the press here keeps a widget that is switched back on under a held finger from
    // showing the pressed tint.
    if (!on) pressed_ = false;
    refreshLook();
}

bool Selectable::isInteractable() const {
    if (!interactable_) return false;
    // Runs every frame for every widget: no allocation on the way up.
    for (const Transform* t = &transform(); t; t = t->parent()) {
        for (const auto& component : t->gameObject().components()) {
            const auto* panel = dynamic_cast<const Panel*>(component.get());
            // The walk starts at the widget's own object, so a panel beside it counts too. A
            // disabled panel blocks nothing.
            if (panel && panel->enabled() && !panel->interactable()) return false;
        }
    }
    return true;
}

Graphic* Selectable::targetGraphic() const {
    // The flag tells a target set to null from one never set: after setTargetGraphic(nullptr)
    // there is no tinting and no fallback to the first graphic.
    if (targetSet_) return target_.get();
    return gameObject().getComponent<Graphic>();
}

void Selectable::setTargetGraphic(Graphic* graphic) {
    // refreshLook no longer reaches the old graphic after the switch, so a pressed or disabled
    // tint would stay on it.
    if (Graphic* old = targetGraphic(); old && old != graphic) old->setTint(Color::white());
    target_ = graphic;
    targetSet_ = true;
    refreshLook();
}

void Selectable::setColors(const ColorBlock& colors) {
    colors_ = colors;
    refreshLook();
}

SelectionState Selectable::state() const {
    if (!isInteractable()) return SelectionState::Disabled;
    return isPressed() ? SelectionState::Pressed : SelectionState::Normal;
}

void Selectable::refreshLook() {
    Graphic* target = targetGraphic();
    if (!target) return;
    switch (state()) {
        case SelectionState::Normal: target->setTint(colors_.normal); break;
        case SelectionState::Pressed: target->setTint(colors_.pressed); break;
        case SelectionState::Disabled: target->setTint(colors_.disabled); break;
    }
}

void Selectable::pointerDown(const PointerEvent&) {
    if (!isInteractable()) return;
    pressed_ = true;
    inside_ = true;
    refreshLook();
}

void Selectable::pointerInside(bool inside) {
    inside_ = inside;
    refreshLook();
}

void Selectable::pointerUp(const PointerEvent&) {
    pressed_ = false;
    refreshLook();
}

void Selectable::awake() { refreshLook(); }

// An enclosing panel may switch interaction off at any time; the look follows.
void Selectable::update() { refreshLook(); }

void Selectable::onEnable() { refreshLook(); }

void Selectable::onDisable() {
    pressed_ = false;
    inside_ = false;
    refreshLook();
}

}  // namespace platform::ui
