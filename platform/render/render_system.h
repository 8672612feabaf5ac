#pragma once
// Builds the frame's draw list at the end of every frame: the main camera's view
// of every active, enabled renderer (world space), then the screen painters
// (the UI canvases) over it, sorted by space, sorting layer and order. Once the
// buffers have grown to the scene's size, building a frame allocates nothing.
// The backend paints drawList() after Engine::runFrame returns.

#include "platform/core/color.h"
#include "platform/core/engine_system.h"
#include "platform/render/draw_list.h"
#include "platform/render/renderer.h"
#include "platform/render/texture_store.h"

#include <memory>
#include <vector>

namespace platform {

class Engine;
class Camera;

// Something that paints in screen space after the world (a UI canvas).
class ScreenPainter {
public:
    virtual ~ScreenPainter() = default;
    // The list's state is screen space, layer 0, order 0, identity transform.
    virtual void paint(DrawList& list) = 0;
};

class RenderSystem final : public EngineSystem {
public:
    // Lists the renderers that are already active in the engine's scene.
    explicit RenderSystem(Engine& engine);
    ~RenderSystem() override;
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    // The engine's render system, or null when it has none.
    static RenderSystem* of(const Engine& engine);
    // The engine's render system, added when it has none yet.
    static RenderSystem& ensure(Engine& engine);

    DrawList& drawList() { return list_; }
    const DrawList& drawList() const { return list_; }
    TextureStore& textures() { return textures_; }
    const TextureStore& textures() const { return textures_; }

    // Screen painters paint in the order they were added.
    void addScreenPainter(ScreenPainter& painter);
    void removeScreenPainter(ScreenPainter& painter);

    // Device pixels per reference pixel (the backend's letter-box scale), so edge
    // fringes stay one device pixel wide.
    void setDeviceScale(float devicePixelsPerReferencePixel);
    float deviceScale() const { return deviceScale_; }

    // The colour behind everything when there is no camera.
    static constexpr Color kDefaultBackground = Color::hex(0x1E2430);

    // Rebuilds the draw list from the current scene (render() calls this).
    void buildDrawList();
    void render() override;
    // The view of the main camera (or of a camera at the origin with size 5).
    RenderView currentView() const;
    std::uint64_t framesBuilt() const { return framesBuilt_; }

    // Renderers list themselves while active and enabled.
    void addRenderer(Renderer& renderer);
    void removeRenderer(Renderer& renderer);
    std::size_t rendererCount() const { return renderers_.size(); }

private:
    Engine& engine_;
    DrawList list_;
    TextureStore textures_;
    std::vector<Renderer*> renderers_;
    std::vector<ScreenPainter*> painters_;
    float deviceScale_ = 1.0f;
    std::uint64_t framesBuilt_ = 0;
    // Shares out a crowded frame's posing and mesh placing; made the first time one is crowded.
    WorkerPool& workers();
    void prepareRenderers();
    std::unique_ptr<WorkerPool> workers_;
    std::vector<Renderer*> preparing_;
};

}  // namespace platform
