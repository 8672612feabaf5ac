/*
 * Walks a canvas's object tree in paint order, for painting and for pointer tests alike, so both
 * agree on where a graphic lies. walk() passes rectangle, frame, alpha and clip down by value, so
 * siblings do not affect each other. It works in canvas units; draw() and raycast() convert from
 * and to screen pixels with the same scaleFactor(). A canvas is registered with the UI system
 * between onEnable() and onDisable().
 */
#include "platform/ui/canvas.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/panel.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

#include <cmath>
#include <typeinfo>

namespace platform::ui {

namespace {

// What an object inherits from those above it. The rectangle is in the units of the frame, while
// the clip is already in canvas units and has meaning only when clipped is true.
struct WalkState {
    Rect rect;
    LayoutFrame frame;
    float alpha = 1.0f;
    bool blocks = true;
    bool clipped = false;
    Rect clip;
};

void walk(const GameObject& object, const WalkState& parent, bool isRoot, const Canvas& root,
          const std::function<void(const Canvas::Visit&)>& visitor) {
    if (!object.activeInHierarchy()) return;

    // One pass over the components sorts out what this object is: the walk runs
    // for every widget on every paint and every pointer test.
    const RectTransform* rt = nullptr;
    // Panels are collected before any graphic is visited, so a panel listed after a graphic on the
    // same object still fades it.
    const Panel* panels[4];
    int panelCount = 0;
    Graphic* graphics[4];
    int graphicCount = 0;
    bool moreGraphics = false;
    bool masks = false;
    for (const auto& component : object.components()) {
        Component* c = component.get();
        if (typeid(*c) == typeid(RectTransform)) {
            rt = static_cast<const RectTransform*>(c);
        } else if (auto* graphic = dynamic_cast<Graphic*>(c)) {
            if (!graphic->enabled()) continue;
            if (graphicCount < 4) {
                graphics[graphicCount++] = graphic;
            } else {
                // A fifth graphic makes the code below scan the components again from the first,
                // which keeps their order.
                moreGraphics = true;
            }
        } else if (const auto* panel = dynamic_cast<const Panel*>(c)) {
            if (panel->enabled() && panelCount < 4) panels[panelCount++] = panel;
        } else if (dynamic_cast<const RectMask*>(c)) {
            masks = masks || c->enabled();
        } else if (!isRoot && dynamic_cast<const Canvas*>(c)) {
            return;  // painted by its own canvas
        }
    }

    WalkState state = parent;
    if (isRoot) {
        state.rect = {0.0f, 0.0f, root.size().x, root.size().y};
        state.frame = {};
    } else if (rt) {
        // Local scale counts only together with a RectTransform; without one the object hands on
        // its parent's rectangle and frame unchanged.
        state.rect = rt->rectIn(parent.rect);
        const Vec3 s = object.transform().localScale();
        state.frame = childFrame(parent.frame, state.rect, rt->pivot(), {s.x, s.y});
    }
    // Alphas multiply, so 0.5 inside 0.5 gives 0.25. Once a panel stops blocking the pointer, no
    // panel further down can turn it back on.
    for (int i = 0; i < panelCount; ++i) {
        state.alpha *= panels[i]->alpha();
        state.blocks = state.blocks && panels[i]->blocksRaycasts();
    }

    const Rect canvasRect = state.frame.apply(state.rect);
    // Visitors get references to this local context and state, so they must not keep a Visit after
    // returning.
    const GraphicContext context{canvasRect, state.frame, state.alpha};
    if (moreGraphics) {
        for (const auto& component : object.components()) {
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            if (graphic && graphic->enabled()) visitor(Canvas::Visit{*graphic, context, state.clipped, state.clip, state.blocks});
        }
    } else {
        for (int i = 0; i < graphicCount; ++i) {
            visitor(Canvas::Visit{*graphics[i], context, state.clipped, state.clip, state.blocks});
        }
    }
    // The clip narrows only after this object's own graphics were visited, so a mask cuts its
    // descendants and not itself. Nested masks intersect and can never widen the visible area.
    if (masks) {
        state.clip = state.clipped ? state.clip.intersect(canvasRect) : canvasRect;
        state.clipped = true;
    }
    // Index loop: the children list is not touched while painting, but stay safe anyway.
    const auto& children = object.transform().children();
    for (std::size_t i = 0; i < children.size(); ++i) walk(children[i]->gameObject(), state, false, root, visitor);
}

}  // namespace

float Canvas::scaleFactor() const {
    const Vec2 screen = engine().screenSize();
    if (referenceResolution_.x <= 0.0f || referenceResolution_.y <= 0.0f || screen.x <= 0.0f || screen.y <= 0.0f) {
        return 1.0f;
    }
    // Blend in log space so that a screen twice as wide and half as high keeps scale 1 at 0.5.
    const float byWidth = std::log2(screen.x / referenceResolution_.x);
    // With a 1280x720 reference, a 2560x720 screen and match 0.5, the logs are 1 and 0, so the
    // scale is 2^0.5, about 1.41.
    const float byHeight = std::log2(screen.y / referenceResolution_.y);
    return std::exp2(byWidth + (byHeight - byWidth) * match_);
}

Vec2 Canvas::size() const { return engine().screenSize() / scaleFactor(); }

// Adds the component when it is missing, so a call may change the object despite being const.
RectTransform& Canvas::rectTransform() const {
    RectTransform* rt = gameObject().getComponent<RectTransform>();
    if (!rt) rt = &gameObject().addComponent<RectTransform>();
    return *rt;
}

void Canvas::awake() { rectTransform(); }

void Canvas::onEnable() { UiSystem::ensure(engine()).addCanvas(*this); }

void Canvas::onDisable() {
    if (UiSystem* system = UiSystem::of(engine())) system->removeCanvas(*this);
}

void Canvas::forEachGraphic(const std::function<void(const Visit&)>& visitor) const {
    walk(gameObject(), WalkState{}, true, *this, visitor);
}

Graphic* Canvas::raycast(Vec2 screen) const {
    const Vec2 point = screen / scaleFactor();
    Graphic* hit = nullptr;
    forEachGraphic([&](const Visit& v) {
        // Alpha is not tested, so a fully transparent raycast target still catches the pointer.
        if (!v.blocks || !v.graphic.raycastTarget()) return;
        if (v.clipped && !v.clip.contains(point)) return;
        if (v.context.canvasRect.contains(point)) hit = &v.graphic;  // later ones paint on top
    });
    return hit;
}

void Canvas::draw(DrawList& list) const {
    const DrawState savedState = list.state();
    const Transform2D savedTransform = list.transform();
    const float k = scaleFactor();

    DrawState base;
    base.space = DrawSpace::Screen;
    base.sortingLayer = 0;
    base.order = sortingOrder_;
    // Graphics emit canvas units and this transform turns them into pixels. The clip is set in the
    // draw state directly, so it has to be multiplied by k by hand.
    list.setTransform(Transform2D::scaling({k, k}));
    forEachGraphic([&](const Visit& v) {
        if (v.context.canvasRect.empty() || v.context.alpha <= 0.0f) return;
        if (v.clipped && !v.clip.overlaps(v.context.canvasRect)) return;
        DrawState state = base;
        if (v.clipped) {
            state.clipped = true;
            state.clip = {v.clip.x * k, v.clip.y * k, v.clip.width * k, v.clip.height * k};
        }
        list.setState(state);
        v.graphic.draw(list, v.context);
    });
    list.setState(savedState);
    list.setTransform(savedTransform);
}

}  // namespace platform::ui
