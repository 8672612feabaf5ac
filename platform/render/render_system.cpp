#include "platform/render/render_system.h"

#include "platform/core/camera.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"

#include <algorithm>

namespace platform {

namespace {
constexpr float kDefaultOrthographicSize = 5.0f;
// Below this many vertices placing a frame's kept meshes takes less time than waking
// threads to share it: a few hundred vertices a microsecond on one core, against tens of
// microseconds for a sleeping thread to start (a level's frame holds some 10 000).
constexpr std::size_t kVerticesWorthSharing = 65536;
// Below this many renderers with work of their own before drawing (figures to pose), it is
// done on the main thread: a pose takes a microsecond or two.
constexpr std::size_t kPreparersWorthSharing = 32;
// Threads that help with either, besides the main one.
constexpr int kDrawWorkers = 3;
}

RenderSystem::RenderSystem(Engine& engine) : engine_(engine) {
    list_.deferPlacements(true);  // settled at the end of every build
    renderers_.reserve(1024);
    painters_.reserve(16);
    // Renderers enabled before the system existed could not list themselves.
    std::vector<Renderer*> existing;
    for (const auto& object : engine_.objects()) {
        if (object->isBeingDestroyed()) continue;
        existing.clear();
        object->getComponents<Renderer>(existing);
        for (Renderer* r : existing) {
            if (!r->listedWith_ && r->isActiveAndEnabled()) {
                addRenderer(*r);
                r->listedWith_ = this;
            }
        }
    }
}

RenderSystem::~RenderSystem() {
    for (Renderer* r : renderers_) r->listedWith_ = nullptr;
}

RenderSystem* RenderSystem::of(const Engine& engine) { return engine.findSystem<RenderSystem>(); }

RenderSystem& RenderSystem::ensure(Engine& engine) {
    if (RenderSystem* system = of(engine)) return *system;
    return engine.addSystem<RenderSystem>(engine);
}

void RenderSystem::addScreenPainter(ScreenPainter& painter) {
    if (std::find(painters_.begin(), painters_.end(), &painter) == painters_.end()) painters_.push_back(&painter);
}

void RenderSystem::removeScreenPainter(ScreenPainter& painter) { std::erase(painters_, &painter); }

void RenderSystem::setDeviceScale(float devicePixelsPerReferencePixel) {
    deviceScale_ = devicePixelsPerReferencePixel > 1e-3f ? devicePixelsPerReferencePixel : 1.0f;
}

void RenderSystem::addRenderer(Renderer& renderer) {
    if (std::find(renderers_.begin(), renderers_.end(), &renderer) == renderers_.end()) renderers_.push_back(&renderer);
}

void RenderSystem::removeRenderer(Renderer& renderer) { std::erase(renderers_, &renderer); }

RenderView RenderSystem::currentView() const {
    const Vec2 screen = engine_.screenSize();
    Vec2 centre;
    float size = kDefaultOrthographicSize;
    if (const Camera* camera = engine_.mainCamera()) {
        centre = camera->viewCenter();
        size = camera->orthographicSize();
    }
    if (size <= 1e-6f) size = kDefaultOrthographicSize;
    const Vec2 half = viewHalfExtents(size, screen, engine_.referenceSize());
    RenderView view;
    view.pixelsPerUnit = screen.y / (2.0f * half.y);
    // Reference pixels have their origin bottom-left; the camera looks at its centre.
    view.worldToScreen = Transform2D::translation(screen * 0.5f) *
                         Transform2D::scaling({view.pixelsPerUnit, view.pixelsPerUnit}) *
                         Transform2D::translation(-centre);
    view.visibleWorld = Rect::fromCenter(centre, half * 2.0f);
    view.visibleScreen = Rect{0.0f, 0.0f, screen.x, screen.y};
    return view;
}

WorkerPool& RenderSystem::workers() {
    if (!workers_) workers_ = std::make_unique<WorkerPool>(WorkerPool::workersForThisMachine(kDrawWorkers));
    return *workers_;
}

void RenderSystem::prepareRenderers() {
    preparing_.clear();
    for (Renderer* r : renderers_) {
        if (r->prepares() && r->isActiveAndEnabled()) preparing_.push_back(r);
    }
    auto prepare = [this](std::size_t i) { preparing_[i]->prepareDraw(); };
    if (preparing_.size() >= kPreparersWorthSharing) {
        workers().run(preparing_.size(), prepare);
    } else {
        for (std::size_t i = 0; i < preparing_.size(); ++i) prepare(i);
    }
}

void RenderSystem::buildDrawList() {
    list_.clear();
    list_.setFeatherWidth(1.0f / deviceScale_);
    const Camera* camera = engine_.mainCamera();
    list_.setClearColor(camera ? camera->backgroundColor() : kDefaultBackground);
    const RenderView view = currentView();

    prepareRenderers();
    DrawState state;
    state.space = DrawSpace::World;
    for (std::size_t i = 0; i < renderers_.size(); ++i) {
        Renderer& r = *renderers_[i];
        if (!r.isActiveAndEnabled()) continue;
        state.sortingLayer = r.sortingLayer();
        state.order = r.orderInLayer();
        list_.setState(state);
        list_.setTransform(r.usesObjectTransform()
                               ? view.worldToScreen * Transform2D::fromAffine(r.transform().worldMatrix())
                               : view.worldToScreen);
        r.draw(list_, view);
    }

    DrawState screen;
    screen.space = DrawSpace::Screen;
    for (std::size_t i = 0; i < painters_.size(); ++i) {
        list_.setState(screen);
        list_.setTransform(Transform2D::identity());
        painters_[i]->paint(list_);
    }
    list_.settlePlacements(list_.pendingVertices() >= kVerticesWorthSharing ? &workers() : nullptr);
    list_.sort();
    ++framesBuilt_;
}

void RenderSystem::render() { buildDrawList(); }

}  // namespace platform
