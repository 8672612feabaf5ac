/*
 * Reads everything a campaign level needs, then builds its scene. readLevel gathers the layout,
 * tuning, theme and skins into one LevelData, and buildLevel creates the camera, scenery, stop
 * point, level controller, pools, archer and HUD from it. The level builders differ in how they
 * find the level's file, or in the scenery they swap in between reading and building, and meet in
 * those two functions. A failed read leads to the error scene before any level object exists.
 * Inside buildLevel the order matters: the sky needs the camera, the camera needs the archer to
 * ride on, and the collision rules need the archer's layer.
 */
#include "content/campaign/level_scene.h"

#include "campaign/campaign_manager.h"
#include "campaign/campaign_ui_controller.h"
#include "campaign/cplayer_stat.h"
#include "campaign/enemy_level.h"
#include "combat/arrow_pooler.h"
#include "combat/camera_drop.h"
#include "combat/follow_camera.h"
#include "combat/object_pooler.h"
#include "combat/pool_tags.h"
#include "combat/scene_tags.h"
#include "content/app/app_managers.h"
#include "content/archer/campaign_archer.h"
#include "content/archer/campaign_arrow.h"
#include "content/campaign/hud_layout.h"
#include "content/campaign/level_hud.h"
#include "content/campaign/level_scenery.h"
#include "content/campaign/scenery_settings.h"
#include "content/enemies/enemy_missiles.h"
#include "content/enemies/rider_templates.h"
#include "content/enemies/soldier_collisions.h"
#include "content/enemies/soldier_templates.h"
#include "content/ui/theme.h"
#include "content/ui/ui_kit.h"
#include "economy/archer_skins.h"
#include "platform/core/camera.h"
#include "platform/core/log.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/physics_world.h"
#include "platform/storage/asset_folder.h"
#include "platform/ui/widgets.h"
#include "shell/audio_manager.h"
#include "shell/level_loader.h"
#include "shell/sound_names.h"
#include "shell/stat.h"

#include <algorithm>
#include <array>
#include <utility>

namespace content {

using namespace platform;

namespace {

// A layer index, not a mask. The archer's arrows are given it in addArrowPool and setCollisions
// names the same index, so the two must agree.
constexpr int kArrowLayer = 20;

// Everything a level is made from, read and checked before anything is built.
struct LevelData {
    // Replaced in part by buildCampaignLevelInSetting, which puts another scenery in here after
    // reading and before building.
    LevelLayout layout;
    HudLayout hud;
    Theme theme;
    combat::CombatTuning combat;
    std::shared_ptr<SoldierTemplates> soldiers;
    std::shared_ptr<RiderTemplates> riders;
    CampaignArcherTuning archer;
    economy::ArcherSkins skins;
};

// The list is empty when no AudioManager exists, and the layout parser takes an empty list as "do
// not check the music's name", so a level can still be read without sound.
std::vector<std::string> knownSounds() {
    std::vector<std::string> names;
    if (const shell::AudioManager* audio = shell::AudioManager::Instance()) {
        for (const shell::Sound& s : audio->sounds) names.push_back(s.name);
    }
    return names;
}

// Stops at the first load that fails and puts that loader's message in `error`, so of two bad
// files only the earlier one is reported. On success `error` is left as it was.
std::optional<LevelData> readLevel(const CampaignLevelFile& file, std::string& error) {
    auto layout = loadCampaignLevel(file, knownSounds());
    if (!layout.layout) {
        error = layout.error;
        return std::nullopt;
    }
    auto hud = loadHudLayout(assetPath(kHudLayoutFile));
    if (!hud.layout) {
        error = hud.error;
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
    auto archer = loadCampaignArcherTuning();
    if (!archer.value) {
        error = archer.error;
        return std::nullopt;
    }
    auto skins = economy::loadArcherSkins(assetPath(economy::kArcherSkinsFile));
    if (!skins.skins) {
        error = skins.error;
        return std::nullopt;
    }
    // Each optional was checked above, so all of them can be dereferenced here. The values stand
    // in the order of LevelData's fields; a new field has to take the same place in both.
    return LevelData{std::move(*layout.layout),
                     *hud.layout,
                     std::move(*theme.value),
                     std::move(*combatTuning.value),
                     std::make_shared<SoldierTemplates>(std::move(*soldiers.value)),
                     std::make_shared<RiderTemplates>(std::move(*riders.value)),
                     std::move(*archer.value),
                     std::move(*skins.skins)};
}

// The first entry with the tag decides. A tag that is not listed gets `fallback`, so a missing
// line in the pool list gives a pool of default size rather than none.
int poolSize(const std::vector<combat::PoolEntry>& list, std::string_view tag, int fallback) {
    auto it = std::find_if(list.begin(), list.end(), [&](const combat::PoolEntry& e) { return e.tag == tag; });
    return it == list.end() ? fallback : it->Size;
}

// The enemy pool holds the kinds the level's script sends, as many as the pool list says.
// A kind that has no template yet is left out of the pool: the wave script names it once
// when the level starts, and its enemies are counted off as they fail to come, so the wave
// can still be cleared.
void addEnemyPool(Engine& engine, const LevelData& data, const campaign::LevelScript& script) {
    auto& pooler = engine.createObject("ObjectPooler").addComponent<combat::ObjectPooler>();
    for (const auto& wave : script.waves) {
        for (const campaign::WaveSpawn& spawn : wave) {
            if (pooler.hasTag(spawn.tag)) continue;
            // Keeps one pool for each tag however many spawns or waves send it: if waves 1 and 2
            // both send the same tag, the second finds the entry pushed for the first and is
            // skipped.
            const bool listed = std::any_of(pooler.pools.begin(), pooler.pools.end(),
                                            [&](const combat::Pool& p) { return p.tag == spawn.tag; });
            if (listed) continue;
            // Soldiers are asked first, so a tag known to both sets of templates would become a
            // soldier. Riders are tried only when the soldiers give nothing.
            platform::Template prefab = data.soldiers->forTag(spawn.tag);
            if (!prefab) prefab = data.riders->forTag(spawn.tag);
            if (!prefab) continue;
            pooler.pools.push_back({std::string(spawn.tag), std::move(prefab),
                                    poolSize(data.combat.pools.campaign.enemies, spawn.tag, 6)});
        }
    }
}

// Pools the archer's own arrow first, with the layers it can hit, then the enemies' missiles from
// the same campaign list.
void addArrowPool(Engine& engine, const LevelData& data) {
    const BattlefieldTuning& field = data.soldiers->tuning().field;
    CampaignArrowLayers layers;
    layers.arrowLayer = kArrowLayer;
    // The tuning holds layer numbers and the arrow wants masks, so each number becomes a single
    // bit: layer 9 gives 1u << 9 = 512. The numbers must stay within 0 to 31 for the shift to be
    // defined. arrowLayer above remains a plain index.
    layers.HeadEnemy = 1u << field.enemyHead;
    layers.BodyEnemy = 1u << field.enemyBody;
    layers.LegsEnemy = 1u << field.enemyLegs;
    layers.HorseEnemy = 1u << data.riders->tuning().horse.layer;
    auto& pool = engine.createObject("ArrowPooler").addComponent<combat::ArrowPooler>();
    const std::string_view tag = combat::arrow_tags::ArrowCampaign;
    pool.pools.push_back({std::string(tag), campaignArrowTemplate(data.combat.projectiles, layers, data.archer.arrow),
                          poolSize(data.combat.pools.campaign.arrows, tag, 18)});
    // The soldiers' arrows, axes and javelins, as many as the campaign's pool list says.
    for (const combat::PoolEntry& entry : data.combat.pools.campaign.arrows) {
        // The archer's arrow already has its pool from above; without this skip it could be pooled
        // a second time under the same tag.
        if (entry.tag == tag) continue;
        // An entry that yields no missile template is passed over without a message and gets no
        // pool.
        if (platform::Template missile = enemyMissileTemplate(entry.tag, data.combat.projectiles, field)) {
            pool.pools.push_back({entry.tag, std::move(missile), entry.Size});
        }
    }
}

// Who passes through whom: the soldiers' rules, the archer's own layer kept off the soldiers'
// bodies, and an arrow that finds a soldier by his head, body and leg zones rather than by
// the body he stands on.
void setCollisions(PhysicsWorld& physics, const BattlefieldTuning& field, int archerLayer) {
    // The soldiers' general rules go in first, so the pairs switched off below have the last word
    // where both name the same pair.
    setSoldierCollisions(physics, field);
    physics.setLayersCollide(field.enemyMain, archerLayer, false);
    physics.setLayersCollide(kArrowLayer, archerLayer, false);
    // Arrows ignore one another and, further down, the enemies' missiles, so shots cross in the
    // air without touching.
    physics.setLayersCollide(kArrowLayer, kArrowLayer, false);
    physics.setLayersCollide(kArrowLayer, field.enemyMain, false);
    physics.setLayersCollide(kArrowLayer, field.enemyMissile, false);
}

// EnemyLevel<N> is a separate type for each N, while the level number is known only at run time.
// This gives each type a plain function with one common signature, whose address can go in a
// table.
template <int N>
campaign::ScriptedCampaignLevel& addEnemyLevelOf(GameObject& object) {
    return object.addComponent<campaign::EnemyLevel<N>>();
}

template <std::size_t... I>
constexpr auto enemyLevelAdders(std::index_sequence<I...>) {
    return std::array<campaign::ScriptedCampaignLevel& (*)(GameObject&), sizeof...(I)>{
        &addEnemyLevelOf<static_cast<int>(I) + 1>...};
}

// The level's wave script under the level's own name, EnemyLevel_<number>.
campaign::ScriptedCampaignLevel& addEnemyLevel(GameObject& object, int number) {
    // Made at compile time with one slot for each of kCampaignLevels, so raising that count also
    // instantiates the further EnemyLevel types.
    static constexpr auto kAdders = enemyLevelAdders(std::make_index_sequence<campaign::kCampaignLevels>());
    // Level 1 is slot 0. The index is not checked here, so callers must pass a number from 1 to
    // kCampaignLevels.
    return kAdders[static_cast<std::size_t>(number - 1)](object);
}

GameObject& addStopPoint(Engine& engine, const LevelLayout& layout) {
    GameObject& point = engine.createObject("StopPoint");
    point.setTag(std::string(combat::scene_tags::StopPoint));
    point.transform().setPosition({layout.stopPoint.x, layout.stopPoint.y, 0.0f});
    // As a trigger the area notices what enters it but does not block it, so the archer can walk
    // in.
    point.addComponent<BoxCollider2D>(layout.stopPointSize).setTrigger(true);
    return point;
}

GameObject& addCamera(Engine& engine, const LevelLayout& layout, const LevelData& data) {
    GameObject& cameraObject = engine.createObject("Main Camera");
    cameraObject.setTag(std::string(kMainCameraTag));
    // A world position, used until buildLevel hangs the camera on the archer and gives it the
    // matching local one. The z of -10 keeps it back from the scene, which is laid out at z 0.
    cameraObject.transform().setPosition({layout.archerX + layout.cameraAheadX, layout.cameraY, -10.0f});
    auto& camera = cameraObject.addComponent<Camera>();
    camera.setOrthographicSize(layout.cameraSize);
    camera.setBackgroundColor(Color::hex(0x6FA8DC));
    auto& shake = cameraObject.addComponent<combat::CameraDrop>();
    shake.timeDropCameraSet = shake.timeDropCamera = data.combat.feedback.timeDropCameraSet;
    shake.offsetY = data.combat.feedback.offsetY;
    return cameraObject;
}

// The level's scene from its data, read and checked.
bool buildLevel(Engine& engine, int number, LevelData& data);

}  // namespace

// A complete scene in itself, with its own camera and canvas, so it must be built in place of a
// level and not on top of one.
void buildLevelErrorScene(Engine& engine, const std::string& reason) {
    Log::error("campaign level not started: " + reason);
    // The reason may be the theme itself; the screen is then drawn in the plain widget look.
    auto themeLoad = loadTheme(assetPath(kThemeFile));
    // A theme that fails here is only logged: the screen still has to appear to show `reason`.
    if (!themeLoad.value) Log::error(themeLoad.error);
    const Theme theme = themeLoad.value ? std::move(*themeLoad.value) : Theme{};
    const UiKit kit(theme);
    GameObject& cameraObject = engine.createObject("Main Camera");
    cameraObject.setTag(std::string(kMainCameraTag));
    cameraObject.transform().setPosition({0.0f, 0.0f, -10.0f});
    cameraObject.addComponent<Camera>().setBackgroundColor(theme.colours.plainScreen);
    ui::Canvas& canvas = ui::createCanvas(engine, "ErrorUI");
    GameObject& root = canvas.gameObject();
    kit.text(root, "Title", ui::Place::centered({1100.0f, 70.0f}, {0.0f, 150.0f}), "This level cannot be played",
             theme.text.plainTitle);
    kit.text(root, "Reason", ui::Place::centered({1100.0f, 200.0f}, {0.0f, 10.0f}), reason, theme.text.plainText)
        .setWrap(true);
    // Made before the button because the button's action needs its loader. The lambda refers to
    // the loader object itself, not to this local name, so it stays valid after the function
    // returns.
    shell::LevelLoader& loader = kit.loadingPanel(root, root);
    kit.button(root, "Back", ui::Place::centered(theme.sizes.plainButton, {0.0f, -170.0f}), "Back", theme.buttons.plain,
               [&loader] { loader.LoadLevel(0); });
}

bool buildCampaignLevel(Engine& engine, int number) {
    const LevelCatalogue catalogue = LevelCatalogue::shipped();
    const CampaignLevelFile* file = catalogue.find(number);
    if (!file) {
        // With no file for this number, load is called only for the error text that explains it.
        buildLevelErrorScene(engine, catalogue.load(number).error);
        return false;
    }
    return buildCampaignLevel(engine, *file);
}

// The level number is taken from the file's name, not its contents, and decides which EnemyLevel
// plays: level_07.json is built as level 7 wherever the file lies.
bool buildCampaignLevel(Engine& engine, const std::filesystem::path& levelFile) {
    const std::string name = levelFile.filename().string();
    const std::optional<int> number = campaignLevelOfFileName(name);
    if (!number) {
        buildLevelErrorScene(engine, name + ": not a level's file (level_NN.json)");
        return false;
    }
    return buildCampaignLevel(engine, CampaignLevelFile{*number, levelFile});
}

bool buildCampaignLevel(Engine& engine, const CampaignLevelFile& file) {
    std::string error;
    std::optional<LevelData> data = readLevel(file, error);
    if (!data) {
        buildLevelErrorScene(engine, error);
        return false;
    }
    // `data` ends with this call, so whatever the scene keeps from it has to be copied or shared,
    // never pointed at.
    return buildLevel(engine, file.number, *data);
}

bool buildCampaignLevelInSetting(Engine& engine, int number, const std::string& setting, std::uint32_t seed) {
    const LevelCatalogue catalogue = LevelCatalogue::shipped();
    const CampaignLevelFile* file = catalogue.find(number);
    if (!file) {
        buildLevelErrorScene(engine, catalogue.load(number).error);
        return false;
    }
    std::string error;
    std::optional<LevelData> data = readLevel(*file, error);
    const ScenerySettings settings = ScenerySettings::shipped();
    const SceneryLook* look = settings.find(setting);
    // A level that could not be read keeps its own message; the setting's problem is reported only
    // when the level itself was read well.
    if (data && !look) error = settings.problem(setting);
    if (!data || !look) {
        buildLevelErrorScene(engine, error);
        return false;
    }
    // Replaces the whole scenery block, so props, clouds and screen limits the level's file gave
    // are dropped along with its setting. Waves, stop point and camera stay as read.
    data->layout.scenery = namedScenery(*look, seed);
    return buildLevel(engine, number, *data);
}

namespace {

bool buildLevel(Engine& engine, int number, LevelData& levelData) {
    LevelData* data = &levelData;
    // The archer's figure is looked up before anything is built: without it there is no
    // archer to place.
    if (!campaignArcherFigure(engine, data->archer)) {
        // No level object exists yet at this point, so the error scene can still take the level's
        // place.
        buildLevelErrorScene(engine, "the campaign archer's figure \"" + data->archer.figureName + "\" did not load");
        return false;
    }
    const LevelLayout& layout = data->layout;
    PhysicsWorld& physics = PhysicsWorld::of(engine);

    // Comes before the scenery because the sky is given this camera to follow. The archer it will
    // ride on is not there yet.
    GameObject& cameraObject = addCamera(engine, layout, *data);
    addLevelScenery(engine, layout, cameraObject, data->soldiers->tuning().field.ground);
    GameObject& stopPoint = addStopPoint(engine, layout);

    GameObject& levelObject = engine.createObject("CampaignManager");
    auto& level = levelObject.addComponent<campaign::CampaignManager>();
    // The id counts from zero while `number` counts from one: level 1 has id 0 but plays
    // EnemyLevel<1>.
    level.id = layout.id;
    level.musicName = layout.musicName;
    level.stopPoint = &stopPoint;
    level.DistanceStopPoint = layout.DistanceStopPoint;
    level.timeWaitCreateEnemy = layout.timeWaitCreateEnemy;
    // The wave script goes on the same object as the CampaignManager.
    campaign::ScriptedCampaignLevel& waves = addEnemyLevel(levelObject, number);
    waves.script = layout.script;
    waves.maxWave = layout.maxWave;
    // The file's lists count from 0 and the script's waves from 1, so layout.waves[0] is copied to
    // wave 1. Loading has checked that there are as many lists as maxWave.
    for (std::size_t w = 0; w < layout.waves.size(); ++w) *waves.spawnPointsOf(static_cast<int>(w) + 1) = layout.waves[w];

    addEnemyPool(engine, *data, layout.script);
    addArrowPool(engine, *data);
    addSceneCurrency(engine);

    PlacedCampaignArcher archer = placeCampaignArcher(engine, data->archer, data->skins, {layout.archerX, layout.groundTop, 0.0f});
    // Not reached while the figure library keeps what it loaded (checked above); placing
    // logged why.
    if (!archer) return false;
    // The camera rides along with the archer, looking ahead of him.
    cameraObject.transform().setParent(&archer.archer->transform());
    // Set after the parent, since it is measured from the archer, who stands at groundTop. Taking
    // groundTop off keeps the height addCamera gave: with groundTop -2 and cameraY 1 the local y
    // is 3, and -2 + 3 is 1 again.
    cameraObject.transform().setLocalPosition({layout.cameraAheadX, layout.cameraY - layout.groundTop, -10.0f});
    // Has to wait for the archer, because his layer is known only once he is placed.
    setCollisions(physics, data->soldiers->tuning().field, archer.playerLayer);
    setRiderCollisions(physics, data->soldiers->tuning().field, data->riders->tuning().horse.layer);

    // Built last, as it takes the finished level controller and its health bar is then handed to
    // the archer's stat.
    LevelHud hud = buildLevelHud(engine, UiKit(data->theme), data->hud, level);
    // An archer placed without a stat is accepted; the bar is then simply not connected to him.
    if (archer.stat) archer.stat->healthStat = hud.healthBar;
    return true;
}

}  // namespace

}  // namespace content
