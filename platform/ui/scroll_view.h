#pragma once
// A scroll view: a content rectangle larger than its viewport, dragged by the
// finger, coasting on after release (inertia), pulled back elastically past the
// ends, and kept in step with optional scroll bars. It runs on the unscaled
// clock, so lists scroll in a paused game too.

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/render/rect.h"
#include "platform/ui/listeners.h"
#include "platform/ui/pointer_target.h"

namespace platform::ui {

class RectTransform;
class Scrollbar;

enum class MovementType : std::uint8_t { Unrestricted, Elastic, Clamped };

class ScrollView : public Component, public PointerTarget {
public:
    ScrollView() : Component(Tick::Update) {}
    ~ScrollView() override;

    // The content must be a child of the viewport (the view itself by default).
    void setContent(RectTransform* content);
    RectTransform* content() const { return content_.get(); }
    void setViewport(RectTransform* viewport);
    RectTransform* viewport() const;

    bool horizontal() const { return horizontal_; }
    bool vertical() const { return vertical_; }
    void setAxes(bool horizontal, bool vertical) {
        horizontal_ = horizontal;
        vertical_ = vertical;
    }
    MovementType movementType() const { return movement_; }
    void setMovementType(MovementType m) { movement_ = m; }
    // Seconds the elastic pull-back takes, roughly.
    float elasticity() const { return elasticity_; }
    void setElasticity(float seconds) { elasticity_ = seconds > 0.0f ? seconds : 0.0f; }
    bool inertia() const { return inertia_; }
    void setInertia(bool on) { inertia_ = on; }
    // Fraction of the speed left after one second of coasting.
    float decelerationRate() const { return deceleration_; }
    void setDecelerationRate(float rate) { deceleration_ = clamp01(rate); }
    // Game time instead of the unscaled clock.
    void setUsesGameTime(bool on) { gameTime_ = on; }

    void setHorizontalScrollbar(Scrollbar* bar);
    void setVerticalScrollbar(Scrollbar* bar);

    // 0..1 per axis: 0 shows the left (bottom) end, 1 the right (top) end.
    Vec2 normalizedPosition() const;
    void setNormalizedPosition(Vec2 position);
    void setHorizontalNormalizedPosition(float x);
    void setVerticalNormalizedPosition(float y);

    // Layout units per second of the content.
    Vec2 velocity() const { return velocity_; }
    void setVelocity(Vec2 v) { velocity_ = v; }
    void stopMovement() { velocity_ = {}; }
    bool isDragging() const { return dragging_; }

    // The viewport and the content in the viewport's layout units.
    Rect viewBounds() const;
    Rect contentBounds() const;

    Listeners<Vec2>& onValueChanged() { return onValueChanged_; }

    bool acceptsDrag() const override { return true; }
    void initializeDrag(const PointerEvent& event) override;
    void beginDrag(const PointerEvent& event) override;
    void drag(const PointerEvent& event) override;
    void endDrag(const PointerEvent& event) override;

    // One step of the coasting and pull-back, as the frame update runs it.
    void step(float dt);
    void update() override;
    void onDisable() override;

private:
    // How far the content (moved by delta) sits past the viewport's edges.
    Vec2 offsetFor(Vec2 delta) const;
    void setContentPosition(Vec2 position);
    void syncScrollbars();
    void detachScrollbar(Ref<Scrollbar>& bar, std::uint32_t& listener);
    void attachScrollbar(Ref<Scrollbar>& bar, std::uint32_t& listener, Scrollbar* next, bool horizontalAxis);

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    Ref<Scrollbar> hBar_;
    Ref<Scrollbar> vBar_;
    std::uint32_t hListener_ = 0;
    std::uint32_t vListener_ = 0;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movement_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float deceleration_ = 0.135f;
    bool gameTime_ = false;

    bool dragging_ = false;
    Vec2 pointerStart_;   // screen pixels at the start of the drag
    Vec2 contentStart_;   // content's anchored position then
    Vec2 velocity_;
    Vec2 previousPosition_;
    bool hasPrevious_ = false;
    Vec2 lastNormalized_{-1.0f, -1.0f};
    bool syncing_ = false;
    Listeners<Vec2> onValueChanged_;
};

}  // namespace platform::ui
