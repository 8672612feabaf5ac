/*
 * Paints canvases from bottom to top and searches them from top to bottom for the graphic under a
 * point. Touches arrive through inputSampled: begin ties a finger to the widgets that targetsAt
 * finds, move reports drags and entering or leaving, and finish releases and may click. Finger
 * records hold Ref handles, which live resolves to a usable target or null, because a widget can
 * be disabled or go away while a finger is down.
 */
#include "platform/ui/ui_system.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"

#include <algorithm>

namespace platform::ui {

UiSystem::UiSystem(Engine& engine) : engine_(engine) {
    engine_.input().setUiHitTester(this);
    attachToRenderer();
}

UiSystem::~UiSystem() {
    engine_.input().setUiHitTester(nullptr);
    // While the engine shuts down its systems are no longer found, so a render
    // system that went first is never touched.
    if (RenderSystem* renderer = RenderSystem::of(engine_); renderer && attached_) renderer->removeScreenPainter(*this);
}

UiSystem& UiSystem::ensure(Engine& engine) {
    if (UiSystem* system = engine.findSystem<UiSystem>()) return *system;
    return engine.addSystem<UiSystem>(engine);
}

UiSystem* UiSystem::of(const Engine& engine) { return engine.findSystem<UiSystem>(); }

// Does nothing while there is no render system; inputSampled calls it again, so one added later is
// still picked up. The flag prevents a second registration.
void UiSystem::attachToRenderer() {
    if (attached_) return;
    if (RenderSystem* renderer = RenderSystem::of(engine_)) {
        renderer->addScreenPainter(*this);
        attached_ = true;
    }
}

void UiSystem::addCanvas(Canvas& canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) != canvases_.end()) return;
    // A canvas removed and added again gets a higher number and so lands above others with the
    // same sorting order. Adding one already listed changes nothing.
    canvas.setRegistrationNumber(nextRegistration_++);
    canvases_.push_back(&canvas);
    sorted_ = false;
}

// Erasing keeps the order of the rest, so sorted_ can stay as it is.
void UiSystem::removeCanvas(Canvas& canvas) { std::erase(canvases_, &canvas); }

void UiSystem::sortCanvases() const {
    // Sorting orders may change at any time, so the order is checked on every use.
    auto before = [](const Canvas* l, const Canvas* r) {
        if (l->sortingOrder() != r->sortingOrder()) return l->sortingOrder() < r->sortingOrder();
        // Equal sorting orders fall back to registration. Orders 0, 5 and 0, registered in that
        // sequence, paint as first, third, second, and raycast tries the second first.
        return l->registrationNumber() < r->registrationNumber();
    };
    if (!sorted_ || !std::is_sorted(canvases_.begin(), canvases_.end(), before)) {
        std::stable_sort(canvases_.begin(), canvases_.end(), before);
    }
    sorted_ = true;
}

const std::vector<Canvas*>& UiSystem::canvases() const {
    sortCanvases();
    return canvases_;
}

Graphic* UiSystem::raycast(Vec2 screen) const {
    sortCanvases();
    for (auto it = canvases_.rbegin(); it != canvases_.rend(); ++it) {
        if (!(*it)->isActiveAndEnabled()) continue;
        if (Graphic* hit = (*it)->raycast(screen)) return hit;
    }
    return nullptr;
}

bool UiSystem::hitsUi(Vec2 screen) const { return raycast(screen) != nullptr; }

void UiSystem::paint(DrawList& list) {
    sortCanvases();
    // A canvas may not add or remove canvases while painting; copy to be safe anyway.
    const std::vector<Canvas*> order = canvases_;
    for (Canvas* canvas : order) {
        if (canvas->isActiveAndEnabled()) canvas->draw(list);
    }
}

// Climbs from the hit graphic and looks for the press and drag targets separately, the nearest
// taking each. On a slider both are the slider; for a press widget inside a scroll view, press is
// the widget and drag is the view.
UiSystem::Targets UiSystem::targetsAt(Vec2 screen) const {
    Targets found;
    Graphic* hit = raycast(screen);
    if (!hit) return found;
    for (const Transform* t = &hit->transform(); t; t = t->parent()) {
        const GameObject& object = t->gameObject();
        for (const auto& component : object.components()) {
            Component* c = component.get();
            if (!c->isActiveAndEnabled()) continue;
            auto* target = dynamic_cast<PointerTarget*>(c);
            if (!target) continue;
            if (!found.press && target->acceptsPress()) found.press = c;
            if (!found.drag && target->acceptsDrag()) found.drag = c;
        }
        // Checked after the object's components, so a target on the canvas object itself can still
        // be found.
        if (object.getComponent<Canvas>()) break;  // events stay inside their canvas
    }
    return found;
}

namespace {

PointerTarget* live(const Ref<Component>& ref) {
    Component* c = ref.get();
    if (!c || !c->isActiveAndEnabled()) return nullptr;
    return dynamic_cast<PointerTarget*>(c);
}

}  // namespace

UiSystem::Finger* UiSystem::finger(int id) {
    for (Finger& f : fingers_) {
        if (f.id == id) return &f;
    }
    return nullptr;
}

Component* UiSystem::pressedBy(int fingerId) const {
    for (const Finger& f : fingers_) {
        if (f.id == fingerId) return f.press.get();
    }
    return nullptr;
}

PointerEvent UiSystem::eventFor(const Finger& f, Vec2 position) const {
    return PointerEvent{f.id, position, f.pressPosition, position - f.lastPosition};
}

void UiSystem::inputSampled() {
    attachToRenderer();
    const Input& input = engine_.input();
    // Fingers whose touch vanished without an end (the app lost focus) are let go.
    for (std::size_t i = 0; i < fingers_.size();) {
        if (!input.touchByFinger(fingers_[i].id)) {
            Touch gone{fingers_[i].id, fingers_[i].lastPosition, {}, TouchPhase::Canceled};
            // Copied and erased before finish runs, because its handlers may reach back into this
            // system. The index stays put, since the next record has moved into this slot.
            Finger f = fingers_[i];
            fingers_.erase(fingers_.begin() + static_cast<std::ptrdiff_t>(i));
            finish(f, gone, true);
            continue;
        }
        ++i;
    }
    // Handlers may touch the input's list; work on a copy of this frame's touches.
    std::vector<Touch> touches;
    touches.reserve(static_cast<std::size_t>(input.touchCount()));
    for (int i = 0; i < input.touchCount(); ++i) touches.push_back(input.touch(i));
    for (const Touch& touch : touches) {
        Finger* f = finger(touch.fingerId);
        switch (touch.phase) {
            case TouchPhase::Began:
                if (f) {
                    // A new touch under a known id cancels the old press first, so an id never has
                    // two records. The copy is needed because the erase destroys what f points to.
                    Finger old = *f;
                    std::erase_if(fingers_, [&](const Finger& x) { return x.id == touch.fingerId; });
                    finish(old, touch, true);
                }
                begin(touch);
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                if (f) move(*f, touch);
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                if (f) {
                    Finger done = *f;
                    std::erase_if(fingers_, [&](const Finger& x) { return x.id == touch.fingerId; });
                    finish(done, touch, touch.phase == TouchPhase::Canceled);
                }
                break;
        }
    }
}

void UiSystem::begin(const Touch& touch) {
    const Targets targets = targetsAt(touch.position);
    // With no record stored, later phases of this touch are ignored, so a finger that starts on
    // the world and slides onto a widget does not press it.
    if (!targets.press && !targets.drag) return;  // the press belongs to the world
    Finger f;
    f.id = touch.fingerId;
    f.press = targets.press;
    f.drag = targets.drag;
    f.pressPosition = touch.position;
    f.lastPosition = touch.position;
    // Stored before the handlers run, so pressedBy already answers for this finger inside
    // pointerDown. The calls below use the local copy, which stays valid if a handler changes the
    // list.
    fingers_.push_back(f);
    const PointerEvent event = eventFor(f, touch.position);
    if (PointerTarget* drag = live(f.drag)) drag->initializeDrag(event);
    if (PointerTarget* press = live(f.press)) {
        press->pointerDown(event);
        press->pointerInside(true);
    }
}

void UiSystem::move(Finger& f, const Touch& touch) {
    const int id = f.id;
    // Built before lastPosition moves on, or the delta would be zero. From (100, 50) to (104, 50)
    // it is (4, 0).
    const PointerEvent event = eventFor(f, touch.position);
    f.lastPosition = touch.position;
    // Distance is taken from where the press began, so slow movement adds up: with the default
    // threshold of 10, steps of 4 pixels start the drag on the third, at 12. Once started, the
    // drag lasts until release.
    if (!f.dragging && f.drag &&
        Vec2::distance(touch.position, f.pressPosition) >= dragThreshold_ && touch.phase == TouchPhase::Moved) {
        f.dragging = true;
        // Kept aside because the record's press may be cleared next, and that widget must still
        // hear that it was left and released. When one widget takes both roles, its press stays.
        Ref<Component> press = f.press;
        // A drag taken by an enclosing widget (a scroll view) ends the press without a click.
        if (f.press.get() != f.drag.get()) f.press.reset();
        if (PointerTarget* drag = live(f.drag)) drag->beginDrag(event);
        if (press.get() != f.drag.get()) {
            if (PointerTarget* p = live(press)) {
                p->pointerInside(false);
                p->pointerUp(event);
            }
        }
    }
    // Handlers above may have ended this finger's widgets; look it up again.
    Finger* current = finger(id);
    if (!current) return;
    // The touch that crosses the threshold also delivers the first drag, right after beginDrag and
    // with the same event.
    if (current->dragging && touch.phase == TouchPhase::Moved) {
        if (PointerTarget* drag = live(current->drag)) drag->drag(event);
    }
    current = finger(id);
    if (!current) return;
    if (PointerTarget* press = live(current->press)) {
        // Inside means that a press at this point would pick the same widget, so being covered by
        // another graphic counts as leaving. Only changes are passed on.
        const bool inside = targetsAt(touch.position).press == current->press.get();
        if (inside != current->inside) {
            current->inside = inside;
            press->pointerInside(inside);
        }
    }
}

void UiSystem::finish(Finger& f, const Touch& touch, bool canceled) {
    const PointerEvent event = eventFor(f, touch.position);
    // Decided before any handler runs, since pointerUp may move or hide the widget. A press given
    // up to a drag is null by now and cannot click.
    const bool releasedOver = !canceled && f.press && targetsAt(touch.position).press == f.press.get();
    if (PointerTarget* press = live(f.press)) {
        press->pointerInside(false);
        press->pointerUp(event);
    }
    if (releasedOver) {
        // Resolved again because the release handlers may have disabled or removed the widget.
        if (PointerTarget* press = live(f.press)) press->click(event);
    }
    if (f.dragging) {
        if (PointerTarget* drag = live(f.drag)) drag->endDrag(event);
    }
}

}  // namespace platform::ui
