#pragma once
// A group of widgets that fades and switches interaction as one: its alpha
// multiplies every colour inside it, and it can stop the pointer from reaching
// (or acting on) its widgets. Animators drive the alpha for open/close fades.

#include "platform/core/component.h"

namespace platform::ui {

class Panel : public Component {
public:
    Panel() : Component(Tick::None) {}

    float alpha() const { return alpha_; }
    void setAlpha(float a) { alpha_ = a < 0.0f ? 0.0f : (a > 1.0f ? 1.0f : a); }
    // Off: the buttons inside ignore presses (they still catch the pointer).
    bool interactable() const { return interactable_; }
    void setInteractable(bool on) { interactable_ = on; }
    // Off: the pointer passes through everything inside.
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void setBlocksRaycasts(bool on) { blocksRaycasts_ = on; }

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

}  // namespace platform::ui
