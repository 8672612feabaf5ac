#pragma once
// Base of every component that paints into the world: a sorting layer, an order
// within it and a tint colour. While active and enabled it is listed with the
// RenderSystem, which calls draw() each frame with the list's transform set to
// map the object's local space to the screen.

#include "platform/core/color.h"
#include "platform/core/component.h"
#include "platform/render/draw_list.h"
#include "platform/render/sorting_layers.h"

#include <string_view>

namespace platform {

class RenderSystem;

// What a renderer may need to know about the view it is drawn in.
struct RenderView {
    Transform2D worldToScreen;  // world units -> reference pixels
    float pixelsPerUnit = 1.0f; // reference pixels per world unit
    Rect visibleWorld;          // the part of the world the camera shows
    Rect visibleScreen;         // the same in reference pixels: the whole screen
};

class Renderer : public Component {
public:
    int sortingLayer() const { return sortingLayer_; }
    void setSortingLayer(int layer) { sortingLayer_ = layer; }
    std::string_view sortingLayerName() const { return platform::sortingLayerName(sortingLayer_); }
    void setSortingLayerName(std::string_view name) { sortingLayer_ = sortingLayerFromName(name); }
    int orderInLayer() const { return order_; }
    void setOrderInLayer(int order) { order_ = order; }
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }

    // Paints into the list; the list's state (world space, layer, order) and
    // transform are already set.
    virtual void draw(DrawList& list, const RenderView& view) = 0;
    // Work a renderer does on its own state before it draws (a figure's pose). The render
    // system may run it on a worker thread, alongside other renderers' preparing, before any
    // renderer draws: it must touch nothing but the renderer's own objects. prepares() says
    // whether there is any.
    virtual bool prepares() const { return false; }
    virtual void prepareDraw() {}
    // False for renderers whose points are already in world space (particles,
    // world-space lines): their transform is then the view alone.
    virtual bool usesObjectTransform() const { return true; }

    // Subclasses that override these must call them.
    void onEnable() override;
    void onDisable() override;

protected:
    explicit Renderer(Tick ticks = Tick::None) : Component(ticks) {}

private:
    friend class RenderSystem;
    int sortingLayer_ = sorting_layer::kDefault;
    int order_ = 0;
    Color color_ = Color::white();
    RenderSystem* listedWith_ = nullptr;
};

}  // namespace platform
