/*
 * Turns tuning files into a playable archer in the scene. Loading comes first: four sources are
 * read into one setup value, and the first bad one stops the work with its message. Placing then
 * builds the body, figure, bow and zones, adds the components, and joins them by plain pointers to
 * each other's objects. What comes back is a bundle of handles and layer numbers, empty when the
 * figure could not be loaded. The collision rules are a separate step, to be run after placing,
 * because they take the archer's and the arrows' layers from that bundle.
 */
#include "content/infinity_archer/infinity_archer.h"

#include "combat/arrow_pooler.h"
#include "combat/dizzy_controller.h"
#include "combat/if_player_arrow.h"
#include "combat/particle_controller.h"
#include "combat/particle_player_controller.h"
#include "combat/pool_tags.h"
#include "combat/scene_tags.h"
#include "content/archer/archer_build_steps.h"
#include "content/archer/archer_skin_parts.h"
#include "content/archer/campaign_archer.h"
#include "content/enemies/rider_tuning.h"
#include "content/enemies/soldier_collisions.h"
#include "content/ui/icons.h"
#include "infinity/archer/hunt_space_infinity.h"
#include "infinity/archer/player_infinity_combat.h"
#include "infinity/archer/player_infinity_controller.h"
#include "infinity/archer/player_infinity_stat.h"
#include "infinity/archer/skill_spin_box.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/core/log.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/physics_world.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/shape_renderer.h"
#include "platform/render/sorting_layers.h"
#include "platform/render/text_mesh.h"
#include "platform/storage/asset_folder.h"

#include <algorithm>

namespace content {

using namespace platform;

namespace {

// A layer index, not a mask. It travels through the setup into the placed archer, where
// setInfinityArcherCollisions uses it.
constexpr int kArrowLayer = 20;
constexpr std::string_view kArrowTags[] = {combat::arrow_tags::Arrow, combat::arrow_tags::ArrowUp,
                                           combat::arrow_tags::ArrowDown};
// Pool size for an arrow tag that the infinity pool list does not name.
constexpr int kFallbackPoolSize = 8;

// Turns a layer index into a mask with that one bit set: layer 3 gives 8, layer 20 gives 1048576.
// The index must lie in 0 to 31, since a shift beyond the width of the type is undefined.
constexpr std::uint32_t bit(int layer) { return 1u << static_cast<unsigned>(layer); }

// The tuning is captured by value, so the template stays usable after the caller's tuning is gone.
// The glow is a single burst, not a stream, and the object's destroy time is set to the longest
// particle lifetime. With a lifetime of 1 second the particles live between 0.6 and 1 second.
Template healGlowTemplate(const InfinityArcherTuning& t) {
    return [t](GameObject& o) {
        o.setName("particleHealth");
        ParticleSettings settings;
        settings.maxParticles = t.healGlowCount;
        settings.lifetimeMin = t.healGlowLifetime * 0.6f;
        settings.lifetimeMax = t.healGlowLifetime;
        settings.speedMin = t.healGlowSpeed * 0.5f;
        settings.speedMax = t.healGlowSpeed;
        settings.gravity = {0.0f, t.healGlowRise};
        settings.directionDegrees = 90.0f;
        settings.spreadDegrees = 120.0f;
        settings.startSize = t.healGlowSize;
        settings.endSize = t.healGlowSize * 0.2f;
        settings.startColor = t.healGlowColor;
        // The end colour is the start colour at zero alpha, so particles fade out without changing
        // hue.
        settings.endColor = t.healGlowColor.withAlpha(0.0f);
        auto& emitter = o.addComponent<ParticleEmitter>(settings);
        emitter.setSortingLayerName(sorting_layer_names::Particle);
        emitter.burst(t.healGlowCount);
        o.addComponent<combat::ParticleController>().timeDestroySet = t.healGlowLifetime;
    };
}

// Unlike the heal glow this is a steady stream with no burst and no destroy timer, so nothing here
// limits how long the dust object lives.
Template dustTemplate(const InfinityArcherTuning& t) {
    return [t](GameObject& o) {
        o.setName("particleMove");
        ParticleSettings settings;
        // Rate times lifetime is about how many particles are alive at once. The cast drops the
        // fraction and the 2 makes up for it with some room: 10 a second living 0.45 seconds gives
        // 4.5, cut to 4, so 6 places.
        settings.maxParticles = std::max(1, static_cast<int>(t.dustRate * t.dustLifetime) + 2);
        settings.ratePerSecond = t.dustRate;
        settings.lifetimeMin = t.dustLifetime * 0.6f;
        settings.lifetimeMax = t.dustLifetime;
        settings.speedMin = 0.1f;
        settings.speedMax = 0.4f;
        settings.gravity = {0.0f, t.dustRise};
        settings.directionDegrees = 150.0f;
        settings.spreadDegrees = 40.0f;
        settings.startSize = t.dustSize;
        settings.endSize = t.dustSize * 1.8f;
        settings.startColor = t.dustColor;
        settings.endColor = t.dustColor.withAlpha(0.0f);
        auto& emitter = o.addComponent<ParticleEmitter>(settings);
        emitter.setSortingLayerName(sorting_layer_names::Player);
        // Order -1 puts the dust behind whatever the Player sorting layer draws at order 0 or
        // above.
        emitter.setOrderInLayer(-1);
    };
}

// The stars that circle his head while a rock has him dizzy.
Template dizzyStarsTemplate(const InfinityArcherTuning& t) {
    return [t](GameObject& o) {
        o.setName("dizzyPlayer");
        auto& look = o.addComponent<ShapeRenderer>();
        look.addShape(VectorShape::circle(0.08f, Color::hex(0xffe27a)).at({-0.2f, 0.0f}));
        look.addShape(VectorShape::circle(0.06f, Color::hex(0xffe27a)).at({0.18f, 0.08f}));
        look.addShape(VectorShape::circle(0.05f, Color::hex(0xfff3c0)).at({0.02f, -0.06f}));
        look.setSortingLayerName(sorting_layer_names::Particle);
        // The same dizzySeconds also feeds the DizzyController in addInfinityArcher, so the stars
        // and the dizziness are timed from one value.
        o.addComponent<combat::ParticleController>().timeDestroySet = t.dizzySeconds;
    };
}

}  // namespace

// The campaign's arrow builder does the work. The small function passed in decides which arrow
// component goes on the object, here IfPlayerArrow, and the bounciness comes from the infinity
// tuning.
Template infinityArrowTemplate(const InfinityArcherSetup& setup) {
    return playerArrowTemplate(
        "Arrow", setup.projectiles, setup.arrowLayers, setup.build.arrow,
        [](GameObject& o) -> combat::IfPlayerArrow& { return o.addComponent<combat::IfPlayerArrow>(); },
        setup.tuning.arrowBounciness);
}

// Builds the label as a parent with an icon child and a text child, then gives the box component
// pointers to both. The box borrows them, so the children must stay alive as long as the box uses
// them.
Template skillSpinBoxTemplate(const InfinityArcherTuning& t) {
    return [t](GameObject& o) {
        Engine& engine = o.engine();
        o.setName("SkillSpinBox");
        GameObject& iconObject = engine.createObject("skillSpin", &o.transform());
        // Icon and text are placed in shares of the icon size, so they keep their spacing when it
        // changes. At size 0.5 the icon's centre is at -0.3 and the text object at 0.1.
        iconObject.transform().setLocalPosition({-t.spinLabelIconSize * 0.6f, t.spinLabelHeight, 0.0f});
        iconObject.transform().setLocalScale({t.spinLabelIconSize, t.spinLabelIconSize, 1.0f});
        auto& icon = iconObject.addComponent<ShapeRenderer>();
        icon.setSortingLayerName(sorting_layer_names::Particle);
        icon.setOrderInLayer(20);
        GameObject& textObject = engine.createObject("textSkill", &o.transform());
        textObject.transform().setLocalPosition({t.spinLabelIconSize * 0.2f, t.spinLabelHeight, 0.0f});
        auto& text = textObject.addComponent<TextMesh>();
        // The factor 100 here and the character size 0.01 below cancel out: a text size of 0.4
        // becomes font size 40 at a hundredth scale. Change them together or the label changes
        // size.
        text.setFontSize(t.spinLabelTextSize * 100.0f);
        text.setCharacterSize(0.01f);
        text.setAlignment(TextAlign::Left);
        text.setColor(t.spinLabelTextColor);
        text.setOutline(0.08f, Color::black());
        text.setOrderInLayer(21);
        auto& box = o.addComponent<infinity::SkillSpinBox>();
        box.skillSpin = &icon;
        box.textSkill = &text;
        box.moveSpeed = t.spinLabelMoveSpeed;
        box.disappearTimer = t.spinLabelDisappearTimer;
        box.pictureOf = [](std::string_view name) { return iconPicture(name); };
    };
}

// Reads the sources one after the other and returns at the first failure, so `error` holds one
// message and later files are not opened. On success `error` is left as it was, so callers should
// test the returned optional and not the text.
std::optional<InfinityArcherSetup> shippedInfinityArcherSetup(std::string& error) {
    auto tuning = loadInfinityArcherTuning();
    if (!tuning.value) {
        error = tuning.error;
        return std::nullopt;
    }
    auto build = loadCampaignArcherTuning();
    if (!build.value) {
        error = build.error;
        return std::nullopt;
    }
    auto combatTuning = combat::loadCombatTuning(assetPath("combat").string());
    if (!combatTuning.value) {
        error = combatTuning.error;
        return std::nullopt;
    }
    auto riders = loadRiderTuning(assetPath("enemies").string(), assetPath("combat").string());
    if (!riders.value) {
        error = riders.error;
        return std::nullopt;
    }
    InfinityArcherSetup setup;
    setup.tuning = std::move(*tuning.value);
    setup.build = std::move(*build.value);
    // Missing skins are no failure here: the optional is passed on as it is, and addInfinityArcher
    // copes with an empty one.
    setup.skins = shippedArcherSkins();
    setup.projectiles = combatTuning.value->projectiles;
    setup.arrowPools = combatTuning.value->pools.infinity.arrows;
    // A reference into `riders`, so that result has to stay alive until the layers below are
    // copied.
    const BattlefieldTuning& field = riders.value->shared.field;
    // The arrow's own layer is kept as an index, while the four target entries below are masks
    // made with bit(). Mixing the two forms would pick the wrong layers.
    setup.arrowLayers.arrowLayer = kArrowLayer;
    setup.arrowLayers.HeadEnemy = bit(field.enemyHead);
    setup.arrowLayers.BodyEnemy = bit(field.enemyBody);
    setup.arrowLayers.LegsEnemy = bit(field.enemyLegs);
    setup.arrowLayers.HorseEnemy = bit(riders.value->horse.layer);
    return setup;
}

namespace {

// Adds the three arrow kinds to the pool, leaving out a tag that is already there, so a pool
// filled beforehand keeps its own entry and a second call adds no duplicates. All three share one
// template. If the list gives "Arrow" a size of 20 and does not name "ArrowUp", the pools get 20
// and 8.
void addArrows(const InfinityArcherSetup& setup, combat::ArrowPooler& pool) {
    const Template arrow = infinityArrowTemplate(setup);
    for (std::string_view tag : kArrowTags) {
        const bool inPool = std::any_of(pool.pools.begin(), pool.pools.end(),
                                                [&](const combat::Pool& p) { return p.tag == tag; });
        if (inPool) continue;
        const auto listed = std::find_if(setup.arrowPools.begin(), setup.arrowPools.end(),
                                         [&](const combat::PoolEntry& e) { return e.tag == tag; });
        pool.pools.push_back({std::string(tag), arrow, listed == setup.arrowPools.end() ? kFallbackPoolSize : listed->Size});
    }
}

// A field by field copy: a new start stat reaches him only when it is added here as well as in the
// tuning reader.
void setStartStats(infinity::PlayerInfinityStat& stat, const InfinityArcherStartStats& s) {
    stat.healthPerLevel = s.healthPerLevel;
    stat.level = s.level;
    stat.cooldownTime = s.cooldownTime;
    stat.healRegen = s.healRegen;
    stat.attackDamagePerLevel = s.attackDamagePerLevel;
    stat.critChance = s.critChance;
    stat.critDamageSet = s.critDamageSet;
    stat.headShotDamageSet = s.headShotDamageSet;
    stat.reduceDamage = s.reduceDamage;
    stat.percenMaximumHealth = s.percenMaximumHealth;
    stat.percenAttackDamageBonus = s.percenAttackDamageBonus;
}

}  // namespace

PlacedInfinityArcher addInfinityArcher(Engine& engine, const InfinityArcherSetup& setup, combat::ArrowPooler* arrows,
                                       Vec3 feet) {
    PlacedInfinityArcher placed;
    const CampaignArcherTuning& build = setup.build;
    const InfinityArcherTuning& t = setup.tuning;
    // The figure is checked before this function creates its first object. On failure the returned
    // handle has a null `archer`, which makes it test false, and carries the reason in `error`.
    auto figureData = campaignArcherFigure(engine, build);
    if (!figureData) {
        placed.error = "the archer's figure \"" + build.figureName + "\" did not load";
        Log::error(placed.error);
        return placed;
    }
    // Held until the function returns, so it spans all the creating and wiring below, including
    // the pool entries.
    Engine::ConstructionScope scope(engine);
    const float scale = build.figureScale;

    GameObject& archer = archerBody(engine, "InfinityPlayer", build, feet);
    const ArcherFigure figure = addArcherFigure(engine, archer, figureData, scale);

    // The controller is added before the bow because the bow points are looked up with its
    // aimBone.
    auto& controller = archer.addComponent<infinity::PlayerInfinityController>();
    const ArcherBow bow = addArcherBow(engine, archer, archerBowPoints(figureData, controller.aimBone), build);
    addArcherZones(engine, archer, build);

    // The revival shield: a circle round him, solid only while the revival protects him; the
    // enemies' missiles stick in it as in him, short of his zones.
    GameObject& shieldObject = archerChild(engine, "RebornShield", archer, {0.0f, build.bodyHeight * scale * 0.5f});
    // The shield shares the body's layer, so the layer rules set for the player hold for it too.
    shieldObject.setLayer(build.playerLayer);
    shieldObject.setTag(std::string(combat::scene_tags::Player));
    shieldObject.addComponent<CircleCollider2D>(t.protectionRadius).setTrigger(true);

    // Body parts by role: the figure, the head, clothes and bow skin parts, the upper body,
    // and the revival shield (index 5).
    controller.arrBodyParts = {figure.object, nullptr, nullptr, nullptr, bow.upperBody, &shieldObject};
    // Without skin tables slots 1 to 3 stay null, so code that walks the body parts must expect
    // empty slots. The slot order is fixed: the parts are found by index.
    if (setup.skins) {
        const ArcherSkinParts parts = addArcherSkinParts(engine, *figure.object, *figure.animation, *setup.skins);
        controller.arrBodyParts[1] = parts.head;
        controller.arrBodyParts[2] = parts.body;
        controller.arrBodyParts[3] = parts.bow;
    }
    controller.upperBodyGO = bow.upperBody;
    controller.figure = figure.animation;
    controller.moveSpeed = t.moveSpeed;
    controller.forceShoot = t.forceShoot;
    controller.timeDie = t.timeDie;
    controller.timereborn = t.timereborn;
    controller.timeProtectedRebornSet = t.timeProtectedRebornSet;
    controller.lowHealthShare = t.lowHealthShare;
    controller.aimRules = t.aim;
    controller.skillSpinBox = skillSpinBoxTemplate(t);

    // Particle points: the hit markers on his zones, the heal glow over his middle, the dust
    // at his feet.
    auto& particles = archer.addComponent<combat::ParticlePlayerController>();
    const ArcherZonePoints zonePoints = addArcherZonePoints(engine, archer, build);
    particles.head = zonePoints.head;
    particles.body = zonePoints.body;
    particles.legs = zonePoints.legs;
    // The build's measures are for the unscaled figure, so points worked out here are multiplied
    // by the figure scale: a body height of 1.2 at scale 0.5 lands at 0.6.
    particles.health = &archerChild(engine, "healthParticle", archer, Vec2{build.body.x, build.body.y} * scale);
    particles.PMove = &archerChild(engine, "moveParticle", archer, {-0.2f * scale, 0.05f * scale});
    particles.particleHealth = healGlowTemplate(t);
    particles.particleMove = dustTemplate(t);

    auto& dizzy = archer.addComponent<combat::DizzyController>();
    // Both the set value and the current value start from the tuning, so neither is left at the
    // component's default.
    dizzy.timeDizzySet = dizzy.timeDizzy = t.dizzySeconds;
    dizzy.dizzyPlayer = dizzyStarsTemplate(t);
    // The point sits one head height above head.y: with y 1.5, height 0.4 and scale 1 it is at
    // 1.9.
    dizzy.dizzyTF = &archerChild(engine, "dizzyPoint", archer, Vec2{build.head.x, build.head.y + build.head.height} * scale);

    auto& fight = archer.addComponent<infinity::PlayerInfinityCombat>();
    // The combat component borrows the bow's two points, so the bow has to be built before this.
    fight.startPoint = bow.startPoint;
    fight.endPoint = bow.endPoint;
    fight.point = aimDotTemplate(build);
    fight.numberOfPoint = t.numberOfPoint;
    fight.distancePoints = t.distancePoints;
    fight.speedLerp = t.speedLerp;
    fight.offsetY = t.offsetY;
    fight.particleHeal = archerHitParticleTemplate(build);

    auto& stat = archer.addComponent<infinity::PlayerInfinityStat>();
    setStartStats(stat, t.stat);

    // The touch area: it follows the view, far behind everything, on a layer that touches nothing.
    GameObject& huntObject = engine.createObject("HuntSpaceInfinity");
    huntObject.setLayer(build.huntSpaceLayer);
    // The touch area is an object of its own, not a child of the archer, and starts at his feet,
    // pushed back in depth by huntSpaceDepth.
    huntObject.transform().setPosition({feet.x, feet.y, feet.z + build.huntSpaceDepth});
    huntObject.addComponent<BoxCollider2D>(Vec2{build.huntSpaceWidth, build.huntSpaceHeight}).setTrigger(true);
    auto& hunt = huntObject.addComponent<infinity::HuntSpaceInfinity>();
    // An empty mask applies to the whole layer in this physics world, so anything else put on
    // huntSpaceLayer stops colliding as well.
    PhysicsWorld::of(engine).setLayerCollisionMask(build.huntSpaceLayer, 0u);

    // A null pool is allowed: he is placed all the same, only without arrow pools being added.
    if (arrows) addArrows(setup, *arrows);

    placed.archer = &archer;
    placed.controller = &controller;
    placed.combat = &fight;
    placed.stat = &stat;
    placed.particles = &particles;
    placed.upperBody = bow.upperBody;
    placed.huntSpaceObject = &huntObject;
    placed.huntSpace = &hunt;
    // The three zone values are masks, ready for layer tests, whereas playerLayer and arrowLayer
    // below remain plain indexes: layer 9 would be 512 in the first form and 9 in the second.
    placed.headLayers = bit(build.headLayer);
    placed.bodyLayers = bit(build.bodyLayer);
    placed.legsLayers = bit(build.legsLayer);
    placed.playerLayer = build.playerLayer;
    placed.arrowLayer = setup.arrowLayers.arrowLayer;
    return placed;
}

// Reads the files afresh on each call. A caller that already holds a setup should use the other
// overload, as the practice scene does.
PlacedInfinityArcher addInfinityArcher(Engine& engine, combat::ArrowPooler* arrows, Vec3 feet) {
    std::string error;
    const std::optional<InfinityArcherSetup> setup = shippedInfinityArcherSetup(error);
    if (!setup) {
        Log::error(error);
        PlacedInfinityArcher placed;
        placed.error = error;
        return placed;
    }
    return addInfinityArcher(engine, *setup, arrows, feet);
}

// The soldiers' rules go in first so that the pairs set afterwards have the last word. Pass only
// an archer that was really placed: a failed one has 0 for both layers, and the rules would land
// on layer 0.
void setInfinityArcherCollisions(PhysicsWorld& physics, const BattlefieldTuning& field, const PlacedInfinityArcher& archer) {
    setSoldierCollisions(physics, field);
    const int arrow = archer.arrowLayer;
    physics.setLayersCollide(field.enemyMain, archer.playerLayer, false);
    physics.setLayersCollide(arrow, archer.playerLayer, false);
    physics.setLayersCollide(arrow, arrow, false);
    // Only the soldiers' main body is switched off for arrows. The head, body and legs layers are
    // not touched here, since those are what the arrow's target masks name.
    physics.setLayersCollide(arrow, field.enemyMain, false);
    physics.setLayersCollide(arrow, field.enemyMissile, false);
}

}  // namespace content
