#include "content/bosses/godfather_scene/godfather_showcase.h"

#include "combat/arrow_pooler.h"
#include "combat/camera_drop.h"
#include "combat/dizzy_controller.h"
#include "combat/enemy_combat.h"
#include "combat/enemy_stat.h"
#include "combat/hit_zones.h"
#include "combat/object_pooler.h"
#include "combat/scene_tags.h"
#include "content/bosses/godfather_parts.h"
#include "content/bosses/godfather_scene/godfather_stand_ins.h"
#include "content/bosses/godfather_templates.h"
#include "content/enemies/template_parts.h"
#include "content/ui/theme.h"
#include "content/ui/ui_kit.h"
#include "enemies/bosses/godfather20_controller.h"
#include "enemies/bosses/godfather20_stat.h"
#include "enemies/bosses/godfather_enemy_controller.h"
#include "enemies/bosses/godfather_enemy_stat.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/anim/skeleton_renderer.h"
#include "platform/core/camera.h"
#include "platform/core/log.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/shape_renderer.h"
#include "platform/render/sorting_layers.h"
#include "platform/storage/asset_folder.h"
#include "platform/ui/place.h"
#include "platform/ui/widgets.h"
#include "shell/stat.h"

#include <cmath>
#include <functional>
#include <memory>

namespace content {

using namespace platform;

namespace {

// The ground's surface. The collider, the hills' base, the archer's feet and the wave-15 boss's
// starting height are all measured from it.
constexpr float kGroundTop = 0.0f;

// One new object for each backdrop layer. Lower orders are drawn first: sky -100, far hills -90,
// near hills -80, all behind the earth at -50 and the archer's figure at 10.
ShapeRenderer& shapes(Engine& engine, const char* name, Vec2 at, int order) {
    GameObject& o = engine.createObject(name);
    o.transform().setPosition({at.x, at.y, 0.0f});
    auto& s = o.addComponent<ShapeRenderer>();
    s.setOrderInLayer(order);
    return s;
}

// Dusk over rocky hills: the GodFather's quarry.
void addField(Engine& engine, const BattlefieldTuning& field) {
    shapes(engine, "Sky", {0, 8}, -100)
        .addShape(VectorShape::rectangle({80.0f, 40.0f}, Paint::linear({0, 14}, Color::hex(0x3b2f5c), {0, -6}, Color::hex(0xe8a86a))));
    std::vector<Vec2> far;
    // The two sines together move the ridge at most 2.4 either way, so it stays between 0.6 and
    // 5.4 above the ground and the outline cannot cross its own base. The two points added after
    // the loop close the shape along the ground.
    for (float x = -40.0f; x <= 40.01f; x += 1.0f) far.push_back({x, kGroundTop + 3.0f + 1.6f * std::sin(x * 0.21f) + 0.8f * std::sin(x * 0.63f)});
    far.push_back({40.0f, kGroundTop});
    far.push_back({-40.0f, kGroundTop});
    shapes(engine, "FarHills", {0, 0}, -90).addShape(VectorShape::polygon(far, Color::hex(0x6d5a7a)));
    std::vector<Vec2> near;
    // The nearer ridge has shorter waves, so it is sampled twice as finely. It stays between 0.4
    // and 2.0 above the ground.
    for (float x = -40.0f; x <= 40.01f; x += 0.5f) near.push_back({x, kGroundTop + 1.2f + 0.5f * std::sin(x * 0.45f) + 0.3f * std::sin(x * 1.3f)});
    near.push_back({40.0f, kGroundTop});
    near.push_back({-40.0f, kGroundTop});
    shapes(engine, "Hills", {0, 0}, -80).addShape(VectorShape::polygon(near, Color::hex(0x8a7a66)));

    GameObject& ground = engine.createObject("Ground");
    ground.setTag(std::string(combat::scene_tags::Ground));
    ground.setLayer(field.ground);
    // The box is 2 high and centred 1 below the surface, so its upper edge lies exactly at
    // kGroundTop. The drawn earth and grass are offset from this lowered centre too; change one
    // and the others must follow.
    ground.transform().setPosition({0.0f, kGroundTop - 1.0f, 0.0f});
    ground.addComponent<BoxCollider2D>(Vec2{80.0f, 2.0f});
    auto& earth = ground.addComponent<ShapeRenderer>();
    earth.setOrderInLayer(-50);
    earth.addShape(VectorShape::rectangle({80.0f, 6.0f}, Paint::linear({0, 1}, Color::hex(0x7a5b3a), {0, -5}, Color::hex(0x4a3520)))
                       .at({0.0f, -2.0f}));
    earth.addShape(VectorShape::roundedRectangle({80.0f, 0.3f}, 0.15f, Color::hex(0x6f7d3a)).at({0.0f, 1.0f}));
}

// Lets the camera come back to its rest after the bosses' sinking jolts, as the run's camera
// does by following the archer.
class CameraSettle : public Component {
public:
    CameraSettle() : Component(Tick::Update) {}
    Vec3 rest;
    void update() override {
        const Vec3 at = transform().position();
        // Closes 8 % of the remaining height gap at each update: a jolt of 1 leaves 0.92, then
        // about 0.85, and is roughly halved after eight. Only y is pulled back; x and z stay as
        // they are.
        transform().setPosition({at.x, at.y + (rest.y - at.y) * 0.08f, at.z});
    }
};

GameObject& addCamera(Engine& engine, Vec2 centre, float size, const combat::FeedbackTuning& feedback) {
    GameObject& cameraObject = engine.createObject("Main Camera");
    cameraObject.setTag(std::string(kMainCameraTag));
    cameraObject.transform().setPosition({centre.x, centre.y, -10.0f});
    auto& camera = cameraObject.addComponent<Camera>();
    camera.setOrthographicSize(size);
    camera.setBackgroundColor(Color::hex(0x3b2f5c));
    auto& shake = cameraObject.addComponent<combat::CameraDrop>();
    // The setting and its running value start out equal here, as they do for the move pair below.
    shake.timeDropCameraSet = shake.timeDropCamera = feedback.timeDropCameraSet;
    shake.offsetY = feedback.offsetY;
    shake.timeDropCameraMoveSet = shake.timeDropCameraMove = feedback.timeDropCameraMoveSet;
    shake.offsetYMove = feedback.offsetYMove;
    // Read after the camera has been placed; taken earlier, the rest height would be that of an
    // object not yet positioned, and the camera would drift there.
    cameraObject.addComponent<CameraSettle>().rest = cameraObject.transform().position();
    return cameraObject;
}

TextMesh& addText(Engine& engine, Transform* over, Vec2 at, const std::string& text, float size) {
    GameObject& o = engine.createObject("Label", over);
    // A local position, so the label moves along with the object it hangs from.
    o.transform().setLocalPosition({at.x, at.y, 0.0f});
    auto& label = o.addComponent<TextMesh>(text);
    label.setFontSize(size);
    label.setCharacterSize(0.022f);
    label.setColor(Color::hex(0xfff4dc));
    label.setOutline(0.15f, Color::hex(0x1f1a24));
    label.setSortingLayerName(sorting_layer_names::Particle);
    return label;
}

// The archer figure on the archer's layers, with his solid body, his zones and his dizziness.
ShowcaseArcher& addArcher(Engine& engine, const BattlefieldTuning& field, float x) {
    GameObject& o = engine.createObject("PlayerInfinity");
    o.setTag(std::string(combat::scene_tags::Player));
    o.setLayer(field.archerMain);
    o.transform().setPosition({x, kGroundTop, 0.0f});
    // Kinematic, so neither gravity nor a rock's impact moves him from his place.
    o.addComponent<Rigidbody2D>(BodyType::Kinematic);
    // The box is centred at half its height, which puts its lower edge at his feet.
    o.addComponent<BoxCollider2D>(Vec2{0.5f, 1.7f}, Vec2{0.0f, 0.85f});
    auto zone = [&](std::string_view name, int layer, Vec2 centre, Vec2 size) {
        GameObject& z = engine.createObject(std::string(name), &o.transform());
        z.setTag(std::string(combat::scene_tags::Player));
        z.setLayer(layer);
        z.transform().setLocalPosition({centre.x, centre.y, 0.0f});
        // Triggers report contact without pushing anything back; the solid box on the owner does
        // the blocking. Each zone has its own layer, the same ones godFatherRockTemplate turns
        // into the rock's masks.
        z.addComponent<BoxCollider2D>(size).setTrigger(true);
    };
    // The three zones stack with hardly any overlap: legs from 0 to 0.82, body from 0.81 to 1.51,
    // head from 1.51 to 1.93.
    zone(combat::hit_zones::Head, field.archerHead, {0.0f, 1.72f}, {0.42f, 0.42f});
    zone(combat::hit_zones::Body, field.archerBody, {0.0f, 1.16f}, {0.46f, 0.7f});
    zone(combat::hit_zones::Legs, field.archerLegs, {0.0f, 0.41f}, {0.44f, 0.82f});
    GameObject& figure = childPart(o, "ArcherFigure", {0.0f, 0.0f});
    // With no figure data he is simply not drawn; his body, zones and dizziness still work for the
    // scene.
    if (auto data = enemyFigures(engine).figure("archer")) {
        auto& animation = figure.addComponent<SkeletonAnimation>(data);
        animation.setAnimation("ShootIdle", true);
        figure.addComponent<SkeletonRenderer>().setOrderInLayer(10);
    }
    GameObject& head = childPart(o, "DizzyPoint", {0.0f, 2.3f});
    auto& dizzy = o.addComponent<combat::DizzyController>();
    // The same 1.5 seconds goes to the stars' template below, so that the stars last as long as
    // the spell. Change both together.
    dizzy.timeDizzySet = dizzy.timeDizzy = 1.5f;
    dizzy.dizzyTF = &head;
    dizzy.dizzyPlayer = dizzyStarsTemplate(1.5f);
    auto& archer = o.addComponent<ShowcaseArcher>();
    archer.label = &addText(engine, &o.transform(), {0.0f, 3.0f}, "", 16.0f);
    return archer;
}

ShowcaseRun& addRun(Engine& engine, GameObject& canvas, const UiKit& kit) {
    auto& run = engine.createObject("sceneInfinityManager").addComponent<ShowcaseRun>();
    GameObject& bars = engine.createObject("IntroBars", &canvas.transform());
    ui::Place::fill().applyTo(bars.addComponent<ui::RectTransform>());
    for (Vec2 anchorPoint : {ui::anchor::kTop, ui::anchor::kBottom}) {
        // Anchored across the full width at one edge, with the pivot on that same edge, so each
        // bar is 90 high and reaches inwards from the top or the bottom.
        const ui::Place place{{0.0f, anchorPoint.y}, {1.0f, anchorPoint.y}, anchorPoint, {0.0f, 0.0f}, {0.0f, 90.0f}};
        kit.plate(bars, "Bar", place, Color::hex(0x0b0a0e));
    }
    bars.setActive(false);
    run.introBars = &bars;
    return run;
}

// The archer's hits on the boss, every `every` seconds once his entrance is over, each a share
// of his full health, unless `rest` says to hold them.
class ScriptedHits : public Component {
public:
    ScriptedHits() : Component(Tick::Update) {}
    Ref<combat::EnemyCombat> boss;
    float every = 0.5f;
    float share = 0.03f;
    // Left empty, it counts as ready.
    std::function<bool()> ready;
    // Left empty, it means the hits are never held. It is asked only when a hit is due, and an
    // answer of false is followed by that hit at once; the wave-20 scene relies on this to count
    // its hits.
    std::function<bool()> rest;
    void update() override {
        combat::EnemyCombat* combat = boss.get();
        // Leaves before the countdown, so no time runs while the boss is missing or not ready. As
        // wait_ starts at 0, the first hit lands on the first ready update.
        if (!combat || !combat->enemyStat || !combat->enemyController || (ready && !ready())) return;
        wait_ -= engine().time().deltaTime;
        // The countdown goes on below zero during a rest, so a hit lands on the first update after
        // the hold ends.
        if (wait_ > 0.0f || (rest && rest())) return;
        // Starts afresh instead of adding to the overdue time, so hits missed during a hold are
        // not made up in a burst.
        wait_ = every;
        static constexpr std::string_view kZones[] = {combat::hit_zones::Body, combat::hit_zones::Head, combat::hit_zones::Legs};
        // Set before the damage is dealt, so that TakeDamage runs with this hit's zone in place.
        // The zones take turns: body, head, legs.
        combat->enemyController->attackPoint = kZones[count_++ % 3];
        const combat::EnemyStat& stat = *combat->enemyStat;
        // Full health is the base times the level. A base of 1000 at level 2 with a share of 0.035
        // gives 70; fractions are cut off, so a product below 1 would deal 0.
        combat->TakeDamage(static_cast<int>(stat.healthLevel0 * static_cast<float>(stat.level) * share), false, false);
    }

private:
    // Seconds until the next hit.
    float wait_ = 0.0f;
    int count_ = 0;
};

// Hands the boss out of the pool at the first frame, once the run's stand-ins are in place
// (as the wave script does in the middle of a run), then lets the scene arm him.
class BossEntrance : public Component {
public:
    BossEntrance() : Component(Tick::Update) {}
    Ref<combat::ObjectPooler> pool;
    std::string tag;
    Vec3 at;
    float force = 0.0f;
    std::function<void(GameObject&)> arm;
    void update() override {
        // Keeps waiting while there is no pool, and acts only once.
        if (done_ || !pool) return;
        done_ = true;
        // done_ is already set here, so a spawn that yields nothing is not tried again, and `arm`
        // is then skipped.
        if (GameObject* boss = pool->SpawnFromPool(tag, at, {}, true, false, 19, force); boss && arm) arm(*boss);
    }

private:
    bool done_ = false;
};

// What the shared builder leaves for a scene. The pointers refer to components the engine's
// objects hold; the struct itself is a local of the scene's function, so closures that run later
// must copy what they need from it.
struct Showcase {
    combat::ObjectPooler* pool = nullptr;
    shell::Stat* bar = nullptr;
    GodFatherTuning tuning;
};

// The field, the camera, the archer, the run's stand-in and bars, the pools.
bool buildShowcase(Engine& engine, Vec2 camera, float cameraSize, float archerX, const char* title, Showcase& out) {
    auto loaded = loadGodFatherTuning(assetPath("enemies").string(), assetPath("combat").string());
    // Checked before anything is created, so a failure leaves no half-built scene behind.
    if (!loaded.value) {
        Log::error(loaded.error);
        return false;
    }
    out.tuning = *loaded.value;
    // Refers into `out`, not into the loaded result, so it stays valid for the rest of the build.
    const BattlefieldTuning& field = out.tuning.shared.field;
    addCamera(engine, camera, cameraSize, out.tuning.shared.feedback);
    addField(engine, field);
    addArcher(engine, field, archerX);

    auto themeLoad = loadTheme(assetPath(kThemeFile));
    // Unlike the tuning, the theme is optional: an error is logged and the default one is used.
    if (!themeLoad.value) Log::error(themeLoad.error);
    const Theme theme = themeLoad.value ? std::move(*themeLoad.value) : Theme{};
    const UiKit kit(theme);
    ui::Canvas& canvas = ui::createCanvas(engine, "InfinityUI", 10);
    addRun(engine, canvas.gameObject(), kit);
    kit.text(canvas.gameObject(), "Title", ui::Place::at(ui::anchor::kTop, {0.0f, -100.0f}, {620.0f, 30.0f}), title,
             theme.text.label);
    out.bar = &kit.valueBar(canvas.gameObject(), "BossBar", ui::Place::at(ui::anchor::kTop, {0.0f, -134.0f}, {620.0f, 34.0f}),
                            theme.healthBar, 3.0f);

    GameObject& arrowNode = engine.createObject("ArrowPooler");
    arrowNode.addComponent<combat::ArrowPooler>().buildRings();
    GameObject& enemyNode = engine.createObject("ObjectPooler");
    out.pool = &enemyNode.addComponent<combat::ObjectPooler>();
    // The templates go in before buildRings, which prepares the pool from them; the entrance's tag
    // has to name one of these.
    addGodFatherTemplates(*out.pool, GodFatherTemplates(out.tuning));
    out.pool->buildRings();
    return true;
}

}  // namespace

void buildGodFather15Showcase(Engine& engine) {
    Showcase s;
    if (!buildShowcase(engine, {0.0f, 3.5f}, 7.5f, -11.0f, "GodFather - wave 15", s)) return;
    auto& entrance = engine.createObject("BossEntrance").addComponent<BossEntrance>();
    entrance.pool = s.pool;
    entrance.tag = "GodFatherWave15";
    entrance.at = {12.0f, kGroundTop, 0.0f};
    entrance.force = 2.2f;
    // Copied out because `s` is gone by the time the closure below runs.
    shell::Stat* bar = s.bar;
    entrance.arm = [bar](GameObject& boss) {
        if (auto* stat = boss.getComponent<enemies::GodFatherEnemyStat>(); stat && bar) stat->SetupShowStat(*bar);
        auto* controller = boss.getComponent<enemies::GodFatherEnemyController>();
        auto& hits = boss.engine().createObject("ScriptedHits").addComponent<ScriptedHits>();
        hits.boss = boss.getComponent<combat::EnemyCombat>();
        hits.every = 0.6f;
        // At 3.5 % each, 29 hits add up to full health: about 17 seconds at this pace, plus
        // whatever time the holds take.
        hits.share = 0.035f;
        // No hits during the entrance, and none once he is beaten, so his reeling and running off
        // are not disturbed.
        hits.ready = [controller] { return controller && controller->WasIntro && !controller->WasLose(); };
        // Hold the hits while he walks closer, so the walk is seen to its end.
        hits.rest = [controller] { return controller && controller->IsLowHP && !controller->IsOnRangeStop; };
    };
}

void buildGodFather20Showcase(Engine& engine) {
    Showcase s;
    if (!buildShowcase(engine, {-4.0f, 7.6f}, 11.0f, -17.0f, "GodFather - wave 20", s)) return;
    auto& entrance = engine.createObject("BossEntrance").addComponent<BossEntrance>();
    entrance.pool = s.pool;
    entrance.tag = "GodFatherWave20";
    // Starts 14 above the ground, for the drop-in, and further right than in wave 15 because this
    // camera shows a larger field.
    entrance.at = {22.0f, 14.0f, 0.0f};
    shell::Stat* bar = s.bar;
    entrance.arm = [bar](GameObject& boss) {
        if (auto* stat = boss.getComponent<enemies::GodFather20Stat>(); stat && bar) stat->SetUpShowStat(*bar);
        auto* controller = boss.getComponent<enemies::GodFather20Controller>();
        auto& hits = boss.engine().createObject("ScriptedHits").addComponent<ScriptedHits>();
        hits.boss = boss.getComponent<combat::EnemyCombat>();
        hits.every = 0.4f;
        // Smaller hits at a quicker pace than in wave 15: 50 of them make up full health, 20
        // seconds without the holds, which leaves room for several charges.
        hits.share = 0.02f;
        hits.ready = [controller] { return controller && controller->WasIntro; };
        // One hit drains the bar once halfway through each charge; none during the barrage
        // and his rest.
        auto drained = std::make_shared<bool>(false);
        // The flag is shared through a pointer so that it outlives this function and stays the
        // same one if the closure is copied.
        hits.rest = [controller, drained] {
            if (!controller) return true;
            // The barrage and the rest after it also clear the flag, so the next charge may be hit
            // once again.
            if (controller->IsOnTimeAttackSkill || controller->IsOnTimeWaitNextAttackSkill) {
                *drained = false;
                return true;
            }
            // Outside a charge the hits come at their normal pace.
            if (!controller->IsTimeCreatePower) return false;
            // Held until the bar is half full, then again once the single hit is spent. At a fill
            // of 0.3 the answer is to hold, at 0.52 one hit goes through, and at 0.9 it is to hold
            // again.
            if (*drained || controller->powerFill < 0.5f) return true;
            *drained = true;
            // The flag is set just before this answer, which is sound because ScriptedHits strikes
            // right after hearing false.
            return false;
        };
    };
}

void registerGodFatherScenes(SceneDirectory& directory) {
    // Registering only stores the name, the description and a closure; the scene is built when
    // that closure is called with an engine.
    directory.add("bosses:godfather15",
                  "The wave-15 GodFather against a stand-in archer: walk in, growl, rocks, the growl below 60 %, the walk "
                  "closer, beaten, reeling and running off",
                  [](Engine& engine, const SceneLaunch&) { buildGodFather15Showcase(engine); });
    directory.add("bosses:godfather20",
                  "The wave-20 GodFather against a stand-in archer: the drop-in, the intro and platforms, the four places, "
                  "the power bar and the barrage",
                  [](Engine& engine, const SceneLaunch&) { buildGodFather20Showcase(engine); });
}

}  // namespace content
