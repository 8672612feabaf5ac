#include "content/campaign/level_scenery.h"

#include "combat/follow_camera.h"
#include "combat/scene_tags.h"
#include "platform/core/camera.h"
#include "platform/physics/box_collider2d.h"
#include "platform/render/shape_renderer.h"

#include <algorithm>
#include <cmath>

namespace content {

using namespace platform;

namespace {

// Paint order inside the Default layer, back to front.
enum Depth : int { kSky = -100, kSun = -96, kClouds = -92, kFarHills = -84, kNearHills = -76, kTrees = -60,
                   kGround = -50, kRocks = -45 };

ShapeRenderer& shapes(Engine& engine, const char* name, Vec2 at, int order) {
    GameObject& object = engine.createObject(name);
    object.transform().setPosition({at.x, at.y, 0.0f});
    auto& renderer = object.addComponent<ShapeRenderer>();
    renderer.setOrderInLayer(order);
    return renderer;
}

constexpr float kShakeMargin = 1.0f;  // world units the scenery reaches past a view, for the camera's shake

// Half the view of the widest and of the tallest screen the scenery fills, at once: how far
// from the camera the scenery must reach on each axis. `field` is the camera field's shape
// (the engine's reference size).
Vec2 screensReach(const LevelLayout& layout, Vec2 field) {
    const Vec2 wide = viewHalfExtents(layout.cameraSize, {layout.scenery.widestScreen, 1.0f}, field);
    const Vec2 tall = viewHalfExtents(layout.cameraSize, {layout.scenery.tallestScreen, 1.0f}, field);
    return {std::max(wide.x, tall.x), std::max(wide.y, tall.y)};
}

// The level's extent along x: from behind the archer's start to past the last spawn point,
// and at least as far as the widest screen sees from the camera's first and last place.
struct Span {
    float left, right;
};

Span levelSpan(const LevelLayout& layout, Vec2 field) {
    float right = layout.stopPoint.x + layout.DistanceStopPoint * static_cast<float>(layout.maxWave);
    for (const auto& wave : layout.waves) {
        for (const Vec3& p : wave) right = std::max(right, p.x);
    }
    const float view = layout.cameraSize * 2.0f * 16.0f / 9.0f;
    const float seen = screensReach(layout, field).x + kShakeMargin;
    return {layout.archerX - std::max(view, seen - layout.cameraAheadX),
            right + std::max(view, seen + layout.cameraAheadX)};
}

// The two hill ranges: their crests rise and fall by at most `height` about `base`.
struct Range {
    float base, height, frequency, phase;
    float lowestCrest() const { return base - height; }
};

Range farHills(const LevelLayout& layout) { return {layout.groundTop + 4.2f, 1.1f, 0.28f, 0.6f}; }
Range nearHills(const LevelLayout& layout) { return {layout.groundTop + 2.0f, 0.7f, 0.45f, 2.4f}; }

// What lies behind a layer painted over it is never seen, and costs a phone's GPU as much to
// paint as what is: each layer stops this far under the lowest crest of the one in front.
constexpr float kHiddenOverlap = 0.1f;
// The sky moves with the camera, which shakes up and down a little; its lower edge stays
// this much further down, so a shake never shows the gap under it.
constexpr float kSkyShakeMargin = 0.25f;

std::vector<Vec2> hills(Span span, float base, float height, float frequency, float phase, float bottom) {
    std::vector<Vec2> points;
    for (float x = span.left; x <= span.right + 0.001f; x += 0.5f) {
        points.push_back({x, base + height * (0.6f * std::sin(frequency * x + phase) +
                                              0.4f * std::sin(2.3f * frequency * x + 1.7f * phase))});
    }
    points.push_back({span.right, bottom});
    points.push_back({span.left, bottom});
    return points;
}

void addSky(Engine& engine, const LevelLayout& layout, GameObject& camera) {
    // The gradient and the sun sit on the field; above it the sky keeps its top colour up to
    // the tallest screen's top edge, and it reaches past the widest screen's sides.
    const float h = layout.cameraSize * 2.0f + 2.0f;
    const Vec2 reach = screensReach(layout, engine.referenceSize()) + Vec2{kShakeMargin, kShakeMargin};
    ShapeRenderer& sky = shapes(engine, "Sky", {0.0f, layout.cameraY}, kSky);
    // The field's sky, shaded from the top of the view to its bottom, stops just under the far
    // hills' lowest crest (camera space): what the hills cover is never painted. Above the
    // field, up to the tallest screen's top edge, the top colour goes on.
    const float top = h * 0.5f;
    const float bottom = std::max(-h * 0.5f, farHills(layout).lowestCrest() - kHiddenOverlap - kSkyShakeMargin - layout.cameraY);
    sky.addShape(VectorShape::rectangle({reach.x * 2.0f, top - bottom},
                                        Paint::linear({0, top}, Color::hex(0x4F8FD0), {0, -h * 0.5f}, Color::hex(0xF5DDB0)))
                     .at({0.0f, (top + bottom) * 0.5f}));
    if (reach.y > top) {
        sky.addShape(VectorShape::rectangle({reach.x * 2.0f, reach.y - top}, Color::hex(0x4F8FD0)).at({0.0f, (reach.y + top) * 0.5f}));
    }
    sky.addShape(VectorShape::circle(1.5f, Color::hex(0xFFF1B8, 0.2f)).at({layout.cameraSize * 0.9f, h * 0.3f}));
    sky.addShape(VectorShape::circle(0.9f, Paint::linear({0, 0.9f}, Color::hex(0xFFF8D8), {0, -0.9f}, Color::hex(0xFFD873)))
                     .at({layout.cameraSize * 0.9f, h * 0.3f}));
    // The sky and the sun travel with the camera, so the far distance never runs out.
    sky.gameObject().addComponent<combat::FollowCamera>()._camera = &camera;
}

void addClouds(Engine& engine, const LevelLayout& layout) {
    for (const Vec3& c : layout.scenery.clouds) {
        ShapeRenderer& cloud = shapes(engine, "Cloud", {c.x, c.y}, kClouds);
        const float k = c.z;
        const Color white = Color::hex(0xFFFFFF, 0.9f);
        cloud.addShape(VectorShape::ellipse(Vec2{1.4f, 0.45f} * k, white));
        cloud.addShape(VectorShape::circle(0.55f * k, white).at(Vec2{-0.5f, 0.3f} * k));
        cloud.addShape(VectorShape::circle(0.72f * k, white).at(Vec2{0.3f, 0.42f} * k));
    }
}

void addHills(Engine& engine, const LevelLayout& layout, Span span) {
    const float g = layout.groundTop;
    const Range back = farHills(layout), front = nearHills(layout);
    ShapeRenderer& far = shapes(engine, "Far hills", {0.0f, 0.0f}, kFarHills);
    far.addShape(VectorShape::polygon(hills(span, back.base, back.height, back.frequency, back.phase,
                                            front.lowestCrest() - kHiddenOverlap),
                                      Paint::linear({0, g + 5.5f}, Color::hex(0x9CBF94), {0, g}, Color::hex(0x7AA57C))));
    ShapeRenderer& near = shapes(engine, "Near hills", {0.0f, 0.0f}, kNearHills);
    // Down to the ground's top edge, which the grass band covers.
    near.addShape(VectorShape::polygon(hills(span, front.base, front.height, front.frequency, front.phase, g - kHiddenOverlap),
                                       Paint::linear({0, g + 3.0f}, Color::hex(0x6AA353), {0, g}, Color::hex(0x4C8240))));
}

void addGround(Engine& engine, const LevelLayout& layout, Span span, int groundLayer) {
    const float width = span.right - span.left;
    // Down past the bottom of the tallest screen's view.
    const float seenBottom = layout.cameraY - screensReach(layout, engine.referenceSize()).y - kShakeMargin;
    const float depth = std::max(layout.cameraSize * 2.0f, layout.groundTop - seenBottom);
    GameObject& ground = engine.createObject("Ground");
    ground.setTag(std::string(combat::scene_tags::Ground));
    ground.setLayer(groundLayer);
    ground.transform().setPosition({(span.left + span.right) * 0.5f, layout.groundTop - depth * 0.5f, 0.0f});
    ground.addComponent<BoxCollider2D>(Vec2{width, depth});
    auto& earth = ground.addComponent<ShapeRenderer>();
    earth.setOrderInLayer(kGround);
    earth.addShape(VectorShape::rectangle({width, depth}, Paint::linear({0, depth * 0.5f}, Color::hex(0x8A6238),
                                                                       {0, depth * 0.5f - 3.0f}, Color::hex(0x5E3F22))));
    // The road: a paler band the archer walks along, and the grass edge above it.
    earth.addShape(VectorShape::rectangle({width, 0.5f}, Color::hex(0xB08A5A)).at({0.0f, depth * 0.5f - 0.3f}));
    earth.addShape(VectorShape::roundedRectangle({width + 0.4f, 0.3f}, 0.15f, Color::hex(0x4F8F3A)).at({0.0f, depth * 0.5f}));
    for (float x = span.left + 0.7f; x < span.right; x += 2.9f) {
        const float local = x - (span.left + span.right) * 0.5f;
        earth.addShape(VectorShape::ellipse({0.16f, 0.07f}, Color::hex(0x4A321C, 0.7f))
                           .at({local, depth * 0.5f - 0.9f - 0.4f * std::sin(x * 1.7f)}));
    }
}

void addTrees(Engine& engine, const LevelLayout& layout) {
    int i = 0;
    for (const float x : layout.scenery.trees) {
        const float h = 1.0f + 0.25f * std::sin(static_cast<float>(i++) * 2.1f);
        ShapeRenderer& tree = shapes(engine, "Tree", {x, layout.groundTop}, kTrees);
        tree.addShape(VectorShape::roundedRectangle({0.26f * h, 1.6f * h}, 0.08f * h, Color::hex(0x6B4423)).at({0, 0.8f * h}));
        tree.addShape(VectorShape::circle(0.7f * h, Color::hex(0x3E7A34)).at({-0.4f * h, 1.8f * h}));
        tree.addShape(VectorShape::circle(0.75f * h, Color::hex(0x3E7A34)).at({0.4f * h, 1.85f * h}));
        tree.addShape(VectorShape::circle(0.78f * h, Color::hex(0x4A8B3C)).at({0.0f, 2.45f * h}));
    }
}

void addRocks(Engine& engine, const LevelLayout& layout) {
    for (const float x : layout.scenery.rocks) {
        ShapeRenderer& rock = shapes(engine, "Rock", {x, layout.groundTop}, kRocks);
        rock.addShape(VectorShape::polygon({{-0.5f, 0.0f}, {-0.35f, 0.32f}, {0.0f, 0.45f}, {0.4f, 0.3f}, {0.55f, 0.0f}},
                                           Paint::linear({0, 0.45f}, Color::hex(0xA7A9A3), {0, 0}, Color::hex(0x6E706B)))
                          .withOutline(0.03f, Color::hex(0x4A4C48)));
    }
}

}  // namespace

void addLevelScenery(Engine& engine, const LevelLayout& layout, GameObject& camera, int groundLayer) {
    const Span span = levelSpan(layout, engine.referenceSize());
    addSky(engine, layout, camera);
    addClouds(engine, layout);
    addHills(engine, layout, span);
    addTrees(engine, layout);
    addGround(engine, layout, span, groundLayer);
    addRocks(engine, layout);
}

}  // namespace content
