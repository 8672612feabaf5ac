/*
 * Builds the playable run in two stages, so that a refusal leaves nothing half made. Each
 * buildInfinityRun overload ends in the one that takes an asset folder: readParts gathers the data
 * and tuning into one RunParts, then buildRun checks the starting wave and the enemy pools before
 * it creates its first object. A failure at either stage puts up the error screen and returns
 * false. The build order matters after that: the camera comes before the wall that hangs on it,
 * the screens before the run controller, and the wall's collision rules last, once the archer's
 * arrow layer is known.
 */
#include "content/infinity/infinity_scene.h"

#include "ads/admob_banner.h"
#include "combat/arrow_pooler.h"
#include "combat/camera_drop.h"
#include "combat/follow_player_infinity.h"
#include "combat/object_pooler.h"
#include "combat/pool_tags.h"
#include "combat/scene_tags.h"
#include "content/app/app_managers.h"
#include "content/campaign/level_scene.h"
#include "content/campaign/scenery_settings.h"
#include "content/enemies/enemy_missiles.h"
#include "content/enemies/rider_templates.h"
#include "content/enemies/soldier_collisions.h"
#include "content/enemies/soldier_templates.h"
#include "content/infinity/run_pieces.h"
#include "content/infinity/run_scenery.h"
#include "content/ui/theme.h"
#include "content/ui/ui_kit.h"
#include "infinity/run/scene_infinity_manager.h"
#include "infinity/run/wave_framing.h"
#include "platform/core/camera.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/physics_world.h"
#include "platform/storage/asset_folder.h"
#include "platform/ui/widgets.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>

namespace content {

using namespace platform;

namespace {

// Used for a tag the enemy list does not name at all. An entry listed with size 0 keeps its 0, and
// poolProblem then refuses a wave that sends that tag.
constexpr int kDefaultEnemyPool = 8;
constexpr int kDefaultArrowPool = 8;

// Everything the run is made from, read and checked before anything is built.
struct RunParts {
    // A RunParts lives no longer than the buildInfinityRun call that read it, so whatever the
    // scene needs later must be copied or moved out of it.
    InfinityRunData run;
    SceneryLook look;
    Theme theme;
    combat::CombatTuning combat;
    std::shared_ptr<SoldierTemplates> soldiers;
    std::shared_ptr<RiderTemplates> riders;
};

// Stops at the first part that fails and leaves its message in `error`. The load is taken by value
// so that its data can be moved into the result. The run's data comes first because it names the
// scenery setting looked up next.
std::optional<RunParts> readParts(InfinityRunLoad load, std::string& error) {
    if (!load.data) {
        error = load.error;
        return std::nullopt;
    }
    const ScenerySettings settings = ScenerySettings::shipped();
    const SceneryLook* look = settings.find(load.data->settings.scenerySetting);
    if (!look) {
        // The message starts with the file and field, since the lookup by itself does not know
        // where the name was written.
        error = "run.json: scenery.setting: " + settings.problem(load.data->settings.scenerySetting);
        return std::nullopt;
    }
    auto theme = loadTheme(assetPath(kThemeFile));
    if (!theme.value) {
        error = theme.error;
        return std::nullopt;
    }
    auto combatTuning = combat::loadCombatTuning(assetPath("combat").string());
    if (!combatTuning.value) {
        error = combatTuning.error;
        return std::nullopt;
    }
    auto soldiers = loadSoldierTuning(assetPath("enemies").string(), assetPath("combat").string());
    if (!soldiers.value) {
        error = soldiers.error;
        return std::nullopt;
    }
    auto riders = loadRiderTuning(assetPath("enemies").string(), assetPath("combat").string());
    if (!riders.value) {
        error = riders.error;
        return std::nullopt;
    }
    // The look is copied, being found through a pointer to const, while the other parts are moved
    // out of their load results.
    return RunParts{std::move(*load.data),
                    *look,
                    std::move(*theme.value),
                    std::move(*combatTuning.value),
                    std::make_shared<SoldierTemplates>(std::move(*soldiers.value)),
                    std::make_shared<RiderTemplates>(std::move(*riders.value))};
}

// The first entry with the tag decides, and its size is returned as it stands, zero included. The
// fallback covers a missing entry.
int poolSize(const std::vector<combat::PoolEntry>& list, std::string_view tag, int fallback) {
    auto it = std::find_if(list.begin(), list.end(), [&](const combat::PoolEntry& e) { return e.tag == tag; });
    return it == list.end() ? fallback : it->Size;
}

// Every infinity kind that has a template, as many as the run's pool list says.
std::vector<combat::Pool> enemyPools(const RunParts& parts, const InfinityRunPieces& pieces) {
    std::vector<combat::Pool> pools;
    for (std::string_view tag : combat::kInfinityEnemyTags) {
        // Soldiers are asked first, then riders, then the caller's pieces, so a piece cannot
        // replace a template that the soldiers or riders already serve.
        Template prefab = parts.soldiers->forTag(tag);
        if (!prefab) prefab = parts.riders->forTag(tag);
        if (!prefab && pieces.enemyTemplate) prefab = pieces.enemyTemplate(tag);
        // A tag without a template is no error yet: poolProblem refuses the run later, and just
        // when a wave sends that tag.
        if (!prefab) continue;
        pools.push_back({std::string(tag), std::move(prefab),
                         poolSize(parts.combat.pools.infinity.enemies, tag, kDefaultEnemyPool)});
    }
    return pools;
}

// Unlike the enemy pools, this goes by the tuning's own list: an entry with no missile template is
// passed over, and a size of 0 or less becomes kDefaultArrowPool.
void addArrowPool(Engine& engine, const RunParts& parts) {
    auto& pool = engine.createObject("ArrowPooler").addComponent<combat::ArrowPooler>();
    const BattlefieldTuning& field = parts.soldiers->tuning().field;
    for (const combat::PoolEntry& entry : parts.combat.pools.infinity.arrows) {
        Template missile = enemyMissileTemplate(entry.tag, parts.combat.projectiles, field);
        if (missile)
            pool.pools.push_back({entry.tag, std::move(missile), entry.Size > 0 ? entry.Size : kDefaultArrowPool});
    }
}

GameObject& addCamera(Engine& engine, const RunParts& parts, float startX) {
    const RunLayout& l = parts.run.layout;
    GameObject& cameraObject = engine.createObject("Main Camera");
    cameraObject.setTag(std::string(kMainCameraTag));
    // The negative z sets the camera back from the road, where the archer and the stop points
    // stand at z 0.
    cameraObject.transform().setPosition({startX + l.cameraAheadX, l.cameraY, -10.0f});
    auto& camera = cameraObject.addComponent<Camera>();
    camera.setOrthographicSize(l.cameraSize);
    camera.setBackgroundColor(Color::hex(0x6FA8DC));
    auto& shake = cameraObject.addComponent<combat::CameraDrop>();
    shake.timeDropCameraSet = shake.timeDropCamera = parts.combat.feedback.timeDropCameraSet;
    shake.offsetY = parts.combat.feedback.offsetY;
    auto& follow = cameraObject.addComponent<combat::FollowPlayerInfinity>();
    follow.offsetX = l.cameraAheadX;
    // The layout gives the camera's height in world units, but the follower needs it from the
    // archer's feet, which are placed at groundTop. With groundTop -2 and cameraY 1 the offset is
    // 3.
    follow.offsetY = l.cameraY - l.groundTop;
    follow.moveSpeed = parts.combat.feedback.followMoveSpeed;
    return cameraObject;
}

// The wall rides with the camera; its boxes let arrows through until the bouncy arrow.
GameObject& addWall(Engine& engine, const RunLayout& layout, GameObject& camera) {
    GameObject& wall = engine.createObject("Wall", &camera.transform());
    wall.setLayer(layout.wallLayer);
    // As a child of the camera at z -10, the wall needs a local z of 10 to come back to the road's
    // plane at 0.
    wall.transform().setLocalPosition({0.0f, 0.0f, 10.0f});
    int i = 0;
    for (const WallBox& box : layout.wall) {
        GameObject& part = engine.createObject("WallBox" + std::to_string(++i), &wall.transform());
        part.setLayer(layout.wallLayer);
        // Box centres are offsets from the wall, and so from the camera, not places on the road.
        part.transform().setLocalPosition({box.centre.x, box.centre.y, 0.0f});
        part.addComponent<BoxCollider2D>(box.size).setTrigger(true);
    }
    return wall;
}

// How far ahead of the run's start the stop point of wave `fromWave` stands.
float skippedDistance(const InfinityRunData& run, int fromWave) {
    // Wave 1 skips nothing. With stop points 30 apart, starting at wave 4 skips 90. The archer's
    // start and the first stop point both move by this amount, so the walk between them is as long
    // as in a run from wave 1.
    return run.settings.distanceBeetwenStopPoint * static_cast<float>(fromWave - 1);
}

Template stopPointTemplate(Vec2 size) {
    // The size is captured by value because markers can be made from this template long after the
    // run's data is gone.
    return [size](GameObject& marker) {
        marker.setName("StopPoint");
        marker.setTag(std::string(combat::scene_tags::StopPoint));
        marker.addComponent<BoxCollider2D>(size).setTrigger(true);
    };
}

infinity::sceneInfinityManager& addRunController(Engine& engine, const InfinityRunData& run, int fromWave) {
    GameObject& object = engine.createObject("sceneInfinityManager");
    auto& manager = object.addComponent<infinity::sceneInfinityManager>();
    object.addComponent<ads::AdmobBanner>();
    manager.nameDungeon = run.settings.nameDungeon;
    manager.maxWave = run.settings.maxWave;
    manager.distanceBeetwenStopPoint = run.settings.distanceBeetwenStopPoint;
    manager.timeWaitCreateNextEnemy = run.settings.timeWaitCreateNextEnemy;
    manager.stopPoint = stopPointTemplate(run.layout.stopPointSize);
    manager.firstWave = fromWave;
    // This must agree with worldSpawnPoints. With the first stop point at 12 and a distance of 30,
    // a start at wave 3 puts the marker at 12 + 60 = 72, the same x that wave 3's spawn points are
    // measured from.
    manager.stopPointTransform = {run.layout.stopPoint.x + skippedDistance(run, fromWave), run.layout.stopPoint.y,
                                  0.0f};
    manager.waves = run.script;
    // The script and the points go in whole, whatever wave the run starts at, so wave indices keep
    // their meaning and the skipped waves keep their places.
    manager.waveTransforms = run.worldSpawnPoints();
    return manager;
}

bool buildRun(Engine& engine, RunParts& parts, const InfinityRunPieces& pieces, int fromWave) {
    // The limit is maxWave, not the length of the script, which may hold more waves than the run
    // plays.
    if (fromWave < 1 || fromWave > parts.run.settings.maxWave) {
        buildLevelErrorScene(engine, "the run has waves 1 to " + std::to_string(parts.run.settings.maxWave) + ", not " +
                                         std::to_string(fromWave));
        return false;
    }
    std::vector<combat::Pool> enemies = enemyPools(parts, pieces);
    // The whole script is checked, including waves before fromWave and beyond maxWave. The list
    // must be checked before it is moved into the pooler below.
    if (const std::string problem = poolProblem(parts.run.script, enemies); !problem.empty()) {
        buildLevelErrorScene(engine, problem);
        return false;
    }
    const RunLayout& layout = parts.run.layout;
    const BattlefieldTuning& field = parts.soldiers->tuning().field;
    const float startX = layout.archerX + skippedDistance(parts.run, fromWave);
    GameObject& cameraObject = addCamera(engine, parts, startX);
    addRunScenery(engine, parts.run, parts.look, cameraObject, field.ground, fromWave);
    GameObject& wall = addWall(engine, layout, cameraObject);
    auto& framing = cameraObject.addComponent<infinity::WaveFraming>();
    // Heights become offsets from the ground top, as for the follower in addCamera, and the
    // per-wave framings below are converted in the same way.
    framing.usual = {layout.cameraSize, layout.cameraAheadX, layout.cameraY - layout.groundTop};
    for (const RunLayout::WaveCamera& w : layout.waveCameras) {
        framing.waves.push_back({w.wave, {w.size, w.aheadX, w.y - layout.groundTop}});
    }
    framing.wall = &wall;
    // The screens are made before the run, whose start opens the first offer on them.
    if (pieces.addScreens) pieces.addScreens(engine);
    infinity::sceneInfinityManager& run = addRunController(engine, parts.run, fromWave);
    run.Wall = &wall;
    const RunHud hud = addRunHud(engine, parts.theme, layout.hud);
    run.txtWave = hud.wave;

    auto& pool = engine.createObject("ObjectPooler").addComponent<combat::ObjectPooler>();
    pool.pools = std::move(enemies);
    addArrowPool(engine, parts);
    addSceneCurrency(engine);

    PhysicsWorld& physics = PhysicsWorld::of(engine);
    setSoldierCollisions(physics, field);
    setRiderCollisions(physics, field, parts.riders->tuning().horse.layer);
    // No layer has the number -1, so without an archer the loop below switches off every collision
    // of the wall's layer.
    int arrowLayer = -1;
    // A piece left out is an empty function, and calling one would throw, hence the test.
    if (pieces.placeArcher) {
        const PlacedRunArcher archer = pieces.placeArcher(engine, {startX, layout.groundTop, 0.0f}, hud);
        if (archer.archer) cameraObject.getComponent<combat::FollowPlayerInfinity>()->player = archer.archer;
        run.huntSpace = archer.huntSpace;
        arrowLayer = archer.arrowLayer;
    }
    // The wall meets the archer's arrows and nothing else.
    for (int other = 0; other < kLayerCount; ++other) {
        // Runs after the soldier and rider rules, so that it has the last word on every pair with
        // the wall's layer.
        physics.setLayersCollide(layout.wallLayer, other, other == arrowLayer);
    }
    return true;
}

}  // namespace

std::string poolProblem(const infinity::InfinityWaveScript& script, const std::vector<combat::Pool>& pools) {
    for (std::size_t w = 0; w < script.waves.size(); ++w) {
        // Counts start afresh with each wave but add up over its sub-waves: with a pool of 8,
        // sub-waves of 5 and 4 of one tag are refused at the ninth enemy. The keys are views into
        // the script, which outlives the map.
        std::map<std::string_view, int> sent;
        const auto& subs = script.waves[w].subWaves;
        for (std::size_t k = 0; k < subs.size(); ++k) {
            for (const infinity::InfinitySpawn& s : subs[k].spawns) {
                const std::string_view tag = s.enemy.tag;
                const auto pool =
                    std::find_if(pools.begin(), pools.end(), [&](const combat::Pool& p) { return p.tag == tag; });
                const std::string where =
                    "sub-wave " + std::to_string(w + 1) + "." + std::to_string(k + 1) + " of waves.json";
                // A pool entry whose template is empty counts as no pool.
                if (pool == pools.end() || !pool->prefab)
                    return "the enemy pool has no \"" + std::string(tag) + "\", which " + where + " sends";
                if (++sent[tag] > pool->Size) {
                    return "the enemy pool holds " + std::to_string(pool->Size) + " \"" + std::string(tag) +
                           "\", but wave " + std::to_string(w + 1) + " sends more";
                }
            }
        }
    }
    return {};
}

bool buildInfinityRun(Engine& engine, int fromWave) {
    std::string error;
    const std::optional<InfinityRunPieces> pieces = shippedInfinityPieces(error);
    if (!pieces) {
        buildLevelErrorScene(engine, error);
        return false;
    }
    return buildInfinityRun(engine, *pieces, fromWave);
}

bool buildInfinityRun(Engine& engine, const InfinityRunPieces& pieces, int fromWave) {
    return buildInfinityRun(engine, assetRoot(), pieces, fromWave);
}

// The folder given here serves the run's own three files; the theme, combat and enemy tuning still
// come from the shipped assets through readParts.
bool buildInfinityRun(Engine& engine, const std::filesystem::path& assets, const InfinityRunPieces& pieces,
                      int fromWave) {
    std::string error;
    std::optional<RunParts> parts = readParts(loadInfinityRun(assets), error);
    if (!parts) {
        buildLevelErrorScene(engine, error);
        return false;
    }
    return buildRun(engine, *parts, pieces, fromWave);
}

void registerInfinityBuildScene(Engine& engine, int fromWave) {
    SceneManager& scenes = engine.scenes();
    // The first registration stands: a later call with another fromWave changes nothing, so the
    // caller who wants a particular wave must register first.
    if (scenes.has(kInfinitySceneName)) return;
    scenes.registerScene(kInfinitySceneIndex, kInfinitySceneName,
                         [fromWave](Engine& e) { buildInfinityRun(e, fromWave); });
}

}  // namespace content
