#pragma once
// Touch and pointer input for the current frame. Backends, tests and tools feed
// events through the inject* calls; the engine applies them once per frame
// (sample), so every component sees the same state during a frame.
// Screen positions are in the game's reference pixels, origin bottom-left, y up.

#include "platform/core/math.h"

#include <vector>

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

// Answers whether a screen point lies on an interactive user-interface element.
class UiHitTester {
public:
    virtual ~UiHitTester() = default;
    virtual bool hitsUi(Vec2 screenPosition) const = 0;
};

class Input {
public:
    // --- what game code reads -----------------------------------------------
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& touch(int index) const { return touches_[static_cast<std::size_t>(index)]; }
    const Touch* touchByFinger(int fingerId) const;

    // The primary button (button 0): held, went down this frame, went up this frame.
    bool mouseButton(int button = 0) const { return button == 0 && held_; }
    bool mouseButtonDown(int button = 0) const { return button == 0 && pressedThisFrame_; }
    bool mouseButtonUp(int button = 0) const { return button == 0 && releasedThisFrame_; }
    Vec2 mousePosition() const { return pointer_; }

    // Is the pointer (or the given finger's touch) over a user-interface element?
    bool isPointerOverUi(int fingerId = -1) const;
    void setUiHitTester(const UiHitTester* tester) { uiTester_ = tester; }

    // --- injection: backends, tests and tools -------------------------------
    // The pointer acts as one finger (id 0) as well as the primary button.
    void injectPointerDown(Vec2 screen);
    void injectPointerMove(Vec2 screen);
    void injectPointerUp(Vec2 screen);
    void injectTouchDown(int fingerId, Vec2 screen);
    void injectTouchMove(int fingerId, Vec2 screen);
    void injectTouchUp(int fingerId, Vec2 screen);
    void injectTouchCancel(int fingerId);
    // Drops every held touch and the button (the app lost focus).
    void injectCancelAll();

    // --- engine -----------------------------------------------------------------
    // Applies the queued events to this frame's state.
    void sample();

private:
    enum class EventKind { Down, Move, Up, Cancel };
    struct Event {
        EventKind kind;
        int fingerId;  // -1: the pointer (mouse)
        Vec2 position;
    };
    void queue(EventKind kind, int fingerId, Vec2 position) { pending_.push_back({kind, fingerId, position}); }
    // Applies one event; false when it must wait for the next frame.
    bool apply(const Event& event);
    bool fingerChangedThisFrame(int fingerId) const;

    std::vector<Touch> touches_;
    std::vector<Event> pending_;
    std::vector<Event> carried_;
    std::vector<int> changedThisFrame_;
    Vec2 pointer_;
    bool held_ = false;
    bool pressedThisFrame_ = false;
    bool releasedThisFrame_ = false;
    const UiHitTester* uiTester_ = nullptr;
};

}  // namespace platform
