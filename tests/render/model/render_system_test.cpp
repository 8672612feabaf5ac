/*
 * Runs whole frames through the engine and reads the render system's draw list to check what was
 * painted, in which order and where. Marker renderers and a marker screen painter put a known
 * number into a vertex's x, which paintedMarks() reads back in paint order. Other tests place a
 * camera, shapes, text or a sprite and compare vertices and text runs with positions worked out
 * for the 1280x720 reference screen. The list shows the latest frame, so a change to the scene
 * needs another runFrame() before it can be checked.
 */
#include "platform/core/camera.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/render/render_system.h"
#include "platform/render/shape_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

// A renderer that paints one marked triangle, to read back the paint order.
class MarkRenderer : public Renderer {
public:
    explicit MarkRenderer(float mark) : mark_(mark) {}
    // The list's transform is set to identity so that the mark reaches the vertex unscaled and
    // unmoved. It is put back afterwards because the list is shared with whatever paints next.
    void draw(DrawList& list, const RenderView&) override {
        const Transform2D saved = list.transform();
        list.setTransform(Transform2D::identity());
        // The marked vertex is added in its own statement because C++ leaves the order of function
        // arguments open. The other two may be added in either order, but this index is always the
        // triangle's first, the one paintedMarks() reads.
        const std::uint32_t a = list.addVertex({mark_, 0}, color());
        list.addTriangle(a, list.addVertex({mark_ + 1, 0}, color()), list.addVertex({mark_, 1}, color()));
        list.setTransform(saved);
    }

private:
    float mark_;
};

class MarkPainter : public ScreenPainter {
public:
    void paint(DrawList& list) override {
        // Copied while painting, since the list's state can change once the pass is over.
        state = list.state();
        const std::uint32_t a = list.addVertex({-1, 0}, Color::white());
        list.addTriangle(a, list.addVertex({0, 0}, Color::white()), list.addVertex({-1, 1}, Color::white()));
    }
    DrawState state;
};

// The mark of every triangle in paint order (commands of equal state merge).
std::vector<float> paintedMarks(const DrawList& list) {
    std::vector<float> out;
    // The paint order holds positions in the command array, not the commands themselves. Text
    // commands are skipped as they have no triangles.
    for (std::uint32_t i : list.paintOrder()) {
        const DrawCommand& c = list.commands()[i];
        if (c.kind != DrawCommand::Kind::Mesh) continue;
        // One mark for each three indices. Indices count from the command's first vertex, so
        // firstVertex has to be added to reach the right one.
        for (std::uint32_t k = 0; k < c.indexCount; k += 3)
            out.push_back(list.vertices()[c.firstVertex + list.indices()[c.firstIndex + k]].position.x);
    }
    return out;
}

// Creation order matters to callers: marks of equal layer and order are expected in the order they
// were added.
MarkRenderer& addMark(Engine& engine, float mark, std::string_view layer, int order) {
    MarkRenderer& r = engine.createObject("mark").addComponent<MarkRenderer>(mark);
    r.setSortingLayerName(layer);
    r.setOrderInLayer(order);
    return r;
}

// The size is half the visible height in world units: 5 shows 10 units over 720 pixels, which is
// 72 pixels a unit.
Camera& addCamera(Engine& engine, Vec2 at, float size) {
    GameObject& object = engine.createObject("Main Camera");
    object.setTag("MainCamera");
    object.transform().setPosition({at.x, at.y, -10});
    Camera& camera = object.addComponent<Camera>();
    camera.setOrthographicSize(size);
    return camera;
}

}  // namespace

TEST(RenderSystem, PaintsByLayerAndOrderWhateverTheCreationOrder) {
    Engine engine;
    RenderSystem& system = engine.addSystem<RenderSystem>(engine);
    addMark(engine, 1, "Particle", -10);
    addMark(engine, 2, "Player", 5);
    addMark(engine, 3, "Default", 100);
    addMark(engine, 4, "Player", 0);
    addMark(engine, 5, "Default", 100);
    MarkPainter painter;
    system.addScreenPainter(painter);
    engine.runFrame(1.0 / 60);
    // The layer decides before the order, so mark 1 comes after every Player mark despite its
    // order of -10. Marks 3 and 5 tie at 100 and keep their creation order, 4 (order 0) precedes 2
    // (order 5), and the screen painter's -1 is last.
    EXPECT_EQ(paintedMarks(system.drawList()), (std::vector<float>{3, 5, 4, 2, 1, -1}));
    EXPECT_EQ(painter.state.space, DrawSpace::Screen) << "the UI pass paints over the world";
    EXPECT_TRUE(system.drawList().transform().isIdentity());
}

TEST(RenderSystem, DrawsOnlyActiveEnabledLiveRenderers) {
    Engine engine;
    RenderSystem& system = engine.addSystem<RenderSystem>(engine);
    MarkRenderer& disabled = addMark(engine, 1, "Default", 0);
    MarkRenderer& hidden = addMark(engine, 2, "Default", 0);
    MarkRenderer& doomed = addMark(engine, 3, "Default", 0);
    addMark(engine, 4, "Default", 0);
    disabled.setEnabled(false);
    hidden.gameObject().setActive(false);
    engine.destroy(doomed.gameObject());
    engine.runFrame(1.0 / 60);
    EXPECT_EQ(paintedMarks(system.drawList()), (std::vector<float>{4}));
    // The count leaves out the disabled, the inactive and the destroyed renderer, not just the
    // frame's painting.
    EXPECT_EQ(system.rendererCount(), 1u);

    disabled.setEnabled(true);
    hidden.gameObject().setActive(true);
    engine.runFrame(1.0 / 60);
    // Marks 1 and 2 were created before 4 but now follow it: enabling or activating puts a
    // renderer at the end of its ties.
    EXPECT_EQ(paintedMarks(system.drawList()), (std::vector<float>{4, 1, 2})) << "ties paint in the order they were enabled";
}

TEST(RenderSystem, ListsRenderersBuiltBeforeTheSystemExisted) {
    Engine engine;
    addMark(engine, 7, "Default", 0);
    // The mark's renderer already exists here, so the system has to find it when it is added
    // instead of hearing of its creation.
    RenderSystem& system = RenderSystem::ensure(engine);
    EXPECT_EQ(&RenderSystem::ensure(engine), &system) << "ensure adds one system only";
    engine.runFrame(1.0 / 60);
    EXPECT_EQ(paintedMarks(system.drawList()), (std::vector<float>{7}));
}

TEST(RenderSystem, MapsTheWorldThroughTheMainCamera) {
    Engine engine;  // reference screen 1280x720
    RenderSystem& system = engine.addSystem<RenderSystem>(engine);
    Camera& camera = addCamera(engine, {0, 0}, 5);
    camera.setBackgroundColor(Color(0.1f, 0.2f, 0.3f, 1));
    GameObject& box = engine.createObject("box");
    box.transform().setPosition({2, 1, 0});
    box.addComponent<ShapeRenderer>(VectorShape::rectangle({1, 1}, Color::white()));
    engine.runFrame(1.0 / 60);

    const RenderView view = system.currentView();
    EXPECT_FLOAT_EQ(view.pixelsPerUnit, 72.0f);  // 720 pixels show 10 units
    EXPECT_EQ(system.drawList().clearColor(), Color(0.1f, 0.2f, 0.3f, 1));
    // Starts inside out, so the first opaque vertex sets both corners.
    Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (const DrawVertex& v : system.drawList().vertices()) {
        if (!v.color.opaque()) continue;  // the fringe
        lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
        hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
    }
    // Centre (2, 1) -> (640 + 144, 360 + 72); half a unit is 36 pixels, less half a fringe.
    EXPECT_NEAR((lo.x + hi.x) * 0.5f, 784.0f, 1e-3f);
    EXPECT_NEAR((lo.y + hi.y) * 0.5f, 432.0f, 1e-3f);
    // A one-unit square is 72 pixels wide, and the opaque part stops half a pixel short on each
    // side, leaving 71.
    EXPECT_NEAR(hi.x - lo.x, 71.0f, 1e-3f);

    // The same point through Camera::worldToScreen: the renderer and input agree.
    const Vec2 screen = camera.worldToScreen({2, 1, 0});
    EXPECT_NEAR(screen.x, 784.0f, 1e-3f);
    EXPECT_NEAR(screen.y, 432.0f, 1e-3f);

    camera.transform().setPosition({2, 1, -10});
    camera.setOrthographicSize(2.5f);
    engine.runFrame(1.0 / 60);
    // A size of 2.5 shows 5 units over 720 pixels, hence 144 pixels a unit. The visible world is
    // then 1280 / 144 = 8.89 units wide and 5 high, centred on the camera.
    EXPECT_FLOAT_EQ(system.currentView().pixelsPerUnit, 144.0f);
    EXPECT_EQ(system.currentView().visibleWorld, Rect::fromCenter({2, 1}, {1280.0f / 144.0f, 5.0f}));
}

TEST(RenderSystem, FringesStayOneDevicePixelWide) {
    Engine engine;
    RenderSystem& system = engine.addSystem<RenderSystem>(engine);
    system.setDeviceScale(2.0f);  // a window twice the reference size
    engine.runFrame(1.0 / 60);
    // Feather is measured in reference pixels: at two device pixels to each, half of one is a
    // single device pixel.
    EXPECT_FLOAT_EQ(system.drawList().featherWidth(), 0.5f);
}

TEST(RenderSystem, WorldTextHasItsSizeColourAndLayer) {
    Engine engine;
    RenderSystem& system = engine.addSystem<RenderSystem>(engine);
    addCamera(engine, {0, 0}, 5);
    GameObject& popup = engine.createObject("popup");
    popup.transform().setPosition({-1, 2, 0});
    popup.transform().setLocalScale({1.5f, 1.5f, 1});
    TextMesh& text = popup.addComponent<TextMesh>("25");
    text.setSortingLayerName("Particle");
    text.setFontSize(38);
    text.setColor(Color(1, 0, 0, 1));
    engine.runFrame(1.0 / 60);

    const DrawList& list = system.drawList();
    ASSERT_EQ(list.texts().size(), 1u);
    const TextRun& run = list.texts()[0];
    EXPECT_EQ(run.text, "25");
    EXPECT_EQ(run.color, Color(1, 0, 0, 1));
    // 38 x 0.025 world units, grown by the object's scale, at 72 pixels a unit.
    EXPECT_NEAR(run.size, 38 * 0.025f * 1.5f * 72.0f, 1e-3f);
    // World (-1, 2) lies 72 pixels left of the centre and 144 above it, as y grows upwards. The
    // object's scale enlarges the text but does not move it.
    EXPECT_NEAR(run.position.x, 640.0f - 72.0f, 1e-3f);
    EXPECT_NEAR(run.position.y, 360.0f + 144.0f, 1e-3f);
    // The text is the only thing painted, so the first entry of the paint order is its command.
    EXPECT_EQ(list.commands()[list.paintOrder()[0]].state.sortingLayer, sorting_layer::kParticle);

    text.setText("");
    engine.runFrame(1.0 / 60);
    EXPECT_TRUE(system.drawList().texts().empty()) << "an empty text paints nothing";
}

TEST(RenderSystem, MirroredSpritesKeepTheirPlace) {
    Engine engine;
    RenderSystem& system = engine.addSystem<RenderSystem>(engine);
    GameObject& object = engine.createObject("archer");
    SpriteRenderer& sprite = object.addComponent<SpriteRenderer>();
    // The triangle lies wholly to the right of the origin, so mirroring about its own centre would
    // leave it on the same side. About the object's origin, a corner at x 0.5 goes from 640 + 36
    // to 640 - 36.
    sprite.setShape(VectorShape::polygon({{0.5f, 0}, {1, 0}, {0.5f, 1}}, Color::white()));
    engine.runFrame(1.0 / 60);
    const float before = system.drawList().vertices()[0].position.x;
    sprite.setFlipX(true);
    engine.runFrame(1.0 / 60);
    const float after = system.drawList().vertices()[0].position.x;
    EXPECT_NEAR(before - 640.0f, -(after - 640.0f), 1e-3f) << "flipped about the object's origin";
}

TEST(SortingLayers, NamesAndValues) {
    struct Case {
        const char* name;
        int value;
    };
    for (const Case c : {Case{"Default", 0}, Case{"Player", 1}, Case{"Particle", 2}}) {
        EXPECT_EQ(sortingLayerFromName(c.name), c.value);
        EXPECT_EQ(sortingLayerName(c.value), c.name);
    }
    // Has to exist before the lookup below to catch its message. An unknown name falls back to the
    // default layer and is logged.
    LogCapture log;
    EXPECT_EQ(sortingLayerFromName("Foreground"), sorting_layer::kDefault);
    EXPECT_TRUE(log.contains("Foreground"));
    EXPECT_EQ(sortingLayerName(42), "Default");
}
