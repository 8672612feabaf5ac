/*
 * Builds the archer practice scene in one pass: camera, sky, hills, ground, target and hint first,
 * then the archer, the arrow pool and the collision rules. The small helpers each create their own
 * objects in the engine, and the heights of ground, flag, stand and archer are measured from one
 * shared constant, so the field moves as a whole. Tuning is loaded on the way, and a failed load
 * ends the build where it stands, with the objects made so far left in place. The archer has to be
 * placed before the collision rules, because they use the layer he was given. The registration at
 * the end ties the builder to the scene name.
 */
#include "content/archer/archer_scene.h"

#include "combat/arrow_pooler.h"
#include "combat/camera_drop.h"
#include "combat/pool_tags.h"
#include "combat/scene_tags.h"
#include "content/app/app_managers.h"
#include "content/archer/archer_autoplay.h"
#include "content/archer/campaign_archer.h"
#include "content/archer/campaign_arrow.h"
#include "platform/core/camera.h"
#include "platform/core/log.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/physics_world.h"
#include "platform/render/shape_renderer.h"
#include "platform/render/sorting_layers.h"
#include "platform/render/text_mesh.h"
#include "platform/storage/asset_folder.h"

namespace content {

using namespace platform;

namespace {

// The practice field's own layers.
constexpr int kGroundLayer = 18;
// Used both as a plain layer number on the target and as a shifted bit in the mask of what arrows
// may hit, so both uses have to come from this one constant.
constexpr int kTargetLayer = 9;
constexpr int kArrowLayer = 20;
// World height of the walking surface. The ground box, the flag, the target stand and the archer's
// feet are placed from it; the hills and the sky use fixed heights and have to be adjusted by hand
// if it changes.
constexpr float kGroundTop = -4.0f;
constexpr float kCameraSize = 6.5f;

// Creates a drawn object with no collider, so arrows and presses have nothing to meet on it. The
// renderer comes back still empty, and the caller adds the shapes in the object's local
// coordinates.
ShapeRenderer& scenery(Engine& engine, const char* name, Vec2 at, int order) {
    GameObject& object = engine.createObject(name);
    object.transform().setPosition({at.x, at.y, 0.0f});
    auto& shapes = object.addComponent<ShapeRenderer>();
    shapes.setOrderInLayer(order);
    return shapes;
}

// The order numbers stack the field from back to front: sky -100, hills -80, ground -50, flag -40.
// The target's stand and disc follow at -30 and -20.
void addField(Engine& engine) {
    ShapeRenderer& sky = scenery(engine, "Sky", {0.0f, 0.0f}, -100);
    sky.addShape(VectorShape::rectangle({60.0f, 20.0f}, Paint::linear({0, 7.0f}, Color::hex(0x5b9bd5), {0, -4.0f},
                                                                      Color::hex(0xf3e2b8))));
    ShapeRenderer& hills = scenery(engine, "Hills", {0.0f, 0.0f}, -80);
    std::vector<Vec2> outline;
    // Samples the ridge every half unit. The two waves add up to at most 1.05, so the ridge stays
    // between -3.25 and -1.15, above the ground's top at -4. The small excess in the limit keeps
    // the last point at x = 30 in the loop.
    for (float x = -30.0f; x <= 30.01f; x += 0.5f)
        outline.push_back({x, -2.2f + 0.7f * std::sin(0.35f * x + 0.8f) + 0.35f * std::sin(0.9f * x)});
    // Two low corners close the outline, right one first, to carry on from the last ridge point
    // without the edges crossing. They lie below the ground's top, so the ground covers the lower
    // part of the hills.
    outline.push_back({30.0f, -8.0f});
    outline.push_back({-30.0f, -8.0f});
    hills.addShape(VectorShape::polygon(outline, Paint::linear({0, -1.5f}, Color::hex(0x86b37a), {0, -4.0f},
                                                              Color::hex(0x5f8f55))));

    GameObject& ground = engine.createObject("Ground");
    ground.setTag(std::string(combat::scene_tags::Ground));
    ground.setLayer(kGroundLayer);
    // The box is 3 high and placed by its centre, so the centre sits 1.5 below the surface: -4 -
    // 1.5 = -5.5, which puts the top edge at -4.
    ground.transform().setPosition({0.0f, kGroundTop - 1.5f, 0.0f});
    ground.addComponent<BoxCollider2D>(Vec2{80.0f, 3.0f});
    auto& earth = ground.addComponent<ShapeRenderer>();
    earth.addShape(VectorShape::rectangle({80.0f, 3.0f}, Paint::linear({0, 1.5f}, Color::hex(0x8a6238), {0, -1.5f},
                                                                     Color::hex(0x5e3f22))));
    // The grass strip is centred on the box's top edge and reaches 0.16 above it. It is only
    // drawn; the collider still ends at the surface.
    earth.addShape(VectorShape::roundedRectangle({80.4f, 0.32f}, 0.16f, Color::hex(0x4f8f3a)).at({0.0f, 1.5f}));
    earth.setOrderInLayer(-50);

    // The stop point he stands at: a banner pole behind him.
    ShapeRenderer& flag = scenery(engine, "StopFlag", {-9.6f, kGroundTop}, -40);
    flag.addShape(VectorShape::rectangle({0.08f, 2.6f}, Color::hex(0x5b4030)).at({0.0f, 1.3f}));
    flag.addShape(VectorShape::polygon({{0.04f, 2.55f}, {0.9f, 2.3f}, {0.04f, 2.0f}}, Color::hex(0xc0392b)));
}

// Only the disc follows the given height. The stand is always 2.2 tall from the ground, so a much
// higher target would float above it. At the height used here, 2.6 above ground, the disc's lower
// edge is about 1.65 up and hides the top of the stand.
void addTarget(Engine& engine, Vec2 at) {
    ShapeRenderer& stand = scenery(engine, "TargetStand", {at.x, kGroundTop}, -30);
    stand.addShape(VectorShape::polygon({{-0.6f, 0.0f}, {-0.1f, 2.2f}, {0.05f, 2.2f}, {-0.4f, 0.0f}}, Color::hex(0x6b4a2f)));
    stand.addShape(VectorShape::polygon({{0.6f, 0.0f}, {0.1f, 2.2f}, {-0.05f, 2.2f}, {0.4f, 0.0f}}, Color::hex(0x6b4a2f)));

    GameObject& target = engine.createObject("Target");
    target.setTag(std::string(combat::scene_tags::Enemy));
    target.setLayer(kTargetLayer);
    target.transform().setPosition({at.x, at.y, 0.0f});
    // Slightly smaller than the drawn straw disc of 0.95, so an arrow has to enter the visible
    // edge before it touches.
    target.addComponent<CircleCollider2D>(0.9f);
    auto& rings = target.addComponent<ShapeRenderer>();
    // The circles share one centre and go from largest to smallest; each later one is painted over
    // the one before, which leaves the rings visible.
    rings.addShape(VectorShape::circle(0.95f, Color::hex(0xd9c27a)).withOutline(0.06f, Color::hex(0x8c6d2f)));
    rings.addShape(VectorShape::circle(0.72f, Color::hex(0xf4f0e6)));
    rings.addShape(VectorShape::circle(0.52f, Color::hex(0x2f6fb5)));
    rings.addShape(VectorShape::circle(0.33f, Color::hex(0xd23c32)));
    rings.addShape(VectorShape::circle(0.14f, Color::hex(0xf5c542)));
    rings.setOrderInLayer(-20);
}

void addHint(Engine& engine) {
    GameObject& hint = engine.createObject("Hint");
    hint.transform().setPosition({0.0f, 5.4f, 0.0f});
    auto& text = hint.addComponent<TextMesh>("Press anywhere, drag right to aim, let go to shoot");
    text.setFontSize(22.0f);
    text.setCharacterSize(0.018f);
    text.setColor(Color::hex(0x23303d));
    text.setSortingLayerName(sorting_layer_names::Particle);
}

}  // namespace

// If the combat tuning fails, only the camera exists; if the archer's tuning fails, the field,
// target and hint are there but no archer or arrows.
void buildArcherScene(Engine& engine, bool autoplay) {
    PhysicsWorld& physics = PhysicsWorld::of(engine);

    GameObject& cameraObject = engine.createObject("Main Camera");
    cameraObject.setTag(std::string(kMainCameraTag));
    cameraObject.transform().setPosition({0.0f, 0.0f, -10.0f});
    auto& camera = cameraObject.addComponent<Camera>();
    camera.setOrthographicSize(kCameraSize);
    camera.setBackgroundColor(Color::hex(0x5b9bd5));
    auto& shake = cameraObject.addComponent<combat::CameraDrop>();

    auto combatTuning = combat::loadCombatTuning(assetPath("combat").string());
    if (!combatTuning.value) {
        Log::error(combatTuning.error);
        return;
    }
    shake.timeDropCameraSet = shake.timeDropCamera = combatTuning.value->feedback.timeDropCameraSet;
    shake.offsetY = combatTuning.value->feedback.offsetY;

    addField(engine);
    // The disc's centre lands at y = -4 + 2.6 = -1.4.
    addTarget(engine, {7.5f, kGroundTop + 2.6f});
    addHint(engine);
    addSceneCurrency(engine);

    auto archerTuning = loadCampaignArcherTuning();
    if (!archerTuning.value) {
        Log::error(archerTuning.error);
        return;
    }
    // His feet are on the ground's top edge, 0.8 to the right of the flag pole at x = -9.6. This
    // overload also loads the shipped skin tables.
    PlacedCampaignArcher archer = placeCampaignArcher(engine, *archerTuning.value, {-8.8f, kGroundTop, 0.0f});
    // The reason has already been logged during placement. Going on would set collision rules with
    // a player layer that was never filled in.
    if (!archer) return;

    CampaignArrowLayers layers;
    layers.arrowLayer = kArrowLayer;
    // A mask, unlike the plain index in arrowLayer: layer 9 becomes 1 << 9 = 512.
    layers.BodyEnemy = 1u << kTargetLayer;
    GameObject& poolObject = engine.createObject("ArrowPooler");
    auto& pool = poolObject.addComponent<combat::ArrowPooler>();
    pool.pools.push_back({std::string(combat::arrow_tags::ArrowCampaign),
                          campaignArrowTemplate(combatTuning.value->projectiles, layers, archerTuning.value->arrow), 12});
    // His arrows pass through him and through each other.
    physics.setLayersCollide(kArrowLayer, archer.playerLayer, false);
    physics.setLayersCollide(kArrowLayer, kArrowLayer, false);

    if (autoplay) {
        // Three pulls that carry to the target: a middling arc, a high lob and a flat shot.
        std::vector<ArcherAutoplay::Drag> drags = {
            {{-7.0f, -1.0f}, {13.4f, 6.25f}, 0.55f, 0.35f, 1.2f},
            {{-6.0f, -2.0f}, {9.65f, 8.1f}, 0.5f, 0.4f, 1.4f},
            {{-9.5f, -3.0f}, {18.9f, 5.07f}, 0.6f, 0.3f, 1.2f},
        };
        engine.createObject("Autoplay").addComponent<ArcherAutoplay>(std::move(drags), 0.3f);
    }
}

// The lambda captures nothing and runs only when the scene is launched, so registering builds no
// objects. Of the launch options it passes on just the autoplay flag.
void registerArcherScenes(SceneDirectory& directory) {
    directory.add("archer", "The campaign archer on a practice field: drag to aim, release to shoot",
                  [](Engine& engine, const SceneLaunch& launch) { buildArcherScene(engine, launch.autoplay); });
}

}  // namespace content
