/*
 * Builds the run's sky, its two panels and one ground collider, then sets up the controller that
 * leapfrogs the panels. The panels carry only drawn shapes; the collider is an object of its own,
 * so a jump moves no ground. When the run starts at a later wave, the panels are first moved by
 * the jumps already due, and the order in which the controller gets them must match the number of
 * those jumps.
 */
#include "content/infinity/run_scenery.h"

#include "combat/follow_camera.h"
#include "combat/scene_tags.h"
#include "content/campaign/level_scenery.h"
#include "content/campaign/scenery_backdrops.h"
#include "content/campaign/scenery_placement.h"
#include "content/campaign/scenery_props.h"
#include "infinity/run/back_ground_controller.h"
#include "platform/physics/box_collider2d.h"
#include "platform/render/shape_renderer.h"

#include <algorithm>

namespace content {

using namespace platform;
using namespace scenery_depth;

namespace {

constexpr float kSkyReach = 40.0f;     // half the sky's width and height: past any screen's view
constexpr float kGroundDepth = 14.0f;  // below the lowest view
constexpr float kBehindStart = 40.0f;  // ground behind the archer's start

// `at` is in the parent's space, or the world's when `parent` is null. z is 0 for each object made
// here, so what covers what is left to `order`.
ShapeRenderer& shapes(Engine& engine, const std::string& name, Transform* parent, Vec2 at, int order) {
    GameObject& object = engine.createObject(name, parent);
    object.transform().setLocalPosition({at.x, at.y, 0.0f});
    auto& renderer = object.addComponent<ShapeRenderer>();
    renderer.setOrderInLayer(order);
    return renderer;
}

void addSky(Engine& engine, const RunLayout& layout, const SkyLook& look, GameObject& camera) {
    ShapeRenderer& sky = shapes(engine, "Sky", nullptr, {0.0f, layout.cameraY}, kSky);
    const float h = layout.cameraSize * 2.0f;
    // The gradient is sized by the view, not by the much larger rectangle. With a cameraSize of 5
    // it runs from look.top at y 5, the view's upper edge, to look.bottom at y -2; spread over all
    // 80 units, the view would show only a thin slice of it.
    sky.addShape(VectorShape::rectangle({kSkyReach * 2.0f, kSkyReach * 2.0f},
                                        Paint::linear({0, h * 0.5f}, look.top, {0, -h * 0.2f}, look.bottom)));
    // bodyX is a share of the view's half height and bodyY of its full height, both from the sky's
    // centre: a cameraSize of 5 with 0.6 and 0.25 gives (3, 2.5).
    const Vec2 body{layout.cameraSize * look.bodyX, h * look.bodyY};
    if (look.glowRadius > 0.0f) sky.addShape(VectorShape::circle(look.glowRadius, look.glow).at(body));
    const float r = look.bodyRadius;
    sky.addShape(VectorShape::circle(r, Paint::linear({0, r}, look.light, {0, -r}, look.dark)).at(body));
    sky.gameObject().addComponent<combat::FollowCamera>()._camera = &camera;
}

// One panel, from x 0 to `width` in its own space.
GameObject& addPanel(Engine& engine, const RunLayout& layout, const SceneryLook& look, std::uint32_t seed, int index) {
    GameObject& panel = engine.createObject("BackgroundPanel" + std::to_string(index));
    // Panel i starts i widths after panelLeft: with -10 and a width of 30 the two stand at x -10
    // and 20.
    panel.transform().setPosition({layout.panelLeft + layout.panelWidth * static_cast<float>(index), 0.0f, 0.0f});
    Transform* parent = &panel.transform();
    const float w = layout.panelWidth;
    const float g = layout.groundTop;
    // A little wider than the panel, so two neighbours meet without a seam.
    const float left = -0.5f, right = w + 0.5f;
    ShapeRenderer& far = shapes(engine, "Far backdrop", parent, {0.0f, 0.0f}, kFarBackdrop);
    for (VectorShape& s : backdropShapes(look.far, left, right, g, g - kBackdropSink)) far.addShape(std::move(s));
    ShapeRenderer& near = shapes(engine, "Near backdrop", parent, {0.0f, 0.0f}, kNearBackdrop);
    for (VectorShape& s : backdropShapes(look.near, left, right, g, g - kBackdropSink)) near.addShape(std::move(s));
    // The object's centre lies half the depth under groundTop, so in its own space the surface is
    // at y 7. The shapes below are placed against that.
    ShapeRenderer& earth = shapes(engine, "Road", parent, {w * 0.5f, g - kGroundDepth * 0.5f}, kGround);
    const GroundLook& ground = look.ground;
    earth.addShape(VectorShape::rectangle(
        {right - left, kGroundDepth},
        Paint::linear({0, kGroundDepth * 0.5f}, ground.top, {0, kGroundDepth * 0.5f - 3.0f}, ground.bottom)));
    // The road is 0.5 high and centred 0.3 under the surface, so it covers 0.05 to 0.55 below it.
    // The edge strip added next straddles the surface, 0.15 to either side.
    earth.addShape(VectorShape::rectangle({right - left, 0.5f}, ground.road).at({0.0f, kGroundDepth * 0.5f - 0.3f}));
    earth.addShape(
        VectorShape::roundedRectangle({right - left, 0.3f}, 0.15f, ground.edge).at({0.0f, kGroundDepth * 0.5f}));
    // The index shifts the seed so that the panels are not both strewn from the same one; panel 0
    // keeps the run's seed as it is. Unsigned arithmetic wraps on a large seed instead of
    // overflowing.
    const std::uint32_t panelSeed = seed + static_cast<std::uint32_t>(index) * 7919u;
    // Strewn over 0 to w, without the half unit of overlap at each side. A kind that has no look
    // is passed over.
    for (const PlacedProp& p : strewProps(look, panelSeed, 0.0f, w)) {
        const PropLook* prop = look.prop(p.kind);
        if (!prop) continue;
        ShapeRenderer& r = shapes(engine, propObjectName(p.kind), parent, {p.x, g},
                                  prop->depth == PropDepth::Back ? kBackProps : kFrontProps);
        for (VectorShape& shape : propShapes(*prop, p.scale, p.mirrored)) r.addShape(std::move(shape));
    }
    if (look.clouds) {
        for (const Vec3& c : strewClouds(*look.clouds, panelSeed, 0.0f, w, g)) {
            ShapeRenderer& cloud = shapes(engine, "Cloud", parent, {c.x, c.y}, kClouds);
            // z is no depth here but the cloud's scale: sizes and offsets are both multiplied by
            // it, so the three shapes keep their arrangement.
            const float k = c.z;
            cloud.addShape(VectorShape::ellipse(Vec2{1.4f, 0.45f} * k, look.clouds->colour));
            cloud.addShape(VectorShape::circle(0.55f * k, look.clouds->colour).at(Vec2{-0.5f, 0.3f} * k));
            cloud.addShape(VectorShape::circle(0.72f * k, look.clouds->colour).at(Vec2{0.3f, 0.42f} * k));
        }
    }
    return panel;
}

// The right end lies maxWave + 1 distances past the first stop point, plus a panel's width. With
// that point at x 10, a distance of 60, 20 waves and panels 30 wide it is 10 + 60 * 21 + 30 =
// 1300. A longer run therefore lengthens the ground by itself.
void addGroundCollider(Engine& engine, const InfinityRunData& run, int groundLayer) {
    const RunLayout& l = run.layout;
    const float left = l.archerX - kBehindStart;
    const float right = l.stopPoint.x +
                        run.settings.distanceBeetwenStopPoint * static_cast<float>(run.settings.maxWave + 1) +
                        l.panelWidth;
    GameObject& ground = engine.createObject("Ground");
    ground.setTag(std::string(combat::scene_tags::Ground));
    ground.setLayer(groundLayer);
    // Centred half its depth below groundTop, which puts the collider's upper face exactly at
    // groundTop.
    ground.transform().setPosition({(left + right) * 0.5f, l.groundTop - kGroundDepth * 0.5f, 0.0f});
    ground.addComponent<BoxCollider2D>(Vec2{right - left, kGroundDepth});
}

}  // namespace

RunScenery addRunScenery(Engine& engine, const InfinityRunData& run, const SceneryLook& look, GameObject& camera,
                         int groundLayer, int firstWave) {
    addSky(engine, run.layout, look.sky, camera);
    RunScenery scenery;
    for (int i = 0; i < 2; ++i) {
        scenery.panels[static_cast<std::size_t>(i)] = &addPanel(engine, run.layout, look, run.settings.scenerySeed, i);
    }
    addGroundCollider(engine, run, groundLayer);
    // The jumps of the stop points before the first: at every fourth, the two panels in turn.
    const int jumps = (firstWave - 1) / 4;
    // The division drops the remainder: starting at waves 1 to 4 means no jump, at 5 to 8 one.
    // Wave 14 gives 13 / 4 = 3, which moves panel 0, then panel 1, then panel 0 again.
    for (int j = 0; j < jumps; ++j) {
        Transform& panel = scenery.panels[static_cast<std::size_t>(j % 2)]->transform();
        panel.setPosition(panel.position() + Vec3{run.layout.offsetX, 0.0f, 0.0f});
    }
    auto& leapfrog = engine.createObject("BackGroundController").addComponent<infinity::BackGroundController>();
    // The controller starts with the first of its two to jump: after an odd number of jumps
    // that is the second panel.
    if (jumps % 2 == 0) {
        leapfrog.arrBackground = {scenery.panels[0], scenery.panels[1]};
    } else {
        // After the three jumps of a start at wave 14, panel 0 has moved twice and panel 1 once,
        // so panel 1 is next. The wrong order here would move the same panel twice running.
        leapfrog.arrBackground = {scenery.panels[1], scenery.panels[0]};
    }
    leapfrog.offsetX = run.layout.offsetX;
    return scenery;
}

}  // namespace content
