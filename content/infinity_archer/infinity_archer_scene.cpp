/*
 * Builds a practice field for the infinity archer: camera, ground, wall, pools, the archer himself
 * and a trickle of soldiers. All tuning is loaded before the first object is made, so a bad file
 * leaves the scene empty. The pools are created before the archer because placing him adds his
 * arrows to one of them, and the collision rules follow because they need his layers. From then on
 * a small component runs the scene, counting the standing enemies and drawing new soldiers from
 * the object pool.
 */
#include "content/infinity_archer/infinity_archer_scene.h"

#include "combat/arrow_pooler.h"
#include "combat/camera_drop.h"
#include "combat/object_pooler.h"
#include "combat/scene_tags.h"
#include "content/app/app_managers.h"
#include "content/archer/archer_autoplay.h"
#include "content/enemies/enemy_missiles.h"
#include "content/enemies/rider_tuning.h"
#include "content/enemies/soldier_templates.h"
#include "content/infinity_archer/infinity_archer.h"
#include "infinity/archer/player_infinity_combat.h"
#include "infinity/archer/player_infinity_controller.h"
#include "platform/core/camera.h"
#include "platform/core/log.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/physics_world.h"
#include "platform/render/shape_renderer.h"
#include "platform/storage/asset_folder.h"

namespace content {

using namespace platform;

namespace {

// The height everything stands on: the ground's top edge, the archer's feet and the soldiers'
// spawn point all use it.
constexpr float kGroundTop = -4.0f;
constexpr float kCameraSize = 6.5f;
constexpr float kWallX = 12.5f;
// Serves both as the limit on standing soldiers and as the size of each soldier pool, so there are
// enough objects even if all three are of one kind.
constexpr int kMostSoldiers = 3;
constexpr float kSoldierEverySeconds = 3.0f;

// Sends a soldier of the run in from the right now and then, while fewer than a few stand.
class PracticeWaves : public Component {
public:
    PracticeWaves() : Component(Tick::Update) {}
    // The timer is reset before the checks, so a turn that finds the field full is lost and the
    // next try comes a full 3 seconds later. The reset sets the value instead of adding to it, so
    // the overshoot of a long frame is dropped.
    void update() override {
        timer_ -= engine().time().deltaTime;
        if (timer_ > 0.0f) return;
        timer_ = kSoldierEverySeconds;
        auto* pool = combat::ObjectPooler::Instance();
        if (!pool || alive() >= kMostSoldiers) return;
        // The counter moves on only when a soldier is really sent, so skipped turns do not disturb
        // the alternation: 0 gives a sword, 1 a spear, 2 a sword again.
        const char* tag = (sent_++ % 2 == 0) ? "SwordEnemy" : "SpearEnemy";
        // Spawns at x 10.5, on the archer's side of the wall, whose near face is at 12.2.
        pool->SpawnFromPool(tag, {kWallX - 2.0f, kGroundTop, 0.0f}, {}, true, true, 1, 8.5f);
    }

private:
    // Counts what carries the Enemy tag and is active in the hierarchy, so a pooled soldier that
    // is switched off leaves room for another.
    int alive() const {
        std::vector<GameObject*> enemies;
        engine().findObjectsWithTag(combat::scene_tags::Enemy, enemies);
        int n = 0;
        for (const GameObject* e : enemies) n += e->activeInHierarchy() ? 1 : 0;
        return n;
    }
    // The first soldier is due after half a second, not after the full interval.
    float timer_ = 0.5f;
    int sent_ = 0;
};

void addField(Engine& engine, int groundLayer) {
    GameObject& sky = engine.createObject("Sky");
    auto& skyLook = sky.addComponent<ShapeRenderer>();
    skyLook.addShape(VectorShape::rectangle({70.0f, 20.0f}, Paint::linear({0, 7.0f}, Color::hex(0x4f86c6), {0, -4.0f},
                                                                         Color::hex(0xe9d9b0))));
    skyLook.setOrderInLayer(-100);

    GameObject& ground = engine.createObject("Ground");
    ground.setTag(std::string(combat::scene_tags::Ground));
    ground.setLayer(groundLayer);
    // The box is 3 high and placed by its centre, so it is lowered by half: centre -5.5, top edge
    // -4. A change of height must change the 1.5 here and in the grass strip.
    ground.transform().setPosition({0.0f, kGroundTop - 1.5f, 0.0f});
    ground.addComponent<BoxCollider2D>(Vec2{80.0f, 3.0f});
    auto& earth = ground.addComponent<ShapeRenderer>();
    earth.addShape(VectorShape::rectangle({80.0f, 3.0f}, Color::hex(0x6e4c2c)));
    // The grass is centred on the top edge, reaching from -4.16 to -3.84, and is a little wider
    // than the earth so that its rounded ends stick out. It is only drawn and does not alter the
    // collider.
    earth.addShape(VectorShape::roundedRectangle({80.4f, 0.32f}, 0.16f, Color::hex(0x4f8f3a)).at({0.0f, 1.5f}));
    earth.setOrderInLayer(-50);

    // The run's wall, solid as it is once he owns the bouncy arrow.
    GameObject& wall = engine.createObject("Wall");
    // With a height of 16 around y 2 the wall runs from -6 to 10, starting below the ground's top
    // so that no gap is left under it.
    wall.transform().setPosition({kWallX, 2.0f, 0.0f});
    wall.addComponent<BoxCollider2D>(Vec2{0.6f, 16.0f});
    auto& stones = wall.addComponent<ShapeRenderer>();
    stones.addShape(VectorShape::rectangle({0.6f, 16.0f}, Color::hex(0x7d7f86)).withOutline(0.05f, Color::hex(0x45474d)));
    stones.setOrderInLayer(-10);
}

}  // namespace

void buildInfinityArcherScene(Engine& engine, bool autoplay) {
    std::string error;
    std::optional<InfinityArcherSetup> setup = shippedInfinityArcherSetup(error);
    auto riders = loadRiderTuning(assetPath("enemies").string(), assetPath("combat").string());
    // Both loads have run by now. When both fail, only the setup's message is logged.
    if (!setup || !riders.value) {
        Log::error(setup ? riders.error : error);
        return;
    }
    const BattlefieldTuning& field = riders.value->shared.field;

    GameObject& cameraObject = engine.createObject("Main Camera");
    cameraObject.setTag(std::string(kMainCameraTag));
    cameraObject.transform().setPosition({2.0f, 0.0f, -10.0f});
    auto& camera = cameraObject.addComponent<Camera>();
    camera.setOrthographicSize(kCameraSize);
    auto& shake = cameraObject.addComponent<combat::CameraDrop>();
    shake.timeDropCameraSet = shake.timeDropCamera = riders.value->shared.feedback.timeDropCameraSet;
    shake.offsetY = riders.value->shared.feedback.offsetY;

    addField(engine, field.ground);
    addSceneCurrency(engine);

    auto& arrows = engine.createObject("ArrowPooler").addComponent<combat::ArrowPooler>();
    for (const combat::PoolEntry& entry : setup->arrowPools) {
        // A tag that yields no missile template is skipped. The archer's own arrow tags, where
        // still absent, are put in by addInfinityArcher further down.
        if (Template missile = enemyMissileTemplate(entry.tag, setup->projectiles, field))
            arrows.pools.push_back({entry.tag, std::move(missile), entry.Size});
    }
    auto& enemies = engine.createObject("ObjectPooler").addComponent<combat::ObjectPooler>();
    const SoldierTemplates soldiers(riders.value->shared);
    enemies.pools.push_back({"SwordEnemy", soldiers.forTag("SwordEnemy"), kMostSoldiers});
    enemies.pools.push_back({"SpearEnemy", soldiers.forTag("SpearEnemy"), kMostSoldiers});

    PlacedInfinityArcher archer = addInfinityArcher(engine, *setup, &arrows, {-8.8f, kGroundTop, 0.0f});
    // The reason has already been logged while placing him. The camera, field and pools stay, but
    // no soldiers are sent.
    if (!archer) return;
    setInfinityArcherCollisions(PhysicsWorld::of(engine), field, archer);
    // The three skills are switched on directly on the components, so their effects can be seen
    // together from the first shot.
    archer.controller->IsGotFireSkill = true;
    archer.combat->IsGotMultipleArrow = true;
    archer.combat->IsGotBouncyArrow = true;

    engine.createObject("PracticeWaves").addComponent<PracticeWaves>();
    if (autoplay) {
        // Level pulls and a lob, over and over.
        std::vector<ArcherAutoplay::Drag> drags;
        // Twelve rounds of two pulls make a list of 24 drags, which is moved into the autoplay
        // component.
        for (int round = 0; round < 12; ++round) {
            drags.push_back({{-7.0f, -1.0f}, {16.0f, 1.2f}, 0.45f, 0.3f, 0.4f});
            drags.push_back({{-6.0f, -2.0f}, {12.0f, 4.5f}, 0.45f, 0.3f, 0.4f});
        }
        engine.createObject("Autoplay").addComponent<ArcherAutoplay>(std::move(drags), 0.6f);
    }
}

// Only the name, description and builder are stored here. The scene itself is built when the
// directory's entry is launched.
void registerInfinityArcherScenes(SceneDirectory& directory) {
    directory.add("infinity_archer",
                  "The infinity archer with fire, triple and bouncy arrows against soldiers of the run",
                  [](Engine& engine, const SceneLaunch& launch) { buildInfinityArcherScene(engine, launch.autoplay); });
}

}  // namespace content
