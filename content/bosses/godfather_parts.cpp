/*
 * Builds the boss's pieces in two ways. Some functions attach children and components to a given
 * owner at once and hand back references or pointers that own nothing. The others return a
 * Template, a closure that dresses an object each time it is run, and so capture their settings by
 * value. The zones have to be made before the effects, which take pointers to them. Apart from the
 * skeleton figure, the pieces are drawn as vector shapes worked out here.
 */
#include "content/bosses/godfather_parts.h"

#include "combat/axe_child.h"
#include "combat/enemy_combat.h"
#include "combat/hit_zones.h"
#include "combat/particle_controller.h"
#include "combat/rock.h"
#include "combat/scene_tags.h"
#include "content/enemies/soldier_effects.h"
#include "content/enemies/template_parts.h"
#include "enemies/bosses/godfather_body_part.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/anim/skeleton_renderer.h"
#include "platform/core/log.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/shape_renderer.h"
#include "platform/render/sorting_layers.h"

#include <cmath>

namespace content {

using namespace platform;

namespace {

ShapeRenderer& drawn(GameObject& o, std::string_view layer, int order) {
    auto& shapes = o.addComponent<ShapeRenderer>();
    shapes.setSortingLayerName(layer);
    shapes.setOrderInLayer(order);
    return shapes;
}

// Nine corners 40 degrees apart, starting at 20 degrees plus `turn`, each pushed in or out by its
// entry in kBumps; the loop count must match that table. 0.0174533 turns degrees into radians.
// With r = 1 and turn = 0 the first corner is near (0.94, 0.34), and none lies further out than
// 1.05 r.
std::vector<Vec2> boulder(float r, float turn) {
    static constexpr float kBumps[] = {1.0f, 0.86f, 1.05f, 0.92f, 1.0f, 0.84f, 0.98f, 0.9f, 1.04f};
    std::vector<Vec2> points;
    for (int i = 0; i < 9; ++i) {
        const float a = (20.0f + 40.0f * static_cast<float>(i) + turn) * 0.0174533f;
        points.push_back({r * kBumps[i] * std::cos(a), r * kBumps[i] * std::sin(a)});
    }
    return points;
}

// Ten points 36 degrees apart, the first straight up. Even ones lie at r and odd ones at 0.45 r,
// which gives five tips: r = 0.16 puts the notches 0.072 from the centre.
std::vector<Vec2> star(Vec2 c, float r) {
    std::vector<Vec2> points;
    for (int i = 0; i < 10; ++i) {
        const float a = (90.0f + 36.0f * static_cast<float>(i)) * 0.0174533f;
        const float k = i % 2 == 0 ? r : r * 0.45f;
        points.push_back({c.x + k * std::cos(a), c.y + k * std::sin(a)});
    }
    return points;
}

const Color kStone = Color::hex(0x8d8a83);
const Color kStoneDark = Color::hex(0x5f5c56);

Template brokenRockTemplate(float radius) {
    return [radius](GameObject& o) {
        o.setName("BrokenRock");
        auto& shapes = drawn(o, sorting_layer_names::Particle, 5);
        const Vec2 spots[] = {{-0.7f, 0.1f}, {0.6f, 0.3f}, {0.0f, -0.4f}, {0.3f, 0.8f}, {-0.4f, 0.7f}};
        for (int i = 0; i < 5; ++i) {
            // Sizes and offsets both scale with the rock, so the pieces keep their arrangement:
            // radius 0.4 gives pieces of 0.14, the first at (-0.28, 0.04). The growing turn keeps
            // the five outlines from looking alike.
            shapes.addShape(VectorShape::polygon(boulder(radius * 0.35f, 30.0f * static_cast<float>(i)), kStone)
                                .withOutline(0.02f, kStoneDark)
                                .at(spots[i] * radius));
        }
        o.addComponent<combat::ParticleController>().timeDestroySet = 0.4f;
    };
}

}  // namespace

GameObject& godFatherFigure(GameObject& owner, const GodFatherLook& look) {
    // Unlike the soldiers' figures, his is drawn facing the archer: no half turn.
    GameObject& part = childPart(owner, "GodFatherFigure", {0.0f, 0.0f});
    // The scale sits on the child, so it resizes the drawing and leaves the owner and its hit
    // zones as they are.
    part.transform().setLocalScale({look.scale, look.scale, 1.0f});
    // Without figure data the child is still returned, but bare: it has no animation, renderer or
    // driver, so a caller cannot count on finding them.
    if (auto data = enemyFigures(owner.engine()).figure(look.figure)) {
        auto& animation = part.addComponent<SkeletonAnimation>(data);
        // An empty skin name leaves the skin alone. A skin that cannot be set is only reported,
        // and the figure is still built.
        if (!look.skin.empty() && !animation.setSkin(look.skin)) Log::warning("figure " + look.figure + " has no skin " + look.skin);
        auto& renderer = part.addComponent<SkeletonRenderer>();
        renderer.setSortingLayerName(sorting_layer_names::Default);
        renderer.setOrderInLayer(10);
        part.addComponent<enemies::GodFatherBodyPart>().skeletonAnimation = &animation;
    }
    return part;
}

GodFatherZones godFatherZones(GameObject& owner, const GodFatherLook& look, const BattlefieldTuning& field) {
    GodFatherZones zones;
    // Each zone takes its layer from the battlefield and its shape from the look, so both forms
    // share layers while differing in build.
    zones.head = &hitZone(owner, combat::hit_zones::Head, field.enemyHead, look.head);
    zones.body = &hitZone(owner, combat::hit_zones::Body, field.enemyBody, look.body);
    zones.legs = &hitZone(owner, combat::hit_zones::Legs, field.enemyLegs, look.legs);
    return zones;
}

void addGodFatherEffects(GameObject& owner, combat::EnemyCombat& combat, const SoldierTuning& t, const GodFatherZones& zones) {
    addHitEffects(owner, t, {zones.head, zones.body, zones.legs}, true);
    // The burning effect is tied to the body zone, so `zones` must already be filled by
    // godFatherZones for this same owner.
    combat.ParticleFire = zones.body;
    combat.coin = headShotCoinTemplate(t.feedback);
}

Template godFatherRockTemplate(const GodFatherRockTuning& rock, const BattlefieldTuning& field) {
    // Copies for the closure to hold: the template may run long after this call, when the caller's
    // references could be gone.
    const GodFatherRockTuning r = rock;
    const BattlefieldTuning f = field;
    return [r, f](GameObject& o) {
        o.setName("Rock");
        o.setTag(std::string(combat::scene_tags::Rock));
        o.setLayer(f.enemyMissile);
        auto& body = o.addComponent<Rigidbody2D>();
        body.setGravityScale(r.gravityScale);
        body.setMass(0.5f);
        // The box is a little smaller than the drawing: radius 0.5 gives sides of 0.8, while the
        // outline's corners reach up to 0.525 from the centre.
        o.addComponent<BoxCollider2D>(Vec2{r.radius * 1.6f, r.radius * 1.6f});
        drawn(o, sorting_layer_names::Player, 12)
            .addShape(VectorShape::polygon(boulder(r.radius, 0.0f), kStone).withOutline(0.03f, kStoneDark));
        GameObject& eye = o.engine().createObject("eye", &o.transform());
        auto& flight = o.addComponent<combat::Rock>();
        // The pieces are sized from the same radius as the rock, so a retuned rock breaks into
        // matching pieces.
        flight.brokenRock = brokenRockTemplate(r.radius);
        flight.timeSetCollider = r.timeSetCollider;
        flight.vision = r.radius;
        flight.eye = &eye;
        // Masks, not layer numbers: one bit for each layer, so layer 9 becomes 512. The rock's
        // enemy is the archer, hence his layers here and not the boss's.
        flight.HeadEnemy = 1u << f.archerHead;
        flight.BodyEnemy = 1u << f.archerBody;
        flight.LegsEnemy = 1u << f.archerLegs;
    };
}

Template dizzyStarsTemplate(float lifetime) {
    return [lifetime](GameObject& o) {
        o.setName("DizzyStars");
        // The stars sit on a child, so the spin and the flattening apply to the ring, while the
        // object above it carries the lifetime.
        GameObject& ring = o.engine().createObject("Stars", &o.transform());
        auto& shapes = drawn(ring, sorting_layer_names::Particle, 20);
        // Angles in radians, about a third of a circle apart.
        for (float a : {0.0f, 2.1f, 4.2f}) {
            shapes.addShape(VectorShape::polygon(star({0.55f * std::cos(a), 0.55f * std::sin(a)}, 0.16f), Color::hex(0xffd84a))
                                .withOutline(0.02f, Color::hex(0x8a6a10)));
        }
        ring.addComponent<combat::AxeChild>().speedRotate = 6.0f;
        // Flattens the circle into an ellipse, as if seen from the side: 0.55 wide of the centre
        // but only about 0.19 high, in the ring's own axes.
        ring.transform().setLocalScale({1.0f, 0.35f, 1.0f});
        o.addComponent<combat::ParticleController>().timeDestroySet = lifetime;
    };
}

Template godFatherPlatformTemplate(PointTuning size, float top) {
    return [size, top](GameObject& o) {
        o.setName("GodFatherPlatform");
        // `top` is the slab's upper edge, so its centre lies half a height lower: top 0 and height
        // 1 give -0.5.
        const Vec2 centre{0.0f, top - size.y * 0.5f};
        auto& shapes = drawn(o, sorting_layer_names::Default, 2);
        shapes.addShape(VectorShape::roundedRectangle({size.x, size.y}, size.y * 0.3f, Color::hex(0x7b746a))
                            .withOutline(0.05f, Color::hex(0x3d3832))
                            .at(centre));
        shapes.addShape(VectorShape::roundedRectangle({size.x * 0.96f, size.y * 0.25f}, size.y * 0.1f, Color::hex(0x9c958a))
                            .at({0.0f, top - size.y * 0.2f}));
        // Chains hanging from the slab's ends.
        for (float side : {-0.4f, 0.4f}) {
            // Each chain starts at the slab's underside and leans inwards. For a slab 10 wide and
            // 1 high with its top at 0, the right one runs from (4, -1) to (3.2, -2.2).
            shapes.addShape(VectorShape::polyline({{side * size.x, top - size.y}, {side * size.x * 0.8f, top - size.y * 2.2f}},
                                                  0.06f, Color::hex(0x4a4540)));
        }
    };
}

PowerBar godFatherPowerBar(GameObject& owner, PointTuning centre, PointTuning size) {
    PowerBar bar;
    GameObject& background = childPart(owner, "BgPower", vec(centre));
    drawn(background, sorting_layer_names::Particle, 30)
        .addShape(VectorShape::roundedRectangle({size.x + 0.12f, size.y + 0.12f}, 0.08f, Color::hex(0x1b1a20))
                      .withOutline(0.03f, Color::hex(0xd9b44a)));
    // The fill's origin is the bar's left end and its shape is shifted right by half a width, so
    // scaling x stretches it rightwards only. With a width of 2 the origin is at -1, and a scale
    // of 0.5 covers -1 to 0.
    GameObject& fill = childPart(background, "Power", {-size.x * 0.5f, 0.0f});
    drawn(fill, sorting_layer_names::Particle, 31)
        .addShape(VectorShape::roundedRectangle({size.x, size.y}, 0.05f,
                                                Paint::linear({0, 0}, Color::hex(0xffe27a), {size.x, 0}, Color::hex(0xff6a1a)))
                      .at({size.x * 0.5f, 0.0f}));
    // Starts empty; the x scale is the filled share, from 0 to 1.
    fill.transform().setLocalScale({0.0f, 1.0f, 1.0f});
    // The fill is a child of the background, so this one switch hides both.
    background.setActive(false);
    bar.background = &background;
    bar.fill = &fill;
    return bar;
}

}  // namespace content
