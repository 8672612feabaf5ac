/*
 * Builds the two drill scenes, both through buildDrillGround; a DrillGround tells it where camera
 * and target go, who takes part and when a rider is shot. It loads the tunings, lays out field and
 * target, sets which layers collide, fills the missile and soldier pools, and only then spawns the
 * entries of the drill tables and labels them. Target, missiles and collisions take their layer
 * numbers from the same loaded BattlefieldTuning, so they agree on who can be hit where. If a
 * tuning fails to load, the error is logged and the scene is left with just its camera.
 */
#include "content/enemies/enemies_scene.h"

#include "combat/arrow_pooler.h"
#include "combat/enemy_combat.h"
#include "combat/enemy_controller.h"
#include "combat/enemy_stat.h"
#include "combat/hit_zones.h"
#include "combat/object_pooler.h"
#include "combat/pool_tags.h"
#include "combat/scene_tags.h"
#include "content/enemies/enemy_missiles.h"
#include "content/enemies/rider_templates.h"
#include "content/enemies/soldier_collisions.h"
#include "content/enemies/soldier_templates.h"
#include "enemies/foot/training_dummy.h"
#include "enemies/mounted/enemy_horse_move.h"
#include "platform/core/camera.h"
#include "platform/core/log.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/shape_renderer.h"
#include "platform/render/sorting_layers.h"
#include "platform/render/text_mesh.h"
#include "platform/storage/asset_folder.h"

#include <cmath>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace content {

using namespace platform;

namespace {

// Height of the surface the soldiers walk on. Hills, ground, target, the riders' camera and the
// table rows on the ground are placed from it and shift together; the ledge rows carry heights of
// their own.
constexpr float kGroundTop = -4.5f;
// Wide enough for the riders, who walk in from the right behind the soldiers.
constexpr float kCameraSize = 8.0f;

// Lower orders lie further back: sky -100, hills -80, earth -50, straw target 8.
ShapeRenderer& shapes(Engine& engine, const char* name, Vec2 at, int order) {
    GameObject& o = engine.createObject(name);
    o.transform().setPosition({at.x, at.y, 0.0f});
    auto& s = o.addComponent<ShapeRenderer>();
    s.setOrderInLayer(order);
    return s;
}

void addField(Engine& engine, const BattlefieldTuning& field) {
    shapes(engine, "Sky", {0, 0}, -100)
        .addShape(VectorShape::rectangle({40.0f, 20.0f}, Paint::linear({0, 7}, Color::hex(0x4d8ed6), {0, -4}, Color::hex(0xcfe3f0))));
    // The ridge runs from x -19 to 19 in steps of 0.5. The two sines add at most 0.8 either way to
    // 1.4, so it stays 0.6 to 2.2 above the ground top and never dips below the two corners that
    // close the polygon.
    std::vector<Vec2> hills;
    for (float x = -19.0f; x <= 19.01f; x += 0.5f) hills.push_back({x, kGroundTop + 1.4f + 0.5f * std::sin(x * 0.45f) + 0.3f * std::sin(x * 1.3f)});
    hills.push_back({19.0f, kGroundTop});
    hills.push_back({-19.0f, kGroundTop});
    shapes(engine, "Hills", {0, 0}, -80).addShape(VectorShape::polygon(hills, Color::hex(0x86ad7a)));

    GameObject& ground = engine.createObject("Ground");
    ground.setTag(std::string(combat::scene_tags::Ground));
    ground.setLayer(field.ground);
    // The collider is 2 high and centred on the object, so placing the object 1 below kGroundTop,
    // at -5.5, puts its upper edge exactly at -4.5.
    ground.transform().setPosition({0.0f, kGroundTop - 1.0f, 0.0f});
    ground.addComponent<BoxCollider2D>(Vec2{40.0f, 2.0f});
    auto& earth = ground.addComponent<ShapeRenderer>();
    earth.setOrderInLayer(-50);
    // Deep enough to fill the bottom of the wider view.
    earth.addShape(VectorShape::rectangle({40.0f, 4.0f}, Paint::linear({0, 1}, Color::hex(0x8a6238), {0, -3}, Color::hex(0x5e3f22)))
                       .at({0.0f, -1.0f}));
    // Centred on the collider's upper edge, so the turf rises 0.15 above the surface and feet
    // stand slightly in the grass.
    earth.addShape(VectorShape::roundedRectangle({40.0f, 0.3f}, 0.15f, Color::hex(0x4f8f3a)).at({0.0f, 1.0f}));
}

// The label is a child of over and moves with it; height is measured from that transform, not from
// the ground.
void addLabel(Engine& engine, Transform& over, const std::string& text, float height) {
    GameObject& o = engine.createObject("Label", &over);
    o.transform().setLocalPosition({0.0f, height, 0.0f});
    auto& label = o.addComponent<TextMesh>(text);
    label.setFontSize(16.0f);
    label.setCharacterSize(0.018f);
    label.setColor(Color::hex(0x1f2328));
    label.setSortingLayerName(sorting_layer_names::Particle);
}

// The straw target on the archer's layers, so blows and missiles find it as they find him.
void addDummy(Engine& engine, const BattlefieldTuning& field, Vec2 feet) {
    GameObject& o = engine.createObject("TrainingDummy");
    o.setTag(std::string(combat::scene_tags::Player));
    o.setLayer(field.archerMain);
    o.transform().setPosition({feet.x, feet.y, 0.0f});
    // Kinematic, so neither gravity nor the push of a missile moves the target.
    o.addComponent<Rigidbody2D>(BodyType::Kinematic);
    // Only the post is solid (missiles stick in it); the straw is the three zones.
    o.addComponent<BoxCollider2D>(Vec2{0.12f, 1.9f}, Vec2{0.0f, 0.95f});
    // Each zone is a trigger: it can be detected but stops nothing. Its layer tells head, body and
    // legs apart, matching the masks that arm in enemy_missiles.cpp gives the missiles.
    auto zone = [&](std::string_view name, int layer, Vec2 centre, Vec2 size) {
        GameObject& z = engine.createObject(std::string(name), &o.transform());
        z.setLayer(layer);
        z.transform().setLocalPosition({centre.x, centre.y, 0.0f});
        z.addComponent<BoxCollider2D>(size).setTrigger(true);
    };
    // Measured from the feet, the zones stack almost without a gap or overlap: legs 0 to 0.82,
    // body 0.81 to 1.51, head 1.51 to 1.93. Moving or resizing one means adjusting its neighbour.
    zone(combat::hit_zones::Head, field.archerHead, {0.0f, 1.72f}, {0.42f, 0.42f});
    zone(combat::hit_zones::Body, field.archerBody, {0.0f, 1.16f}, {0.46f, 0.7f});
    zone(combat::hit_zones::Legs, field.archerLegs, {0.0f, 0.41f}, {0.44f, 0.82f});

    auto& look = o.addComponent<ShapeRenderer>();
    look.setOrderInLayer(8);
    const Color straw = Color::hex(0xd9b55b), post = Color::hex(0x6b4423), outline = Color::hex(0x7a5a22);
    look.addShape(VectorShape::rectangle({0.1f, 1.9f}, post).at({0.0f, 0.95f}));
    look.addShape(VectorShape::rectangle({1.1f, 0.1f}, post).at({0.0f, 1.4f}));
    look.addShape(VectorShape::ellipse({0.28f, 0.42f}, straw).withOutline(0.03f, outline).at({0.0f, 1.15f}));
    look.addShape(VectorShape::circle(0.21f, straw).withOutline(0.03f, outline).at({0.0f, 1.72f}));
    look.addShape(VectorShape::circle(0.08f, Color::hex(0xc8242b)).at({0.0f, 1.15f}));

    GameObject& signObject = engine.createObject("Sign", &o.transform());
    signObject.transform().setLocalPosition({0.0f, 2.45f, 0.0f});
    auto& sign = signObject.addComponent<TextMesh>();
    sign.setFontSize(18.0f);
    sign.setCharacterSize(0.018f);
    sign.setColor(Color::hex(0x1f2328));
    sign.setSortingLayerName(sorting_layer_names::Particle);
    auto& dummy = o.addComponent<enemies::TrainingDummy>();
    dummy.sign = &sign;
}

// Who stands where on the drill ground, and what his label says.
struct Drill {
    // Pool tag handed to SpawnFromPool; an entry for which that returns nothing is skipped, label
    // included.
    const char* tag;
    Vec2 at;
    const char* label;
    // Measured from the soldier's own transform, or from the stop for a rider.
    float labelHeight;
};

constexpr Drill kDrill[] = {
    {"SwordCampaignGround", {-5.0f, kGroundTop}, "Swordsman", 2.25f},
    {"SpearCampaignOnGround", {-2.5f, kGroundTop}, "Spearman", 2.65f},
    {"AxeCampaignOnGround", {0.5f, kGroundTop}, "Axe thrower", 2.25f},
    {"ArcheryCampaignOnGround", {3.5f, kGroundTop}, "Archer", 2.25f},
    {"CrossBowCampaignOnGround", {6.5f, kGroundTop}, "Crossbowman", 2.25f},
    {"JavelinCampaignMove", {10.0f, kGroundTop}, "Javelin, walking", 2.65f},
    {"ArcheryCampaignOnSkyLR", {-1.5f, 0.6f}, "Archer, ledge left-right", 2.25f},
    {"CrossBowCampaignOnSkyTB", {4.5f, 0.0f}, "Crossbow, ledge up-down", 2.25f},
    {"JavelinCampaignOnSky", {8.5f, 2.2f}, "Javelin, ledge", 2.25f},
    {"AxeCampaignOnSkyLR", {1.5f, 3.4f}, "Axe, ledge left-right", 2.25f},
};

// The riders walk in from the right, behind the soldiers; on their own field, closer.
constexpr Drill kRiders[] = {
    {"HorseBowCampaignOnGround", {10.5f, kGroundTop}, "Mounted bowman", 3.05f},
    {"HorseCrossCampaignOnGround", {13.5f, kGroundTop}, "Mounted crossbowman", 3.05f},
    {"HorseJavelinCampaignOnGround", {16.5f, kGroundTop}, "Mounted javelin", 3.05f},
};
// Needs as many rows as kRiders, because buildDrillGround uses that table's size for both. The
// first row is the rider who gets shot down.
constexpr Drill kRidersAlone[] = {
    {"HorseBowCampaignOnGround", {4.0f, kGroundTop}, "Mounted bowman", 3.05f},
    {"HorseCrossCampaignOnGround", {7.5f, kGroundTop}, "Mounted crossbowman", 3.05f},
    {"HorseJavelinCampaignOnGround", {11.0f, kGroundTop}, "Mounted javelin", 3.05f},
};

// Shoots one rider down (a head hit that kills) a while into the drill, so his riderless
// horse is seen galloping off.
class RiderShotDown : public Component {
public:
    RiderShotDown() : Component(Tick::Update) {}
    // While this is empty the countdown stands still and no blow is dealt.
    Ref<combat::EnemyCombat> rider;
    // Seconds left. The update that takes it below zero deals the blow, and the negative value
    // left behind keeps later updates from dealing another.
    float after = 0.0f;
    void update() override {
        if (!rider || after < 0.0f) return;
        after -= engine().time().deltaTime;
        if (after >= 0.0f) return;
        // Set before the blow, as the point hit is not among the arguments of TakeDamage.
        if (rider->enemyController) rider->enemyController->attackPoint = combat::hit_zones::Head;
        // Rounded up because the damage is a whole number: health 42.3 gives 43, where cutting it
        // to 42 would leave 0.3. Without an enemyStat the blow is 1.
        const int lethal = rider->enemyStat ? static_cast<int>(std::ceil(rider->enemyStat->health)) : 1;
        rider->TakeDamage(lethal, true, false);
    }
};

// Both scenes fill this by position, so a new or moved field has to be matched in
// buildEnemiesScene and buildRidersScene.
struct DrillGround {
    float cameraSize;
    Vec2 camera;
    Vec2 dummy;
    bool soldiers;
    // Points at the first row of a table and carries no length; see the row count at kRidersAlone.
    const Drill* riders;
    float shootDownAfter;  // seconds until the first rider is shot down; negative: never
};

void buildDrillGround(Engine& engine, const DrillGround& drill) {
    GameObject& cameraObject = engine.createObject("Main Camera");
    cameraObject.setTag(std::string(kMainCameraTag));
    cameraObject.transform().setPosition({drill.camera.x, drill.camera.y, -10.0f});
    auto& camera = cameraObject.addComponent<Camera>();
    camera.setOrthographicSize(drill.cameraSize);
    camera.setBackgroundColor(Color::hex(0x4d8ed6));

    auto tuning = loadSoldierTuning(assetPath("enemies").string(), assetPath("combat").string());
    if (!tuning.value) {
        Log::error(tuning.error);
        return;
    }
    auto riderTuning = loadRiderTuning(assetPath("enemies").string(), assetPath("combat").string());
    if (!riderTuning.value) {
        Log::error(riderTuning.error);
        return;
    }
    // Copied out as a number, since the rider tuning is moved into RiderTemplates further down.
    const int horseLayer = riderTuning.value->horse.layer;
    // A reference into the soldier tuning, good only until that is moved into SoldierTemplates.
    // Code that needs field belongs above that move.
    const BattlefieldTuning& field = tuning.value->field;
    addField(engine, field);
    addDummy(engine, field, drill.dummy);

    PhysicsWorld& physics = PhysicsWorld::of(engine);
    setSoldierCollisions(physics, field);
    setRiderCollisions(physics, field, horseLayer);

    GameObject& arrowNode = engine.createObject("ArrowPooler");
    auto& arrows = arrowNode.addComponent<combat::ArrowPooler>();
    for (std::string_view tag : {combat::arrow_tags::EnemyArrowCampaign, combat::arrow_tags::EnemyAxeCampaign,
                                 combat::arrow_tags::JavelinCampaign}) {
        // The template keeps its own copies of the projectile and field tuning, so it can still
        // make missiles after the tuning has been moved away.
        arrows.pools.push_back({std::string(tag), enemyMissileTemplate(tag, tuning.value->projectiles, field), 10});
    }
    GameObject& enemyNode = engine.createObject("ObjectPooler");
    auto& enemies = enemyNode.addComponent<combat::ObjectPooler>();
    SoldierTemplates templates(std::move(*tuning.value));
    registerCampaignSoldiers(enemies, templates, 1);
    registerCampaignRiders(enemies, RiderTemplates(std::move(*riderTuning.value)), 1);
    // The order counts: pools are registered first, then the rings are built, and only afterwards
    // is anyone spawned from them.
    arrows.buildRings();
    enemies.buildRings();

    std::vector<Drill> whom;
    if (drill.soldiers) whom.assign(std::begin(kDrill), std::end(kDrill));
    // Riders follow the soldiers, or stand alone when soldiers is false. The length comes from
    // kRiders whichever table drill.riders points to.
    whom.insert(whom.end(), drill.riders, drill.riders + std::size(kRiders));
    for (const Drill& d : whom) {
        GameObject* spawned = enemies.SpawnFromPool(d.tag, {d.at.x, d.at.y, 0.0f}, {}, false, false, 1, 8.5f);
        if (!spawned) continue;
        // Tags are compared as text, not as pointers. With shootDownAfter at -1 no RiderShotDown
        // is created at all; with 5 the first rider gets one.
        if (std::string_view(d.tag) == drill.riders[0].tag && drill.shootDownAfter >= 0.0f) {
            auto& shot = engine.createObject("RiderShotDown").addComponent<RiderShotDown>();
            shot.rider = spawned->getComponentInChildren<combat::EnemyCombat>();
            shot.after = drill.shootDownAfter;
        }
        // Asked before EnemyController, because a rider may have one of those too and his label
        // would then ride along with him.
        if (const auto* beat = spawned->getComponentInChildren<enemies::EnemyHorseMove>()) {
            // A rider's label stays over his stop: riding along it would turn with the horse.
            GameObject& stop = engine.createObject(std::string(d.tag) + "Stop");
            // Only x comes from the rider's range, its lower end; y is the height of his table
            // row.
            stop.transform().setPosition({beat->rangeMoveMin, d.at.y, 0.0f});
            addLabel(engine, stop.transform(), d.label, d.labelHeight);
        } else if (auto* soldier = spawned->getComponentInChildren<combat::EnemyController>()) {
            // Attached to the soldier himself, so the label follows him as he walks or patrols.
            addLabel(engine, soldier->transform(), d.label, d.labelHeight);
        }
    }
}

}  // namespace

void buildEnemiesScene(Engine& engine) {
    buildDrillGround(engine, {kCameraSize, {0.0f, 0.0f}, {-9.0f, kGroundTop}, true, kRiders, -1.0f});
}

void buildRidersScene(Engine& engine) {
    // The camera centre lies 3 above the ground top, at y -1.5, and the view is smaller than
    // kCameraSize, which brings the riders closer.
    buildDrillGround(engine, {4.5f, {2.0f, kGroundTop + 3.0f}, {-4.0f, kGroundTop}, false, kRidersAlone, 5.0f});
}

void registerEnemyScenes(SceneDirectory& directory) {
    directory.add("enemies", "The drill ground: every campaign foot and ranged soldier and the three riders attacking a straw target",
                  [](Engine& engine, const SceneLaunch&) { buildEnemiesScene(engine); });
    directory.add("riders", "The three riders up close at the straw target; five seconds in the bowman is shot down and his horse gallops off",
                  [](Engine& engine, const SceneLaunch&) { buildRidersScene(engine); });
}

}  // namespace content
