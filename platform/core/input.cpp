/*
 * Turns injected pointer and touch events into one steady state per frame. The inject calls only
 * queue; sample clears last frame's edges, then feeds the queue through apply in order until an
 * event has to wait. A finger gets at most one press, release or cancel per sample. The pointer is
 * finger -1 in the queue but finger 0 in the touch list, where it shares the entry of a real touch
 * 0.
 */
#include "platform/core/input.h"

#include <algorithm>

namespace platform {

namespace {
constexpr int kPointerFinger = 0;
}

const Touch* Input::touchByFinger(int fingerId) const {
    for (const Touch& t : touches_) {
        if (t.fingerId == fingerId) return &t;
    }
    return nullptr;
}

bool Input::isPointerOverUi(int fingerId) const {
    if (!uiTester_) return false;
    if (fingerId >= 0) {
        const Touch* t = touchByFinger(fingerId);
        // Touch events leave pointer_ alone, so a finger without a touch is tested at the
        // pointer's last own position.
        return uiTester_->hitsUi(t ? t->position : pointer_);
    }
    return uiTester_->hitsUi(pointer_);
}

void Input::injectPointerDown(Vec2 screen) { queue(EventKind::Down, -1, screen); }
void Input::injectPointerMove(Vec2 screen) { queue(EventKind::Move, -1, screen); }
void Input::injectPointerUp(Vec2 screen) { queue(EventKind::Up, -1, screen); }
void Input::injectTouchDown(int fingerId, Vec2 screen) { queue(EventKind::Down, fingerId, screen); }
void Input::injectTouchMove(int fingerId, Vec2 screen) { queue(EventKind::Move, fingerId, screen); }
void Input::injectTouchUp(int fingerId, Vec2 screen) { queue(EventKind::Up, fingerId, screen); }
void Input::injectTouchCancel(int fingerId) { queue(EventKind::Cancel, fingerId, {}); }

void Input::injectCancelAll() {
    for (const Touch& t : touches_) queue(EventKind::Cancel, t.fingerId, {});
    // The button needs its own Up: the cancel queued for finger 0 is not a pointer event and
    // leaves held_ set.
    if (held_) queue(EventKind::Up, -1, pointer_);
}

bool Input::fingerChangedThisFrame(int fingerId) const {
    return std::find(changedThisFrame_.begin(), changedThisFrame_.end(), fingerId) != changedThisFrame_.end();
}

void Input::sample() {
    // Touches that ended last frame are gone; the rest stand still until moved.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    pressedThisFrame_ = false;
    releasedThisFrame_ = false;
    changedThisFrame_.clear();

    // Events carried from last frame come first, then the new ones. A press and a
    // release of the same finger in one frame are spread over two frames so that
    // nobody misses either edge.
    carried_.swap(pending_);
    // Down, Up, Down of one finger queued together take three samples: the first applies the Down,
    // stops at the Up and puts the last two back. Events of other fingers behind the stop wait
    // too, which keeps the queue in order.
    std::size_t i = 0;
    for (; i < carried_.size(); ++i) {
        if (!apply(carried_[i])) break;
    }
    pending_.insert(pending_.end(), carried_.begin() + static_cast<std::ptrdiff_t>(i), carried_.end());
    carried_.clear();
}

bool Input::apply(const Event& event) {
    const bool isPointer = event.fingerId < 0;
    const int finger = isPointer ? kPointerFinger : event.fingerId;
    // Moves are no edges, so a finger can have many in one frame, even after its press.
    const bool edge = event.kind != EventKind::Move;
    if (edge && fingerChangedThisFrame(finger)) return false;

    auto found = std::find_if(touches_.begin(), touches_.end(), [finger](const Touch& t) { return t.fingerId == finger; });
    switch (event.kind) {
        case EventKind::Down:
            if (found == touches_.end()) {
                touches_.push_back({finger, event.position, {}, TouchPhase::Began});
            } else {
                // A Down for a finger already listed restarts its touch in place, so touches_
                // keeps one entry per finger id.
                found->phase = TouchPhase::Began;
                found->position = event.position;
            }
            if (isPointer) {
                held_ = true;
                pressedThisFrame_ = true;
            }
            break;
        case EventKind::Move:
            if (found != touches_.end()) {
                // Deltas add up over the frame: moves from x = 10 to 14 and then to 20 give 4 + 6
                // = 10.
                found->deltaPosition += event.position - found->position;
                found->position = event.position;
                // A touch that began this frame stays Began while it moves, or readers would miss
                // the press.
                if (found->phase == TouchPhase::Stationary) found->phase = TouchPhase::Moved;
            }
            break;
        case EventKind::Up:
        case EventKind::Cancel:
            if (found != touches_.end()) {
                // A cancel is queued with an empty position, so the touch keeps its last real one.
                if (event.kind == EventKind::Up) found->position = event.position;
                found->phase = event.kind == EventKind::Up ? TouchPhase::Ended : TouchPhase::Canceled;
            }
            // An Up without a held button produces no release edge.
            if (isPointer && held_) {
                held_ = false;
                releasedThisFrame_ = true;
            }
            break;
    }
    if (isPointer && event.kind != EventKind::Cancel) pointer_ = event.position;
    if (edge) changedThisFrame_.push_back(finger);
    return true;
}

}  // namespace platform
