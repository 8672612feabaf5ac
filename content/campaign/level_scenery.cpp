#include "content/campaign/level_scenery.h"

#include "combat/follow_camera.h"
#include "combat/scene_tags.h"
#include "content/campaign/scenery_backdrops.h"
#include "content/campaign/scenery_placement.h"
#include "content/campaign/scenery_props.h"
#include "platform/core/camera.h"
#include "platform/physics/box_collider2d.h"
#include "platform/render/shape_renderer.h"

#include <algorithm>
#include <cmath>

namespace content {

using namespace platform;
using namespace scenery_depth;

namespace {

constexpr std::uint32_t kStarStream = 0x400;  // the stars' places, the same in every level

ShapeRenderer& shapes(Engine& engine, const std::string& name, Vec2 at, int order) {
    GameObject& object = engine.createObject(name);
    object.transform().setPosition({at.x, at.y, 0.0f});
    auto& renderer = object.addComponent<ShapeRenderer>();
    renderer.setOrderInLayer(order);
    return renderer;
}

constexpr float kShakeMargin = 1.0f;  // world units the scenery reaches past a view, for the camera's shake

// What a layer in front hides is never seen, and costs as much to paint as what is: each
// layer stops this far under the lowest edge of the one in front.
constexpr float kHiddenOverlap = 0.1f;
// The sky moves with the camera, which shakes up and down a little over the still backdrops;
// its lower edge stays this much further down, so a shake never opens a gap under it.
constexpr float kSkyShakeMargin = 0.25f;

// Where the far and the near backdrop stop below: under the lowest edge of the layer in
// front (the near backdrop, then the ground's top), never under the depth they reach alone,
// and never above their own lowest edge.
float farBackdropBottom(const SceneryLook& look, float groundTop) {
    const float hidden = std::min(backdropLowest(look.near, groundTop), backdropLowest(look.far, groundTop));
    return std::max(groundTop - kBackdropSink, hidden - kHiddenOverlap);
}

float nearBackdropBottom(const SceneryLook& look, float groundTop) {
    const float hidden = std::min(groundTop, backdropLowest(look.near, groundTop));
    return std::max(groundTop - kBackdropSink, hidden - kHiddenOverlap);
}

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

void addSky(Engine& engine, const LevelLayout& layout, GameObject& camera) {
    const SkyLook& look = layout.scenery.look.sky;
    // The gradient and the sun sit on the field; above it the sky keeps its top colour up to
    // the tallest screen's top edge, and it reaches past the widest screen's sides.
    const float h = layout.cameraSize * 2.0f + 2.0f;
    const Vec2 reach = screensReach(layout, engine.referenceSize()) + Vec2{kShakeMargin, kShakeMargin};
    ShapeRenderer& sky = shapes(engine, "Sky", {0.0f, layout.cameraY}, kSky);
    // Down to just under the far backdrop's lowest edge (camera space), which hides the rest.
    // The rectangle's colours are those of its corners blended between, so it is shaded from
    // the colour of its top to that of the bottom it would have had, as it was uncut.
    const Paint field = Paint::linear({0, h * 0.5f}, look.top, {0, -h * 0.2f}, look.bottom);
    const float hidden = backdropLowest(layout.scenery.look.far, layout.groundTop) - kHiddenOverlap - kSkyShakeMargin -
                         layout.cameraY;
    const float bottom = std::clamp(hidden, -reach.y, reach.y);
    sky.addShape(VectorShape::rectangle({reach.x * 2.0f, reach.y - bottom},
                                        Paint::linear({0, reach.y}, field.at({0, reach.y}), {0, -reach.y},
                                                      field.at({0, -reach.y})))
                     .at({0.0f, (reach.y + bottom) * 0.5f}));
    for (int i = 0; i < look.stars; ++i) {
        const auto unit = [i](std::uint32_t which) { return seededUnit(0, kStarStream + which, static_cast<std::uint32_t>(i)); };
        const Vec2 at{(unit(0) * 2.0f - 1.0f) * reach.x, h * 0.02f + unit(1) * (reach.y - h * 0.02f)};
        const float size = 0.03f + 0.05f * unit(2) * unit(2);
        sky.addShape(VectorShape::circle(size, look.starColour.withAlpha(look.starColour.a * (0.45f + 0.55f * unit(3)))).at(at));
    }
    const Vec2 body{layout.cameraSize * look.bodyX, h * look.bodyY};
    if (look.glowRadius > 0.0f) sky.addShape(VectorShape::circle(look.glowRadius, look.glow).at(body));
    const float r = look.bodyRadius;
    sky.addShape(VectorShape::circle(r, Paint::linear({0, r}, look.light, {0, -r}, look.dark)).at(body));
    if (look.body == SkyBody::Moon) {
        // The moon's seas.
        const Color sea = look.dark.withAlpha(0.55f);
        sky.addShape(VectorShape::circle(r * 0.26f, sea).at(body + Vec2{-0.3f, 0.22f} * r));
        sky.addShape(VectorShape::circle(r * 0.18f, sea).at(body + Vec2{0.32f, -0.28f} * r));
        sky.addShape(VectorShape::circle(r * 0.12f, sea).at(body + Vec2{0.1f, 0.45f} * r));
    }
    // The sky and the sun travel with the camera, so the far distance never runs out.
    sky.gameObject().addComponent<combat::FollowCamera>()._camera = &camera;
}

void addClouds(Engine& engine, const LevelLayout& layout, Span span) {
    const std::optional<CloudLook>& look = layout.scenery.look.clouds;
    if (!look) return;
    const std::vector<Vec3> clouds = layout.scenery.clouds
                                         ? *layout.scenery.clouds
                                         : strewClouds(*look, layout.scenery.seed, span.left, span.right, layout.groundTop);
    for (const Vec3& c : clouds) {
        ShapeRenderer& cloud = shapes(engine, "Cloud", {c.x, c.y}, kClouds);
        const float k = c.z;
        cloud.addShape(VectorShape::ellipse(Vec2{1.4f, 0.45f} * k, look->colour));
        cloud.addShape(VectorShape::circle(0.55f * k, look->colour).at(Vec2{-0.5f, 0.3f} * k));
        cloud.addShape(VectorShape::circle(0.72f * k, look->colour).at(Vec2{0.3f, 0.42f} * k));
    }
}

void addBackdrops(Engine& engine, const LevelLayout& layout, Span span) {
    const SceneryLook& look = layout.scenery.look;
    ShapeRenderer& far = shapes(engine, "Far backdrop", {0.0f, 0.0f}, kFarBackdrop);
    const float g = layout.groundTop;
    for (VectorShape& s : backdropShapes(look.far, span.left, span.right, g, farBackdropBottom(look, g))) {
        far.addShape(std::move(s));
    }
    ShapeRenderer& near = shapes(engine, "Near backdrop", {0.0f, 0.0f}, kNearBackdrop);
    for (VectorShape& s : backdropShapes(look.near, span.left, span.right, g, nearBackdropBottom(look, g))) {
        near.addShape(std::move(s));
    }
}

// What lies on the road and under it, in the ground's own space (its top at `top`).
void groundDetail(ShapeRenderer& earth, const GroundLook& g, Span span, float width, float top) {
    const float middle = (span.left + span.right) * 0.5f;
    switch (g.kind) {
        case GroundKind::Grass:
            // The road: a paler band the archer walks along, and the grass edge above it.
            earth.addShape(VectorShape::rectangle({width, 0.5f}, g.road).at({0.0f, top - 0.3f}));
            earth.addShape(VectorShape::roundedRectangle({width + 0.4f, 0.3f}, 0.15f, g.edge).at({0.0f, top}));
            for (float x = span.left + 0.7f; x < span.right; x += g.speckEvery) {
                earth.addShape(VectorShape::ellipse({0.16f, 0.07f}, g.speck)
                                   .at({x - middle, top - 0.9f - 0.4f * std::sin(x * 1.7f)}));
            }
            break;
        case GroundKind::Sand:
            // Packed sand to walk on under a soft crest, and ripples the wind left.
            earth.addShape(VectorShape::rectangle({width, 0.42f}, g.road).at({0.0f, top - 0.25f}));
            earth.addShape(VectorShape::rectangle({width, 0.1f}, g.edge).at({0.0f, top - 0.03f}));
            for (float x = span.left + 0.4f; x < span.right; x += g.speckEvery) {
                const float depth = 0.7f + 0.5f * (0.5f + 0.5f * std::sin(x * 2.3f));
                earth.addShape(VectorShape::ellipse({0.42f, 0.035f}, g.speck).at({x - middle, top - depth}));
                earth.addShape(VectorShape::ellipse({0.3f, 0.03f}, g.speck).at({x - middle + 0.5f, top - depth - 0.18f}));
            }
            break;
        case GroundKind::Paving: {
            // Flagstones with their joints, a kerb along the top, and courses of stone below.
            const float slab = g.speckEvery;
            earth.addShape(VectorShape::rectangle({width, 0.55f}, g.road).at({0.0f, top - 0.3f}));
            earth.addShape(VectorShape::rectangle({width, 0.12f}, g.edge).at({0.0f, top - 0.02f}));
            for (const float course : {0.6f, 1.35f, 2.1f}) {
                earth.addShape(VectorShape::rectangle({width, 0.06f}, g.speck).at({0.0f, top - course}));
            }
            int row = 0;
            for (const float course : {0.3f, 0.97f, 1.72f}) {
                const float height = course < 0.5f ? 0.5f : 0.69f;
                const float shift = (row++ % 2) * slab * 0.5f;
                for (float x = span.left + shift; x < span.right; x += slab) {
                    earth.addShape(VectorShape::rectangle({0.06f, height}, g.speck).at({x - middle, top - course}));
                }
            }
            break;
        }
    }
}

void addGround(Engine& engine, const LevelLayout& layout, Span span, int groundLayer) {
    const GroundLook& look = layout.scenery.look.ground;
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
    earth.addShape(VectorShape::rectangle({width, depth}, Paint::linear({0, depth * 0.5f}, look.top, {0, depth * 0.5f - 3.0f},
                                                                       look.bottom)));
    groundDetail(earth, look, span, width, depth * 0.5f);
}

void addProps(Engine& engine, const LevelLayout& layout, Span span) {
    const SceneryLayout& s = layout.scenery;
    const std::vector<PlacedProp> props = s.props ? *s.props : strewProps(s.look, s.seed, span.left, span.right);
    for (const PlacedProp& p : props) {
        const PropLook* look = s.look.prop(p.kind);
        if (!look) continue;  // not reached: the level's own props are of kinds its setting has
        ShapeRenderer& prop = shapes(engine, propObjectName(p.kind), {p.x, layout.groundTop},
                                     look->depth == PropDepth::Back ? kBackProps : kFrontProps);
        for (VectorShape& shape : propShapes(*look, p.scale, p.mirrored)) prop.addShape(std::move(shape));
    }
}

}  // namespace

void addLevelScenery(Engine& engine, const LevelLayout& layout, GameObject& camera, int groundLayer) {
    const Span span = levelSpan(layout, engine.referenceSize());
    addSky(engine, layout, camera);
    addClouds(engine, layout, span);
    addBackdrops(engine, layout, span);
    addGround(engine, layout, span, groundLayer);
    addProps(engine, layout, span);
}

}  // namespace content
