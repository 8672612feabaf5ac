/*
 * Paints a fixed countryside scene out of code-drawn shapes. buildDemoScene sets up the camera and
 * calls one function per part, and each part makes its own objects. The Depth values, not the
 * order of those calls, decide what lies in front; inside one object later shapes cover earlier
 * ones. The parts agree on a ground line at y = -2.6, where the trees, the archer and the target
 * have their feet.
 */
#include "content/demo/demo_scene.h"

#include "content/effects/particle_recipes.h"
#include "platform/core/camera.h"
#include "platform/core/log.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/shape_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/storage/asset_folder.h"

#include <cmath>

namespace content {

using namespace platform;

namespace {

// Paint order inside the Default layer, back to front.
enum Depth : int { kSky = -100, kSun = -95, kClouds = -90, kFarHills = -80, kNearHills = -70, kTrees = -60,
                   kGround = -50, kProps = -40, kTitle = 50 };

// Makes an object with an empty ShapeRenderer for the caller to fill. Shapes added to it are
// placed relative to `at`, so a figure can be drawn with its feet at the origin.
ShapeRenderer& addShapes(Engine& engine, const char* name, Vec2 at, int order, int layer = sorting_layer::kDefault) {
    GameObject& object = engine.createObject(name);
    object.transform().setPosition({at.x, at.y, 0.0f});
    ShapeRenderer& shapes = object.addComponent<ShapeRenderer>();
    shapes.setSortingLayer(layer);
    shapes.setOrderInLayer(order);
    return shapes;
}

// A rolling skyline: a sum of two waves above `base`, closed below the screen.
std::vector<Vec2> hillOutline(float base, float height, float frequency, float phase) {
    std::vector<Vec2> points;
    // Gives 81 points from -10 to 10, as wide as the sky.
    for (float x = -10.0f; x <= 10.001f; x += 0.25f) {
        // The weights add up to 1, so the skyline stays within height of base: the far hills, at
        // -0.9 with height 0.9, lie between -1.8 and 0. The second wave's 2.3 times higher
        // frequency keeps the humps from looking regular.
        const float y = base + height * (0.6f * std::sin(frequency * x + phase) + 0.4f * std::sin(2.3f * frequency * x + 1.7f * phase));
        points.push_back({x, y});
    }
    // The curve ends at the right, so the lower right corner must come first; swapped, the outline
    // would cross itself.
    points.push_back({10.0f, -5.5f});
    points.push_back({-10.0f, -5.5f});
    return points;
}

void addSky(Engine& engine) {
    ShapeRenderer& sky = addShapes(engine, "Sky", {0, 0}, kSky);
    sky.addShape(VectorShape::rectangle({20.0f, 11.0f}, Paint::linear({0, 5.5f}, Color::hex(0x3F7FCF), {0, -1.5f},
                                                                    Color::hex(0xF7D9A6))));
    ShapeRenderer& sun = addShapes(engine, "Sun", {5.4f, 2.9f}, kSun);
    // Two translucent discs under the solid one make a halo that grows denser towards the sun.
    sun.addShape(VectorShape::circle(1.5f, Color::hex(0xFFF1B8, 0.18f)));
    sun.addShape(VectorShape::circle(1.1f, Color::hex(0xFFF1B8, 0.3f)));
    sun.addShape(VectorShape::circle(0.8f, Paint::linear({0, 0.8f}, Color::hex(0xFFF8D8), {0, -0.8f}, Color::hex(0xFFD873))));

    // Positions and scales are paired by index, so another cloud needs an entry in both lists and
    // a higher loop bound.
    const Vec2 clouds[] = {{-5.2f, 3.4f}, {1.6f, 4.1f}, {-0.9f, 2.1f}};
    const float scales[] = {1.0f, 0.8f, 0.55f};
    for (int i = 0; i < 3; ++i) {
        ShapeRenderer& cloud = addShapes(engine, "Cloud", clouds[i], kClouds);
        const float k = scales[i];
        const Color white = Color::hex(0xFFFFFF, 0.9f);
        // Both the sizes and the offsets are multiplied by k, so a smaller cloud keeps its form.
        cloud.addShape(VectorShape::ellipse(Vec2{1.3f, 0.45f} * k, white).at(Vec2{0.0f, 0.0f} * k));
        cloud.addShape(VectorShape::circle(0.55f * k, white).at(Vec2{-0.45f, 0.3f} * k));
        cloud.addShape(VectorShape::circle(0.7f * k, white).at(Vec2{0.3f, 0.4f} * k));
    }
}

void addLand(Engine& engine) {
    ShapeRenderer& far = addShapes(engine, "Far hills", {0, 0}, kFarHills);
    far.addShape(VectorShape::polygon(hillOutline(-0.9f, 0.9f, 0.45f, 0.6f),
                                      Paint::linear({0, 0.2f}, Color::hex(0x8DB38A), {0, -3.0f}, Color::hex(0x6E9C72))));
    ShapeRenderer& near = addShapes(engine, "Near hills", {0, 0}, kNearHills);
    // These hills stay between -2.45 and -1.35, above the ground line, so a strip of them shows
    // all along the road.
    near.addShape(VectorShape::polygon(hillOutline(-1.9f, 0.55f, 0.7f, 2.4f),
                                       Paint::linear({0, -1.2f}, Color::hex(0x6AA353), {0, -3.0f}, Color::hex(0x4C8240))));

    // A centre at -4.05 and half a height of 1.45 put the top edge at -2.6, the shared ground
    // line. Moving the ground means moving everything that stands on it.
    ShapeRenderer& ground = addShapes(engine, "Ground", {0, -4.05f}, kGround);
    ground.addShape(VectorShape::rectangle({20.0f, 2.9f}, Paint::linear({0, 1.45f}, Color::hex(0x8A6238), {0, -1.45f},
                                                                      Color::hex(0x5E3F22))));
    // The grass is centred on the ground's top edge, so it rises 0.18 above the line. It is wider
    // than the ground to push its rounded ends past the sides.
    ground.addShape(VectorShape::roundedRectangle({20.4f, 0.36f}, 0.18f, Color::hex(0x4F8F3A)).at({0.0f, 1.45f}));
    // Pebbles give the dirt some grain.
    const Vec2 pebbles[] = {{-7.3f, -0.4f}, {-3.9f, 0.3f}, {-1.2f, -0.8f}, {2.7f, 0.1f}, {4.9f, -0.6f}, {7.6f, 0.4f}};
    for (const Vec2 p : pebbles) ground.addShape(VectorShape::ellipse({0.16f, 0.08f}, Color::hex(0x4A321C, 0.8f)).at(p));

    // Each tree takes the height with the same index.
    const Vec2 trees[] = {{-2.6f, -2.6f}, {2.1f, -2.6f}, {3.4f, -2.6f}};
    const float heights[] = {1.0f, 1.25f, 0.8f};
    for (int i = 0; i < 3; ++i) {
        const float h = heights[i];
        // Trees are painted behind the ground, so the grass strip covers the foot of each trunk.
        ShapeRenderer& tree = addShapes(engine, "Tree", trees[i], kTrees);
        tree.addShape(VectorShape::roundedRectangle({0.22f * h, 1.3f * h}, 0.08f * h, Color::hex(0x6B4423)).at({0, 0.65f * h}));
        const Color leaves = Color::hex(0x3E7A34);
        tree.addShape(VectorShape::circle(0.55f * h, leaves).at({-0.3f * h, 1.45f * h}));
        tree.addShape(VectorShape::circle(0.6f * h, leaves).at({0.3f * h, 1.5f * h}));
        tree.addShape(VectorShape::circle(0.62f * h, Color::hex(0x4A8B3C)).at({0.0f, 1.95f * h}));
    }
}

void addArcher(Engine& engine) {
    const Vec2 feet{-6.0f, -2.6f};
    // On the player layer rather than the default one, so order 0 here is not compared with the
    // Depth values.
    ShapeRenderer& archer = addShapes(engine, "Archer", feet, 0, sorting_layer::kPlayer);
    const Color boots = Color::hex(0x3A2A1E), tunic = Color::hex(0x2F6B3A), skin = Color::hex(0xE8B88A);
    const Color wood = Color::hex(0x8B5A2B);
    // The legs lean inwards and overlap by 0.04 at the hips, so no gap shows between them; the
    // tunic then covers their tops.
    archer.addShape(VectorShape::polygon({{-0.32f, 0.0f}, {-0.16f, 0.0f}, {0.02f, 0.85f}, {-0.12f, 0.85f}}, boots));
    archer.addShape(VectorShape::polygon({{0.16f, 0.0f}, {0.32f, 0.0f}, {0.12f, 0.85f}, {-0.02f, 0.85f}}, boots));
    archer.addShape(VectorShape::roundedRectangle({0.5f, 0.85f}, 0.16f, tunic).at({0.0f, 1.2f}));
    archer.addShape(VectorShape::rectangle({0.52f, 0.08f}, Color::hex(0x5A3A1E)).at({0.0f, 0.98f}));
    archer.addShape(VectorShape::circle(0.22f, skin).at({0.02f, 1.85f}));
    // Hood: a point at the back of the head.
    archer.addShape(VectorShape::polygon({{-0.26f, 1.8f}, {-0.05f, 2.12f}, {0.2f, 2.05f}, {0.0f, 1.92f}, {-0.16f, 1.72f}},
                                         Color::hex(0x24552D)));
    // Bow drawn towards the target, an arrow on the string.
    const Vec2 grip{0.62f, 1.42f};
    // The arc starts at -62 degrees and sweeps 124, ending at +62, so the bow is even above and
    // below the arrow.
    archer.addShape(VectorShape::ring(0.62f, 0.69f, -62.0f, 124.0f, wood).at(grip - Vec2{0.3f, 0.0f}));
    const float a = 62.0f * kDegToRad;
    // The upper tip of the bow. The radius 0.655 is midway between the ring's 0.62 and 0.69, so
    // the string meets the middle of the limb. It must change along with the ring and its angle.
    const Vec2 top = grip - Vec2{0.3f, 0.0f} + Vec2{std::cos(a), std::sin(a)} * 0.655f;
    // The upper tip reflected about the grip's height: with the top at about 2.0 and the grip at
    // 1.42, the bottom comes to about 0.84.
    const Vec2 bottom{top.x, 2.0f * grip.y - top.y};
    const Vec2 nock{0.02f, 1.42f};
    // The string bends at the nock, which is pulled back to x = 0.02, and so forms the V of a
    // drawn bow.
    archer.addShape(VectorShape::polyline({top, nock, bottom}, 0.025f, Color::hex(0xF2E6CC)));
    // The shaft runs from 0.025 to 0.975, from the nock to just inside the arrowhead that starts
    // at 0.97.
    archer.addShape(VectorShape::rectangle({0.95f, 0.04f}, Color::hex(0xC9A36B)).at({0.5f, 1.42f}));
    archer.addShape(VectorShape::polygon({{0.97f, 1.37f}, {1.12f, 1.42f}, {0.97f, 1.47f}}, Color::hex(0x9AA3AD)));
    archer.addShape(VectorShape::polygon({{0.02f, 1.42f}, {-0.1f, 1.5f}, {0.08f, 1.42f}, {-0.1f, 1.34f}}, Color::hex(0xD94F3D)));
    // Arms: one to the grip, one drawing the string.
    archer.addShape(VectorShape::polygon({{0.05f, 1.5f}, {0.6f, 1.46f}, {0.6f, 1.38f}, {0.05f, 1.36f}}, tunic));
    // The hands come last so that they lie over the string, the shaft and the sleeve.
    archer.addShape(VectorShape::circle(0.07f, skin).at({0.04f, 1.42f}));
    archer.addShape(VectorShape::circle(0.07f, skin).at(grip));
}

void addTarget(Engine& engine) {
    ShapeRenderer& target = addShapes(engine, "Target", {6.2f, -2.6f}, kProps);
    const Color post = Color::hex(0x6B4423);
    // The two posts lean together and meet at the same top edge, 1.5 above the ground, behind the
    // discs.
    target.addShape(VectorShape::polygon({{-0.5f, 0.0f}, {-0.36f, 0.0f}, {0.06f, 1.5f}, {-0.06f, 1.5f}}, post));
    target.addShape(VectorShape::polygon({{0.36f, 0.0f}, {0.5f, 0.0f}, {0.06f, 1.5f}, {-0.06f, 1.5f}}, post));
    // Radii and colours are paired by index and run from large to small. Each disc covers the
    // middle of the one before, leaving a ring; in the other order only the largest would be seen.
    const float radii[] = {0.85f, 0.7f, 0.52f, 0.35f, 0.17f};
    const Color rings[] = {Color::hex(0xF4EEDC), Color::hex(0x2D3E73), Color::hex(0xD94F3D), Color::hex(0xF4EEDC),
                           Color::hex(0xF2C13D)};
    for (int i = 0; i < 5; ++i) target.addShape(VectorShape::circle(radii[i], rings[i]).at({0.0f, 1.55f}));
    target.shapes().front().withOutline(0.05f, Color::hex(0x5A3A1E));
    // An arrow that found the gold.
    target.addShape(VectorShape::rectangle({0.6f, 0.04f}, Color::hex(0xC9A36B)).at({-0.3f, 1.58f}));
    target.addShape(VectorShape::polygon({{-0.6f, 1.58f}, {-0.72f, 1.66f}, {-0.54f, 1.58f}, {-0.72f, 1.5f}},
                                         Color::hex(0xD94F3D)));
}

void addTitle(Engine& engine) {
    GameObject& title = engine.createObject("Title");
    title.transform().setPosition({0.0f, 2.55f, 0.0f});
    TextMesh& text = title.addComponent<TextMesh>("Bowfall");
    text.setFontSize(64.0f);
    text.setFontStyle(FontStyle::Bold);
    text.setColor(Color::hex(0xFFF4D6));
    text.setOutline(0.07f, Color::hex(0x3B2A1A));
    // The highest Depth value keeps the name in front of the scenery on the default layer.
    text.setOrderInLayer(kTitle);
}

void addLeaves(Engine& engine) {
    const auto recipes = loadParticleRecipes(assetPath(kParticleRecipesFile));
    // The leaves are only decoration: without the recipes the fault is logged and the scene goes
    // on without them.
    if (!recipes.value) {
        Log::error(recipes.error);
        return;
    }
    const ParticleRecipe& leaves = recipes.value->fallingLeaves;
    GameObject& wind = engine.createObject("Leaves");
    // Above the sky's top edge at 5.5, so the leaves drift in from out of view.
    wind.transform().setPosition({-1.0f, 6.5f, 0.0f});
    ParticleEmitter& emitter = wind.addComponent<ParticleEmitter>(leaves.settings);
    // Runs the emitter ahead, so leaves are already in the air when the scene first shows.
    emitter.prewarm(leaves.prewarmSeconds);
}

}  // namespace

void buildDemoScene(Engine& engine) {
    GameObject& cameraObject = engine.createObject("Main Camera");
    cameraObject.setTag(std::string(kMainCameraTag));
    cameraObject.transform().setPosition({0.0f, 0.0f, -10.0f});
    Camera& camera = cameraObject.addComponent<Camera>();
    // The sky and the hills' outlines reach 5.5 from the middle, a little past this size, so a
    // larger view needs larger shapes as well.
    camera.setOrthographicSize(5.0f);
    camera.setBackgroundColor(Color::hex(0x3F7FCF));

    addSky(engine);
    addLand(engine);
    addTarget(engine);
    addArcher(engine);
    addTitle(engine);
    addLeaves(engine);
}

// Lists the scene under the name "demo". The launch options are ignored, so it is built the same
// way each time.
void registerDemoScenes(SceneDirectory& directory) {
    directory.add("demo", "A painted countryside with the game's name and an archer at practice",
                  [](Engine& engine, const SceneLaunch&) { buildDemoScene(engine); });
}

}  // namespace content
