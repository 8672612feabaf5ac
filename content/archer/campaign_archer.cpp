/*
 * Assembles the campaign archer from his tuning: body, figure, aiming bow, hit zones, skin parts,
 * control and combat components, and the touch area. The public overloads differ only in where
 * tuning and skins come from and all end in one private builder. That builder first needs the
 * figure data, then creates the objects and fills in the components' fields by hand, wiring them
 * to each other with plain pointers. What the caller gets back is a set of pointers to engine
 * objects plus the layer masks, or an error text with no archer.
 */
#include "content/archer/campaign_archer.h"

#include "content/archer/archer_build_steps.h"
#include "content/archer/archer_skin_parts.h"

#include "combat/animation_states.h"
#include "combat/particle_controller.h"
#include "combat/scene_tags.h"
#include "platform/anim/figure_library.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/core/log.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/physics_world.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/shape_renderer.h"
#include "platform/render/sorting_layers.h"
#include "platform/storage/asset_folder.h"

namespace content {

using namespace platform;

namespace {

// Turns a layer number into a one-bit mask, so layer 13 gives 8192. The shift is unsigned, which
// keeps layer 31 valid.
constexpr std::uint32_t bit(int layer) { return 1u << static_cast<unsigned>(layer); }

// Reuses the engine's library if there is one and adds it on first need, so repeated placements
// share it.
FigureLibrary& figures(Engine& engine) {
    if (FigureLibrary* library = FigureLibrary::of(engine)) return *library;
    return engine.addSystem<FigureLibrary>(assetPath("figures"));
}

}  // namespace

// The lambda holds its own copy of the tuning, because the template is run later, when the
// caller's tuning may be gone.
Template aimDotTemplate(const CampaignArcherTuning& tuning) {
    return [tuning](GameObject& o) {
        o.setName("Point");
        o.setTag(std::string(combat::scene_tags::Point));
        auto& look = o.addComponent<ShapeRenderer>();
        // The outline scales with the dot: a radius of 0.07 gives an outline of 0.0245.
        look.addShape(VectorShape::circle(tuning.dotRadius, tuning.dotColor).withOutline(tuning.dotRadius * 0.35f, tuning.dotOutline));
        look.setSortingLayerName(sorting_layer_names::Particle);
        look.setOrderInLayer(5);
    };
}

Template archerHitParticleTemplate(const CampaignArcherTuning& tuning) {
    return [tuning](GameObject& o) {
        o.setName("particleHeal");
        ParticleSettings settings;
        settings.maxParticles = tuning.hitParticleCount;
        // Lifetimes spread from 60 percent up to the full value, so 0.45 seconds gives 0.27 to
        // 0.45 and the burst thins out instead of vanishing at once.
        settings.lifetimeMin = tuning.hitParticleLifetime * 0.6f;
        settings.lifetimeMax = tuning.hitParticleLifetime;
        settings.speedMin = tuning.hitParticleSpeedMin;
        settings.speedMax = tuning.hitParticleSpeedMax;
        settings.directionDegrees = tuning.hitParticleDirection;
        settings.spreadDegrees = tuning.hitParticleSpread;
        settings.startSize = tuning.hitParticleSize;
        settings.endSize = tuning.hitParticleSize * 0.3f;
        settings.startColor = tuning.hitParticleColor;
        // Same colour with zero alpha, so particles fade out as they shrink to 30 percent of their
        // size.
        settings.endColor = tuning.hitParticleColor.withAlpha(0.0f);
        auto& emitter = o.addComponent<ParticleEmitter>(settings);
        emitter.stop();
        emitter.setSortingLayerName(sorting_layer_names::Particle);
        auto& lifetime = o.addComponent<combat::ParticleController>();
        // Set to the longest particle lifetime, so the object's own time matches the last particle
        // that can still be visible.
        lifetime.timeDestroySet = tuning.hitParticleLifetime;
    };
}

// Poses a private skeleton, so the figure on screen is not disturbed. The data must not be null;
// the builder checks that before calling.
ArcherBowPoints archerBowPoints(const std::shared_ptr<const SkeletonData>& data, const std::string& aimBone) {
    ArcherBowPoints points;
    Skeleton skeleton(data);
    const int aim = skeleton.findBone(aimBone);
    const int nock = skeleton.findBone("nock");
    // With either bone missing, the defaults in ArcherBowPoints are returned, a pivot at (0, 1.45)
    // and a nock at (0.3, 0), and nothing is logged.
    if (aim < 0 || nock < 0) return points;
    // Taking the pose at the animation's full duration gives its last frame. If the figure lacks
    // this animation, the points are measured on the skeleton's starting pose.
    if (const Animation* drawn = data->findAnimation(combat::archer_states::ShootIdle))
        applyAnimation(*drawn, drawn->duration, skeleton);
    // Holding the aiming bone at zero rotation lines its axes up with the figure's, so the plain
    // subtraction below gives the nock in the bone's own frame. It has to come before the world
    // transforms are updated, or they would still carry the animated angle.
    skeleton.setRotationOverride(aim, 0.0f, BoneSpace::Figure);
    skeleton.updateWorldTransforms();
    points.aimPivot = skeleton.boneWorld(aim).apply({0.0f, 0.0f});
    points.nock = skeleton.boneWorld(nock).apply({0.0f, 0.0f}) - points.aimPivot;
    return points;
}

std::shared_ptr<const SkeletonData> campaignArcherFigure(Engine& engine, const CampaignArcherTuning& tuning) {
    return figures(engine).figure(tuning.figureName);
}

namespace {

// A null skins pointer is allowed and means no skin parts are made. Running out of figure data is
// the one failure, and it is tested before any object is created, so a failed call leaves no
// half-built archer.
PlacedCampaignArcher placeArcher(Engine& engine, const CampaignArcherTuning& tuning, const economy::ArcherSkins* skins,
                                 Vec3 feet) {
    PlacedCampaignArcher placed;
    auto figureData = campaignArcherFigure(engine, tuning);
    if (!figureData) {
        placed.error = "the campaign archer's figure \"" + tuning.figureName + "\" did not load";
        Log::error(placed.error);
        return placed;
    }
    // Stays open until the function returns, so it spans both the creation of the components and
    // the filling of their fields below.
    Engine::ConstructionScope scope(engine);
    const float scale = tuning.figureScale;

    GameObject& archer = archerBody(engine, "CampaignPlayer", tuning, feet);
    const ArcherFigure figure = addArcherFigure(engine, archer, figureData, scale);

    auto& controller = archer.addComponent<campaign::CPlayerController>();
    // The controller is added first because its aimBone names the bone the bow is measured from.
    const ArcherBow bow = addArcherBow(engine, archer, archerBowPoints(figureData, controller.aimBone), tuning);
    addArcherZones(engine, archer, tuning);
    const ArcherZonePoints zonePoints = addArcherZonePoints(engine, archer, tuning);

    // Dressed from the skin tables when his scene starts; without them he keeps the figure's own look.
    controller.arrBodyPart = {figure.object};
    if (skins) {
        const ArcherSkinParts parts = addArcherSkinParts(engine, *figure.object, *figure.animation, *skins);
        // The figure's object stays first in the list, with head, body and bow after it.
        controller.arrBodyPart.insert(controller.arrBodyPart.end(), {parts.head, parts.body, parts.bow});
    }
    controller.upperBody = bow.upperBody;
    controller.figure = figure.animation;
    controller.attackPower = tuning.attackPower;
    controller.moveSpeed = tuning.moveSpeed;
    controller.timeUserMultiArrowSet = tuning.timeUserMultiArrowSet;
    controller.dragRules = tuning.drag;

    auto& fight = archer.addComponent<campaign::CPlayerCombat>();
    fight.startPoint = bow.startPoint;
    fight.endPoint = bow.endPoint;
    // The tuning reader limits the count to 0 to 64, so the cast never sees a negative number; 0
    // leaves the list empty.
    fight.arrPoint.resize(static_cast<std::size_t>(tuning.dotCount));
    fight.point = aimDotTemplate(tuning);
    fight.distancePoints = tuning.distancePoints;
    fight.speedLerp = tuning.speedLerp;
    fight.particleHeal = archerHitParticleTemplate(tuning);
    fight.headParticle = zonePoints.head;
    fight.bodyParticle = zonePoints.body;
    fight.legsParticle = zonePoints.legs;
    fight.offsetY = tuning.offsetY;
    fight.dotsShowFall = tuning.dotsShowFall;
    fight.dotShrink = tuning.dotShrink;
    fight.dotFade = tuning.dotFade;
    fight.hurtFlashRenderer = figure.look;
    fight.hurtFlashColor = tuning.hurtFlashColor;
    fight.hurtFlashTimeSet = tuning.hurtFlashSeconds;

    auto& stat = archer.addComponent<campaign::CPlayerStat>();
    stat.baseHealth = tuning.baseHealth;
    auto& move = archer.addComponent<campaign::CplayerMove>();

    // The touch area: far behind everything, so colliders in front of it take presses first,
    // and on a layer that touches nothing.
    GameObject& huntObject = engine.createObject("HuntSpace");
    huntObject.setLayer(tuning.huntSpaceLayer);
    // The box is placed by its centre, so half the width is added and the reach behind him taken
    // off. With feet at -8.8, width 600 and 20 behind, the centre is 271.2 and the area runs from
    // -28.8 to 571.2.
    huntObject.transform().setPosition({feet.x + tuning.huntSpaceWidth * 0.5f - tuning.huntSpaceBehind, feet.y, feet.z + tuning.huntSpaceDepth});
    auto& huntArea = huntObject.addComponent<BoxCollider2D>(Vec2{tuning.huntSpaceWidth, tuning.huntSpaceHeight});
    huntArea.setTrigger(true);
    auto& hunt = huntObject.addComponent<campaign::HuntSpace>();
    // Clears the mask for the whole layer, not just this object, so anything else put on that
    // layer would stop colliding too.
    PhysicsWorld::of(engine).setLayerCollisionMask(tuning.huntSpaceLayer, 0u);

    placed.archer = &archer;
    placed.controller = &controller;
    placed.combat = &fight;
    placed.stat = &stat;
    placed.move = &move;
    placed.huntSpaceObject = &huntObject;
    placed.huntSpace = &hunt;
    // The zones are returned as masks for probing, while playerLayer below stays a plain layer
    // number for collision rules.
    placed.headLayers = bit(tuning.headLayer);
    placed.bodyLayers = bit(tuning.bodyLayer);
    placed.legsLayers = bit(tuning.legsLayer);
    placed.playerLayer = tuning.playerLayer;
    return placed;
}

}  // namespace

PlacedCampaignArcher placeCampaignArcher(Engine& engine, const CampaignArcherTuning& tuning,
                                         const economy::ArcherSkins& skins, Vec3 feet) {
    return placeArcher(engine, tuning, &skins, feet);
}

PlacedCampaignArcher placeCampaignArcher(Engine& engine, const CampaignArcherTuning& tuning, Vec3 feet) {
    const std::optional<economy::ArcherSkins> skins = shippedArcherSkins();
    // Missing skins are not an error here: the null pointer selects the undressed path and the
    // archer is still placed.
    return placeArcher(engine, tuning, skins ? &*skins : nullptr, feet);
}

// Copies the tuning error into the result as well as logging it, so a caller can show the reason;
// the result tests false because its archer pointer stays null.
PlacedCampaignArcher placeCampaignArcher(Engine& engine, Vec3 feet) {
    auto tuning = loadCampaignArcherTuning();
    if (!tuning.value) {
        Log::error(tuning.error);
        PlacedCampaignArcher placed;
        placed.error = tuning.error;
        return placed;
    }
    return placeCampaignArcher(engine, *tuning.value, feet);
}

}  // namespace content
