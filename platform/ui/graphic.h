#pragma once
// Base of what a canvas paints (images, texts): a colour, whether it catches the
// pointer, and the tint a selectable widget lays over it for its current look.

#include "platform/core/color.h"
#include "platform/core/component.h"
#include "platform/render/draw_list.h"
#include "platform/ui/layout_frame.h"

namespace platform::ui {

// Where and how a graphic is painted this frame, in canvas units.
struct GraphicContext {
    Rect canvasRect;
    LayoutFrame frame;  // the graphic's own layout units to canvas units
    float alpha = 1.0f; // product of the enclosing panels' alphas
};

class Graphic : public Component {
public:
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    // Raycast targets make the pointer count as over the UI and receive presses.
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool on) { raycastTarget_ = on; }

    Color tint() const { return tint_; }
    void setTint(Color t) { tint_ = t; }
    // The colour that reaches the screen: colour times tint, faded by the panels.
    Color drawnColor(float groupAlpha) const {
        Color c = color_ * tint_;
        c.a *= groupAlpha;
        return c;
    }

    // Emits the graphic into the list, whose transform maps canvas units to the screen.
    virtual void draw(DrawList& list, const GraphicContext& context) const = 0;

protected:
    explicit Graphic(bool raycastTarget) : Component(Tick::None), raycastTarget_(raycastTarget) {}

private:
    Color color_ = Color::white();
    Color tint_ = Color::white();
    bool raycastTarget_;
};

}  // namespace platform::ui
