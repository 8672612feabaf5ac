/*
 * Builds an arrow as a Template, a closure that furnishes the object it is run on: body, collider,
 * drawn shapes, a child object for the probing tip, and then the flight component made by the
 * caller's function. That component is armed last with the tuning, the layer values and three
 * trail templates, which it receives as recipes rather than as live objects. The campaign arrow is
 * this shared builder with its own name and flight type.
 */
#include "content/archer/campaign_arrow.h"

#include "combat/campaignplayer_arrow.h"
#include "combat/scene_tags.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/shape_renderer.h"
#include "platform/render/sorting_layers.h"

namespace content {

using namespace platform;

namespace {

// A trail that streams behind the arrow: particles stay where they are emitted.
Template trail(const char* name, const ArrowTrailTuning& tuning, const TrailColours& colours) {
    // Copied out of the reference, because the closure may run after the caller's colours are
    // gone. The name stays a bare pointer, so it must outlive the template, as the string literals
    // passed below do.
    const Color from = colours.from;
    const Color to = colours.to;
    return [name, tuning, from, to](GameObject& o) {
        o.setName(name);
        ParticleSettings settings;
        settings.maxParticles = tuning.count;
        settings.ratePerSecond = tuning.rate;
        settings.lifetimeMin = tuning.lifetimeMin;
        settings.lifetimeMax = tuning.lifetimeMax;
        settings.speedMin = tuning.speedMin;
        settings.speedMax = tuning.speedMax;
        settings.gravity = {0.0f, tuning.rise};
        settings.startSize = tuning.startSize;
        settings.endSize = tuning.endSize;
        settings.startColor = from;
        // Fades to the end tint at zero alpha, so a particle thins out over its life instead of
        // vanishing at once.
        settings.endColor = to.withAlpha(0.0f);
        settings.emitRadius = tuning.radius;
        auto& emitter = o.addComponent<ParticleEmitter>(settings);
        emitter.setSortingLayerName(sorting_layer_names::Player);
        // One below the arrow's own order of 10 in the same sorting layer, so the arrow is drawn
        // over its trail.
        emitter.setOrderInLayer(9);
    };
}

}  // namespace

Template playerArrowTemplate(std::string name, const combat::ProjectileTuning& tuning, const CampaignArrowLayers& layers,
                             const CampaignArrowTuning& shape, ArrowFlightMaker addFlight, float bounciness) {
    // Captures by value, since the template can be run long after the arguments of this call have
    // gone.
    return [name, tuning, layers, shape, addFlight, bounciness](GameObject& o) {
        Engine& engine = o.engine();
        o.setName(name);
        o.setTag(std::string(combat::scene_tags::Arrow));
        o.setLayer(layers.arrowLayer);
        auto& body = o.addComponent<Rigidbody2D>();
        // A thin, fast body could otherwise pass through a collider between two physics steps.
        body.setContinuous(true);
        // Its nose is steered along its flight by code; a blow must not set it spinning.
        body.setFixedRotation(true);
        body.setMass(shape.mass);
        auto& box = o.addComponent<BoxCollider2D>(Vec2{shape.length, shape.thickness}, Vec2{0.05f, 0.0f});
        box.setDensity(0.1f);
        // Zero, the default, leaves the collider's bounciness untouched.
        if (bounciness > 0.0f) box.setBounciness(bounciness);

        // The drawing is measured from the probe: the shaft runs from x = -0.4 to the tip, and the
        // head ends 0.02 beyond it. A tip at 0.4 gives a shaft 0.8 long centred on 0.
        const float tip = tuning.playerArrow.eyeX;
        auto& look = o.addComponent<ShapeRenderer>();
        const Color wood = Color::hex(0x8a5a2b);
        look.addShape(VectorShape::roundedRectangle({tip + 0.4f, 0.035f}, 0.017f, wood).at({(tip - 0.4f) * 0.5f, 0.0f}));
        look.addShape(VectorShape::polygon({{tip + 0.02f, 0.0f}, {tip - 0.1f, 0.055f}, {tip - 0.07f, 0.0f}, {tip - 0.1f, -0.055f}},
                                           Color::hex(0x9aa3ad))
                          .withOutline(0.01f, Color::hex(0x4a525a)));
        const Color feather = Color::hex(0xd23c32);
        look.addShape(VectorShape::polygon({{-0.25f, 0.0f}, {-0.4f, 0.07f}, {-0.44f, 0.07f}, {-0.36f, 0.0f}}, feather));
        look.addShape(VectorShape::polygon({{-0.25f, 0.0f}, {-0.4f, -0.07f}, {-0.44f, -0.07f}, {-0.36f, 0.0f}}, feather));
        look.setSortingLayerName(sorting_layer_names::Player);
        look.setOrderInLayer(10);

        // A child of the arrow, so the probe point turns and travels with the nose.
        GameObject& eye = engine.createObject("eye", &o.transform());
        eye.transform().setLocalPosition({tuning.playerArrow.eyeX, tuning.playerArrow.eyeY, 0.0f});

        // The maker hands back the base type, so one block can arm whichever flight the caller
        // chose.
        combat::IfPlayerArrow& arrow = addFlight(o);
        arrow.timeDestroyArrowSet = tuning.timeDestroyArrowSet;
        arrow.vision = tuning.playerArrow.vision;
        arrow.timeDisableColliderSet = tuning.playerArrow.timeDisableColliderSet;
        arrow.eye = &eye;
        arrow.HeadEnemy = layers.HeadEnemy;
        arrow.BodyEnemy = layers.BodyEnemy;
        arrow.LegsEnemy = layers.LegsEnemy;
        arrow.HorseEnemy = layers.HorseEnemy;
        arrow.shieldEnemy = layers.shieldEnemy;
        arrow.HelmEnemy = layers.HelmEnemy;
        arrow.particleFire = trail("trailFire", shape.trail, shape.trail.fire);
        arrow.particlePoison = trail("trailPoison", shape.trail, shape.trail.poison);
        arrow.particleIce = trail("trailIce", shape.trail, shape.trail.ice);
    };
}

Template campaignArrowTemplate(const combat::ProjectileTuning& tuning, const CampaignArrowLayers& layers,
                               const CampaignArrowTuning& shape) {
    return playerArrowTemplate("ArrowCampaign", tuning, layers, shape,
                               [](GameObject& o) -> combat::IfPlayerArrow& { return o.addComponent<combat::CampaignplayerArrow>(); });
}

}  // namespace content
