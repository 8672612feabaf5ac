#pragma once
// A push button: its click listeners run when a press that began on it is
// released over it (not when the finger slides off first, nor when the press
// turned into a scroll), and only while it is interactable. Every click goes
// through the UI system's click hook first (the game's click sound).

#include "platform/ui/listeners.h"
#include "platform/ui/selectable.h"

namespace platform::ui {

class Button : public Selectable {
public:
    Button() = default;

    Listeners<>& onClick() { return onClick_; }
    // Off for a button whose listeners make their own click sound.
    bool usesClickHook() const { return usesClickHook_; }
    void setUsesClickHook(bool on) { usesClickHook_ = on; }

    // Clicks the button as the player would (autoplay, keyboard shortcuts):
    // nothing happens unless it is active and interactable.
    void press();

    void click(const PointerEvent& event) override;

private:
    Listeners<> onClick_;
    bool usesClickHook_ = true;
};

}  // namespace platform::ui
