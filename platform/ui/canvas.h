#pragma once
// The root of a screen-space UI: the screen's rectangle in canvas units (the
// reference resolution, scaled by the match rule and stretched to the screen's
// shape), painted over the world. Widgets anchored to its edges follow the
// screen's edges, whatever its shape. Canvases paint in rising sorting order
// (creation order among equals) and the topmost one gets the pointer first.

#include "platform/core/component.h"
#include "platform/render/draw_list.h"

#include <functional>

namespace platform::ui {

class Graphic;
class RectTransform;
struct GraphicContext;

class Canvas : public Component {
public:
    Canvas() : Component(Tick::None) {}

    Vec2 referenceResolution() const { return referenceResolution_; }
    void setReferenceResolution(Vec2 r) { referenceResolution_ = r; }
    // 0 keeps the reference width on screen, 1 the reference height, between blends them.
    float matchWidthOrHeight() const { return match_; }
    void setMatchWidthOrHeight(float m) { match_ = m < 0.0f ? 0.0f : (m > 1.0f ? 1.0f : m); }
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }

    // Screen reference pixels per canvas unit, and the canvas size in canvas units.
    float scaleFactor() const;
    Vec2 size() const;

    RectTransform& rectTransform() const;

    // The topmost graphic that catches the pointer at a screen point, or null.
    Graphic* raycast(Vec2 screen) const;
    // Paints the canvas into the list's screen-space pass.
    void draw(DrawList& list) const;

    // Every active graphic in paint order with where it is; `clip` is the
    // canvas-unit clip rectangle when `clipped`, `blocks` says whether the
    // pointer may hit it.
    struct Visit {
        Graphic& graphic;
        const GraphicContext& context;
        bool clipped;
        const Rect& clip;
        bool blocks;
    };
    void forEachGraphic(const std::function<void(const Visit&)>& visitor) const;

    void awake() override;
    void onEnable() override;
    void onDisable() override;

    // Set by the UI system; ties between equal sorting orders.
    std::uint32_t registrationNumber() const { return registration_; }
    void setRegistrationNumber(std::uint32_t n) { registration_ = n; }

private:
    Vec2 referenceResolution_{1280.0f, 720.0f};
    float match_ = 0.5f;
    int sortingOrder_ = 0;
    std::uint32_t registration_ = 0;
};

}  // namespace platform::ui
