/*
 * Makes the templates from which the arrow pooler builds enemy arrows, axes and javelins.
 * enemyMissileTemplate settles shape and flight variant from the tag once and returns a function
 * that equips an empty object with body, collider, drawing and flight component. The drawing
 * helpers and arm take the same probe tuning, so the drawn tip of an arrow or javelin sits at the
 * x of the eye the flight uses. arm also gives the flight its masks for the archer's head, body
 * and legs.
 */
#include "content/enemies/enemy_missiles.h"

#include "combat/axe.h"
#include "combat/axe_child.h"
#include "combat/campaign_axe.h"
#include "combat/campaign_enemy_arrow.h"
#include "combat/campaign_javelin.h"
#include "combat/javelin.h"
#include "combat/pool_tags.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/shape_renderer.h"
#include "platform/render/sorting_layers.h"

#include <string>

namespace content {

using namespace platform;

namespace {

enum class Shape { Arrow, Axe, Javelin };

// Shared by the three shapes, so missiles have one sorting layer and order. For the axe it is
// called on the blade, not on the flying object.
ShapeRenderer& look(GameObject& o) {
    auto& shapes = o.addComponent<ShapeRenderer>();
    shapes.setSortingLayerName(sorting_layer_names::Player);
    shapes.setOrderInLayer(12);
    return shapes;
}

// The shaft runs from x -0.35 to the tip, hence the length and the centre derived from both. With
// tip 0.3 it is 0.65 long and centred at -0.025. The feathers stay at the tail whatever the tip
// is.
void drawArrow(ShapeRenderer& s, float tip) {
    s.addShape(VectorShape::roundedRectangle({tip + 0.35f, 0.035f}, 0.017f, Color::hex(0x5a3a1e)).at({(tip - 0.35f) * 0.5f, 0.0f}));
    s.addShape(VectorShape::polygon({{tip + 0.02f, 0.0f}, {tip - 0.1f, 0.055f}, {tip - 0.07f, 0.0f}, {tip - 0.1f, -0.055f}},
                                    Color::hex(0x6b737c)));
    const Color feather = Color::hex(0x2b2b33);
    s.addShape(VectorShape::polygon({{-0.22f, 0.0f}, {-0.35f, 0.07f}, {-0.39f, 0.07f}, {-0.31f, 0.0f}}, feather));
    s.addShape(VectorShape::polygon({{-0.22f, 0.0f}, {-0.35f, -0.07f}, {-0.39f, -0.07f}, {-0.31f, 0.0f}}, feather));
}

// Built like the arrow, but with its tail at -0.6: a tip at 0.6 gives a shaft 1.2 long centred on
// the origin.
void drawJavelin(ShapeRenderer& s, float tip) {
    s.addShape(VectorShape::roundedRectangle({tip + 0.6f, 0.045f}, 0.02f, Color::hex(0x9b7a4e)).at({(tip - 0.6f) * 0.5f, 0.0f}));
    s.addShape(VectorShape::polygon({{tip + 0.05f, 0.0f}, {tip - 0.12f, 0.06f}, {tip - 0.12f, -0.06f}}, Color::hex(0xa7b0b8))
                   .withOutline(0.01f, Color::hex(0x4a525a)));
}

// The handle is centred on the origin, so the blade object turns about the middle of it.
void drawAxe(ShapeRenderer& s) {
    s.addShape(VectorShape::roundedRectangle({0.05f, 0.42f}, 0.02f, Color::hex(0x6b4423)));
    s.addShape(VectorShape::polygon({{0.02f, 0.2f}, {0.2f, 0.26f}, {0.22f, 0.06f}, {0.02f, 0.1f}}, Color::hex(0xb9c1c8))
                   .withOutline(0.015f, Color::hex(0x4a525a)));
}

// Works for any flight type that has these members; the campaign and the other variants are set up
// alike and differ only in the type passed in.
template <class Flight>
Flight& arm(GameObject& o, const combat::ProbeTuning& probe, float timeDestroy, const BattlefieldTuning& field) {
    // A child of the missile, so the eye turns and travels with it and its position is given in
    // the missile's own space.
    GameObject& eye = o.engine().createObject("eye", &o.transform());
    eye.transform().setLocalPosition({probe.eyeX, probe.eyeY, 0.0f});
    auto& flight = o.addComponent<Flight>();
    flight.timeDestroyArrowSet = timeDestroy;
    flight.vision = probe.vision;
    flight.timeDisableColliderSet = probe.timeDisableColliderSet;
    flight.eye = &eye;
    // The tuning holds layer numbers, the flight wants bit masks: layer 9 becomes 1u << 9, which
    // is 512.
    flight.HeadEnemy = 1u << field.archerHead;
    flight.BodyEnemy = 1u << field.archerBody;
    flight.LegsEnemy = 1u << field.archerLegs;
    return flight;
}

}  // namespace

Template enemyMissileTemplate(std::string_view tag, const combat::ProjectileTuning& projectiles, const BattlefieldTuning& field) {
    const std::string name(tag);
    // Picks the Campaign flight types in the template; the three other known tags get the plain
    // ones.
    const bool campaign = tag == combat::arrow_tags::EnemyArrowCampaign ||
                          tag == combat::arrow_tags::EnemyAxeCampaign || tag == combat::arrow_tags::JavelinCampaign;
    Shape shape;
    if (tag == combat::arrow_tags::EnemyArrowCampaign || tag == combat::arrow_tags::EnemyArrow) {
        shape = Shape::Arrow;
    } else if (tag == combat::arrow_tags::EnemyAxeCampaign || tag == combat::arrow_tags::Axe) {
        shape = Shape::Axe;
    } else if (tag == combat::arrow_tags::JavelinCampaign || tag == combat::arrow_tags::Javelin) {
        shape = Shape::Javelin;
    } else {
        // An unknown tag yields an empty Template, so a new missile needs its tag in this chain,
        // and in campaign too if it is one.
        return {};
    }
    // Copied, as is the name, because the template is called later, when the caller's tuning may
    // be gone; buildDrillGround moves its own away soon after.
    const combat::ProjectileTuning p = projectiles;
    const BattlefieldTuning f = field;
    return [name, campaign, shape, p, f](GameObject& o) {
        o.setName(name);
        o.setLayer(f.enemyMissile);
        auto& body = o.addComponent<Rigidbody2D>();
        // Continuous, so that a fast missile is not carried past something thin, like the straw
        // target's 0.12 wide post, between two physics steps.
        body.setContinuous(true);
        body.setMass(0.05f);
        switch (shape) {
            case Shape::Arrow: {
                // The box has a fixed size centred on the origin. Changing eyeX in the tuning
                // moves the probe and the drawn tip but not this box; the javelin works the same
                // way.
                o.addComponent<BoxCollider2D>(Vec2{0.6f, 0.05f}).setDensity(0.1f);
                drawArrow(look(o), p.enemyArrow.eyeX);
                if (campaign) {
                    arm<combat::CampaignEnemyArrow>(o, p.enemyArrow, p.timeDestroyArrowSet, f);
                } else {
                    arm<combat::IfEnemyArrow>(o, p.enemyArrow, p.timeDestroyArrowSet, f);
                }
                break;
            }
            case Shape::Javelin: {
                o.addComponent<BoxCollider2D>(Vec2{1.1f, 0.06f}).setDensity(0.1f);
                drawJavelin(look(o), p.javelin.eyeX);
                if (campaign) {
                    arm<combat::CampaignJavelin>(o, p.javelin, p.timeDestroyArrowSet, f);
                } else {
                    arm<combat::Javelin>(o, p.javelin, p.timeDestroyArrowSet, f);
                }
                break;
            }
            case Shape::Axe: {
                // The collider sits on the flying object, not on the blade, so the spin does not
                // touch it.
                o.addComponent<CircleCollider2D>(0.2f).setDensity(0.1f);
                // The blade spins inside the flying axe, which itself keeps to its path.
                GameObject& blade = o.engine().createObject("blade", &o.transform());
                drawAxe(look(blade));
                blade.addComponent<combat::AxeChild>().speedRotate = p.axeSpeedRotate;
                if (campaign) {
                    arm<combat::CampaignAxe>(o, p.axe, p.timeDestroyArrowSet, f);
                } else {
                    arm<combat::Axe>(o, p.axe, p.timeDestroyArrowSet, f);
                }
                break;
            }
        }
    };
}

}  // namespace content
