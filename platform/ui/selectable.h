#pragma once
// Base of the widgets the player presses (buttons, sliders, scroll bars): the
// interactable switch and the look of each state, laid as a tint over the
// target graphic (normal, pressed while held over it, disabled).

#include "platform/core/color.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/ui/pointer_target.h"

namespace platform::ui {

class Graphic;

struct ColorBlock {
    Color normal = Color::white();
    Color pressed{0.75f, 0.75f, 0.75f, 1.0f};
    Color disabled{0.55f, 0.55f, 0.55f, 0.6f};
};

enum class SelectionState : std::uint8_t { Normal, Pressed, Disabled };

class Selectable : public Component, public PointerTarget {
public:
    bool interactable() const { return interactable_; }
    void setInteractable(bool on);
    // Its own switch and every enclosing panel's.
    bool isInteractable() const;

    // The graphic that shows the state; the first graphic on the object by default.
    Graphic* targetGraphic() const;
    void setTargetGraphic(Graphic* graphic);
    const ColorBlock& colors() const { return colors_; }
    void setColors(const ColorBlock& colors);

    SelectionState state() const;
    // Held down by a finger that is still over it.
    bool isPressed() const { return pressed_ && inside_; }

    bool acceptsPress() const override { return true; }
    void pointerDown(const PointerEvent& event) override;
    void pointerInside(bool inside) override;
    void pointerUp(const PointerEvent& event) override;

    void awake() override;
    void update() override;
    void onEnable() override;
    void onDisable() override;

    // Writes the current state's tint to the target graphic.
    void refreshLook();

protected:
    Selectable() : Component(Tick::Update) {}

private:
    ColorBlock colors_;
    Ref<Graphic> target_;
    bool targetSet_ = false;
    bool interactable_ = true;
    bool pressed_ = false;
    bool inside_ = false;
};

}  // namespace platform::ui
