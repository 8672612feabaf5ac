/*
 * Builds a playable drill for one boss from a small Drill record. buildDrill loads the tuning,
 * lays out camera, field and collision rules, fills the arrow and enemy pools, and then adds the
 * archer, the screens and the entrance that ties them together. Nothing is spawned while building:
 * the entrance does that on its first update, so the pools' rings and the references it holds must
 * be ready by then. Both bosses share this path and differ in their record.
 */
#include "content/bosses/viking_and_mask_scene.h"

#include "combat/arrow_pooler.h"
#include "combat/camera_drop.h"
#include "combat/hit_zones.h"
#include "combat/if_player_arrow.h"
#include "combat/object_pooler.h"
#include "combat/pool_tags.h"
#include "combat/scene_tags.h"
#include "content/archer/archer_preview.h"
#include "content/bosses/viking_and_mask_drill.h"
#include "content/bosses/viking_and_mask_pool.h"
#include "content/enemies/enemy_missiles.h"
#include "content/enemies/soldier_collisions.h"
#include "platform/core/camera.h"
#include "platform/core/log.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/shape_renderer.h"
#include "platform/render/sorting_layers.h"
#include "platform/storage/asset_folder.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

#include <cmath>
#include <memory>

namespace content {

using namespace platform;
using platform::ui::Place;

namespace {

// Height of the walking surface; the ground, the hills, the camera and the feet of both fighters
// are placed from it, so they move together when it changes.
constexpr float kGroundTop = -3.0f;
constexpr float kCameraSize = 4.2f;
constexpr int kArrowLayer = 20;
constexpr Vec2 kArcherFeet{-5.6f, kGroundTop};
// The bow is at x -5.15, so the boss enters 13.15 units away. An arrow at the default speed of 16
// carries about 256 / 9.81 = 26 units over level ground, which leaves him well within reach.
constexpr Vec2 kBossEntrance{8.0f, kGroundTop};

struct Drill {
    std::string_view tag;
    infinity::BossPanel panel;
    const char* title;
    float forceAttack;
    float aimHeight;   // the stand-in archer's arrows: chest and head of the boss
    float headHeight;
    // His pace: each hit staggers the masked boss and cancels the shot he is drawing, so the
    // archer leaves him time between arrows to be seen shooting back.
    float secondsBetweenShots;
};

// As the run's wave brings them in: level 19, the wave's force.
constexpr Drill kViking{kVikingBossTag, infinity::BossPanel::Viking, "VIKING", 5.5f, 1.5f, 2.55f, 0.8f};
// He is shot at half as often as the Viking: 1.6 seconds between arrows against 0.8. Heights count
// from his feet, so with the ground at -3 the chest arrows aim at y -1.5 and every fourth one at
// -0.8.
constexpr Drill kMask{kSecretMaskBossTag, infinity::BossPanel::SecretMask, "SECRET MASK", 7.0f, 1.5f, 2.2f, 1.6f};
constexpr int kBossLevel = 19;

// The order decides what covers what: sky -100, mountains -90, hills -80, and the ground at -50 in
// front of them.
ShapeRenderer& scenery(Engine& engine, const char* name, int order) {
    auto& shapes = engine.createObject(name).addComponent<ShapeRenderer>();
    shapes.setOrderInLayer(order);
    return shapes;
}

void addField(Engine& engine, int groundLayer) {
    scenery(engine, "Sky", -100)
        .addShape(VectorShape::rectangle({40.0f, 16.0f}, Paint::linear({0, 5}, Color::hex(0x2f4a6e), {0, -3},
                                                                     Color::hex(0xd9a86a))));
    std::vector<Vec2> far;
    // Steps of 0.5 are exact in a float, so the loop ends on x = 20; the margin of 0.01 would keep
    // that last point with a step that rounds. The ridge runs between y -1.5 and 0.3, and the two
    // points added after the loop close the polygon along the ground line.
    for (float x = -20.0f; x <= 20.01f; x += 0.5f) far.push_back({x, kGroundTop + 2.4f + 0.9f * std::sin(x * 0.31f + 1.0f)});
    far.push_back({20.0f, kGroundTop});
    far.push_back({-20.0f, kGroundTop});
    scenery(engine, "Mountains", -90).addShape(VectorShape::polygon(far, Color::hex(0x4c5a6e)));
    std::vector<Vec2> near;
    // The nearer ridge stays lower, between y -2.45 and -1.75, so the mountains show above it.
    for (float x = -20.0f; x <= 20.01f; x += 0.5f) near.push_back({x, kGroundTop + 0.9f + 0.35f * std::sin(x * 0.7f)});
    near.push_back({20.0f, kGroundTop});
    near.push_back({-20.0f, kGroundTop});
    scenery(engine, "Hills", -80).addShape(VectorShape::polygon(near, Color::hex(0x6d7f5a)));

    GameObject& ground = engine.createObject("Ground");
    ground.setTag(std::string(combat::scene_tags::Ground));
    ground.setLayer(groundLayer);
    // The collider is 2 high and centred on the object, so its centre lies one unit down to bring
    // its top to kGroundTop.
    ground.transform().setPosition({0.0f, kGroundTop - 1.0f, 0.0f});
    ground.addComponent<BoxCollider2D>(Vec2{40.0f, 2.0f});
    auto& earth = ground.addComponent<ShapeRenderer>();
    earth.setOrderInLayer(-50);
    // The drawing is 4 high and shifted down by 1, so it spans y -7 to -3 and its top meets the
    // collider's top. The grass strip is centred on that edge and reaches 0.125 above it.
    earth.addShape(VectorShape::rectangle({40.0f, 4.0f}, Paint::linear({0, 1}, Color::hex(0x7a5a3a), {0, -3},
                                                                      Color::hex(0x4a3422)))
                       .at({0.0f, -1.0f}));
    earth.addShape(VectorShape::roundedRectangle({40.0f, 0.25f}, 0.12f, Color::hex(0x5b7a3a)).at({0.0f, 1.0f}));
}

// The infinity archer's arrow: the tip probe finds the boss's zones and the Viking's shield.
Template playerArrowTemplate(const VikingAndMaskTuning& t) {
    // The lambda captures copies of what it needs, so the template can go on making arrows after
    // the tuning passed in here is gone.
    const combat::ProjectileTuning projectiles = t.shared.projectiles;
    const BattlefieldTuning field = t.shared.field;
    const int shieldLayer = vikingShieldLayer(t);
    return [projectiles, field, shieldLayer](GameObject& o) {
        o.setName("Arrow");
        o.setTag(std::string(combat::scene_tags::Arrow));
        o.setLayer(kArrowLayer);
        auto& body = o.addComponent<Rigidbody2D>();
        // Continuous detection keeps a fast, thin arrow from passing through a collider between
        // two physics steps.
        body.setContinuous(true);
        body.setFixedRotation(true);
        body.setMass(0.05f);
        o.addComponent<BoxCollider2D>(Vec2{0.7f, 0.05f}, Vec2{0.05f, 0.0f}).setDensity(0.1f);
        const float tip = projectiles.playerArrow.eyeX;
        auto& look = o.addComponent<ShapeRenderer>();
        // The shaft runs from -0.4 to the tip: its width is tip + 0.4 and its centre the middle of
        // the two ends. With a tip at 0.4 that is 0.8 wide, centred on 0.
        look.addShape(VectorShape::roundedRectangle({tip + 0.4f, 0.035f}, 0.017f, Color::hex(0x8a5a2b))
                          .at({(tip - 0.4f) * 0.5f, 0.0f}));
        look.addShape(VectorShape::polygon({{tip + 0.02f, 0.0f}, {tip - 0.1f, 0.055f}, {tip - 0.07f, 0.0f}, {tip - 0.1f, -0.055f}},
                                           Color::hex(0x9aa3ad)));
        look.addShape(VectorShape::polygon({{-0.25f, 0.0f}, {-0.4f, 0.07f}, {-0.44f, 0.07f}, {-0.36f, 0.0f}}, Color::hex(0xe0c040)));
        look.addShape(VectorShape::polygon({{-0.25f, 0.0f}, {-0.4f, -0.07f}, {-0.44f, -0.07f}, {-0.36f, 0.0f}}, Color::hex(0xe0c040)));
        look.setSortingLayerName(sorting_layer_names::Player);
        look.setOrderInLayer(10);
        GameObject& eye = o.engine().createObject("eye", &o.transform());
        // The probe sits at the same x as the drawn point, both taken from eyeX, so the arrow
        // strikes where it appears to.
        eye.transform().setLocalPosition({projectiles.playerArrow.eyeX, projectiles.playerArrow.eyeY, 0.0f});
        auto& arrow = o.addComponent<combat::IfPlayerArrow>();
        arrow.timeDestroyArrowSet = projectiles.timeDestroyArrowSet;
        arrow.vision = projectiles.playerArrow.vision;
        arrow.timeDisableColliderSet = projectiles.playerArrow.timeDisableColliderSet;
        arrow.eye = &eye;
        // These fields are layer masks while the tuning holds layer numbers, hence the shifts:
        // layer 9 becomes 512. A layer must lie between 0 and 31 for the shift to be valid.
        arrow.HeadEnemy = 1u << field.enemyHead;
        arrow.BodyEnemy = 1u << field.enemyBody;
        arrow.LegsEnemy = 1u << field.enemyLegs;
        arrow.shieldEnemy = 1u << shieldLayer;
    };
}

void addCamera(Engine& engine, const combat::FeedbackTuning& feedback) {
    GameObject& cameraObject = engine.createObject("Main Camera");
    cameraObject.setTag(std::string(kMainCameraTag));
    // This gives y = -3 + 4.2 - 1 = 0.2. With the orthographic size as half the view height, the
    // lower edge is at -4 and one unit of earth shows below the ground line.
    cameraObject.transform().setPosition({0.6f, kGroundTop + kCameraSize - 1.0f, -10.0f});
    auto& camera = cameraObject.addComponent<Camera>();
    camera.setOrthographicSize(kCameraSize);
    camera.setBackgroundColor(Color::hex(0x2f4a6e));
    // The screens reach this component through CameraDrop::Instance() to shake the camera during a
    // boss's intro.
    auto& shake = cameraObject.addComponent<combat::CameraDrop>();
    shake.timeDropCameraSet = shake.timeDropCamera = feedback.timeDropCameraSet;
    shake.offsetY = feedback.offsetY;
}

DrillArcher& addArcher(Engine& engine, const BattlefieldTuning& field, const Drill& drill) {
    // The visible figure and the archer that is hit and shoots are separate objects at the same
    // feet position; they are linked by figureParts, through which DrillArcher sets the shooting
    // poses.
    auto& preview = addArcherPreview(engine, "ArcherFigure", kArcherFeet, 2.0f);
    GameObject& o = engine.createObject("DrillArcher");
    o.setTag(std::string(combat::scene_tags::Player));
    o.setLayer(field.archerMain);
    o.transform().setPosition({kArcherFeet.x, kArcherFeet.y, 0.0f});
    o.addComponent<Rigidbody2D>(BodyType::Kinematic);
    // The solid box stands on the feet: 1.9 high around 0.95, it spans 0 to 1.9.
    o.addComponent<BoxCollider2D>(Vec2{0.2f, 1.9f}, Vec2{0.0f, 0.95f});
    auto zone = [&](std::string_view name, int layer, Vec2 centre, Vec2 size) {
        GameObject& z = engine.createObject(std::string(name), &o.transform());
        z.setLayer(layer);
        z.transform().setLocalPosition({centre.x, centre.y, 0.0f});
        z.addComponent<BoxCollider2D>(size).setTrigger(true);
    };
    // The zones stack without a gap, so a hit at any height up to 1.93 finds one: legs 0 to 0.82,
    // body 0.81 to 1.51, head 1.51 to 1.93. Change centre and size together to keep it so.
    zone(combat::hit_zones::Head, field.archerHead, {0.02f, 1.72f}, {0.42f, 0.42f});
    zone(combat::hit_zones::Body, field.archerBody, {0.0f, 1.16f}, {0.46f, 0.7f});
    zone(combat::hit_zones::Legs, field.archerLegs, {0.0f, 0.41f}, {0.44f, 0.82f});
    auto& archer = o.addComponent<DrillArcher>();
    // Set after the component is added, which is fine because DrillArcher::awake reads none of
    // these fields; they must be in place before its first update.
    archer.aimHeight = drill.aimHeight;
    archer.headHeight = drill.headHeight;
    archer.secondsBetweenShots = drill.secondsBetweenShots;
    for (const auto& part : preview.arrBodyPart) archer.figureParts.push_back(part);
    return archer;
}

DrillScreens& addScreens(Engine& engine, const Drill& drill) {
    ui::Canvas& canvas = ui::createCanvas(engine, "InfinityUI", 10);
    GameObject& root = canvas.gameObject();
    // The component sits on the canvas root and not on the bars or the panel, so hiding those does
    // not stop its update.
    auto& screens = root.addComponent<DrillScreens>();
    for (const Place& band : {Place::topBand(90.0f), Place::bottomBand(90.0f)}) {
        ui::Image& bar = ui::createImage(root, "IntroBar", band, Color::hex(0x000000));
        // Bars start hidden; ActivateIntroUI shows them when a boss's entrance begins.
        bar.gameObject().setActive(false);
        screens.introBars.emplace_back(&bar.gameObject());
    }
    GameObject& panel = ui::createWidget(root, "statBossUI", Place::at(ui::anchor::kTop, {0.0f, -112.0f}, {560.0f, 64.0f}));
    ui::TextStyle title;
    title.size = 26.0f;
    title.style = FontStyle::Bold;
    title.outlineWidth = 2.0f;
    ui::createLabel(panel, "txtName", Place::at(ui::anchor::kTop, {0.0f, 0.0f}, {560.0f, 30.0f}), drill.title, title);
    ui::Image& back = ui::createImage(panel, "Back", Place::at(ui::anchor::kBottom, {0.0f, 0.0f}, {560.0f, 30.0f}),
                                      Color::hex(0x1c1c22), 8.0f);
    ui::Image& fill = ui::createImage(back.gameObject(), "Fill", Place::fill(4.0f), Color::hex(0xc0262d), 6.0f);
    fill.setFilled(true);
    fill.setFillMethod(ui::FillMethod::Horizontal);
    auto& stat = fill.gameObject().addComponent<shell::Stat>();
    // The stat drives the filled image inside the dark back plate, whose horizontal fill shows the
    // health, and writes its text to the label on that plate.
    stat.img = &fill;
    stat.speedFillAmount = 6.0f;
    ui::TextStyle value;
    value.size = 20.0f;
    value.outlineWidth = 1.5f;
    stat.txtStat = &ui::createLabel(back.gameObject(), "txtStat", Place::fill(), "", value);
    // Hidden until DrillEntrance has a spawned boss and calls ActivateStatsBoss, so a failed spawn
    // leaves no empty bar on screen.
    panel.setActive(false);
    screens.bossPanel = &panel;
    screens.bossBar = &stat;
    return screens;
}

void buildDrill(Engine& engine, const Drill& drill) {
    auto loaded = loadVikingAndMaskTuning(assetPath("enemies").string(), assetPath("combat").string());
    // The load comes before anything is created, so bad data leave the scene empty with the
    // message in the log.
    if (!loaded.value) {
        Log::error(loaded.error);
        return;
    }
    // Shared ownership lets the boss templates use the tuning beyond this function, where the
    // local pointer ends.
    const auto tuning = std::make_shared<const VikingAndMaskTuning>(std::move(*loaded.value));
    const BattlefieldTuning& field = tuning->shared.field;
    addCamera(engine, tuning->shared.feedback);
    addField(engine, field.ground);
    PhysicsWorld& physics = PhysicsWorld::of(engine);
    setSoldierCollisions(physics, field);
    // Uses the same loaded tuning as the arrow template's shield mask, so the collision rule and
    // the arrow's probe agree on the shield's layer.
    setVikingShieldCollisions(physics, *tuning);

    GameObject& arrowNode = engine.createObject("ArrowPooler");
    auto& arrows = arrowNode.addComponent<combat::ArrowPooler>();
    // Twelve player arrows and eight enemy missiles are asked for; the tags must match those
    // passed to SpawnFromPool, as DrillArcher::shoot does with arrow_tags::Arrow.
    arrows.pools.push_back({std::string(combat::arrow_tags::Arrow), playerArrowTemplate(*tuning), 12});
    arrows.pools.push_back({std::string(combat::arrow_tags::EnemyArrow),
                            enemyMissileTemplate(combat::arrow_tags::EnemyArrow, tuning->shared.projectiles, field), 8});
    GameObject& enemyNode = engine.createObject("ObjectPooler");
    auto& enemies = enemyNode.addComponent<combat::ObjectPooler>();
    addVikingAndMaskTemplates(enemies, tuning, 1);
    // Rings are built from the lists as they stand, so every template has to be pushed before
    // these two calls.
    arrows.buildRings();
    enemies.buildRings();

    DrillArcher& archer = addArcher(engine, field, drill);
    DrillScreens& screens = addScreens(engine, drill);
    // The entrance keeps references to the pool, the archer and the screens, so it is made last;
    // its update passes over an archer or screens that are not there.
    auto& entrance = engine.createObject("BossEntrance").addComponent<DrillEntrance>();
    entrance.pool = &enemies;
    entrance.tag = std::string(drill.tag);
    entrance.at = kBossEntrance;
    entrance.level = kBossLevel;
    entrance.forceAttack = drill.forceAttack;
    entrance.panel = drill.panel;
    entrance.archer = &archer;
    entrance.screens = &screens;
}

}  // namespace

void buildVikingDrillScene(Engine& engine) { buildDrill(engine, kViking); }

void buildMaskDrillScene(Engine& engine) { buildDrill(engine, kMask); }

// The lambdas capture nothing and ignore the launch options, so each entry opens the same drill
// every time; the scene is built when the entry is called, not when it is registered.
void registerVikingAndMaskScenes(SceneDirectory& directory) {
    directory.add("bosses:viking",
                  "The Viking charges in, smiles, advances behind his shield and fights on without it, against a stand-in archer",
                  [](Engine& engine, const SceneLaunch&) { buildVikingDrillScene(engine); });
    directory.add("bosses:mask",
                  "The masked boss runs in, shoots with his bow, then draws his sword and sprints, strikes and leaps, against a stand-in archer",
                  [](Engine& engine, const SceneLaunch&) { buildMaskDrillScene(engine); });
}

}  // namespace content
