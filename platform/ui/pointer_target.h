#pragma once
// What a widget that reacts to the pointer implements. The UI system finds the
// topmost raycast target under a press and hands the press to the nearest
// object, from that target up, with a component that accepts presses; drags go
// to the nearest one that accepts drags (a button inside a scroll view lets the
// view scroll).

#include "platform/core/math.h"

namespace platform::ui {

// Positions in the screen's reference pixels (origin bottom-left, y up).
struct PointerEvent {
    int fingerId = 0;
    Vec2 position;
    Vec2 pressPosition;
    Vec2 delta;  // since the previous event of this finger
};

class PointerTarget {
public:
    virtual ~PointerTarget() = default;

    virtual bool acceptsPress() const { return false; }
    virtual bool acceptsDrag() const { return false; }

    // Press handler: down, whether the held pointer is over it, up, and a click
    // when it is released over the same widget without having become a drag.
    virtual void pointerDown(const PointerEvent& /*event*/) {}
    virtual void pointerInside(bool /*inside*/) {}
    virtual void pointerUp(const PointerEvent& /*event*/) {}
    virtual void click(const PointerEvent& /*event*/) {}

    // Drag handler: told of every press that may become its drag (to stop coasting),
    // then begin, each move, end.
    virtual void initializeDrag(const PointerEvent& /*event*/) {}
    virtual void beginDrag(const PointerEvent& /*event*/) {}
    virtual void drag(const PointerEvent& /*event*/) {}
    virtual void endDrag(const PointerEvent& /*event*/) {}
};

}  // namespace platform::ui
