// The named settings: every shipped one loads and differs from the others, a setting file or
// a level's scenery block that is wrong is refused naming the field, a level naming a setting
// there is none of is refused by the name, and the props strewn from a seed are the same for
// the same seed, spread so no stretch of road is bare.

#include "campaign/campaign_manager.h"
#include "content/campaign/campaign_scenes.h"
#include "content/campaign/level_layout.h"
#include "content/scenes/scene_directory.h"
#include "content/campaign/level_scenery.h"
#include "content/campaign/scenery_placement.h"
#include "content/campaign/scenery_props.h"
#include "content/campaign/scenery_settings.h"
#include "platform/core/camera.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/render/shape_renderer.h"
#include "level_scene_world.h"
#include "storage/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <set>

namespace leveltest {
namespace {

// Takes the scenery settings from JSON text to built scene. The refusal tests spoil one part of a
// shipped file or level, dump it back to text and expect the parser to return no result and an
// exact error line, so rewording an error in the parser fails them too. The looks that do load are
// then strewn with props over a stretch of road, built into a bare engine, and started through the
// scene directory by name. This list of names drives the loops, so a newly shipped setting goes
// unchecked by them until it is added here.
const std::vector<std::string> kSettings = {"castle", "desert", "forest", "hills"};

// Parses the file afresh and returns it by value, so a test may spoil its copy without touching
// what another test sees.
json shippedSetting(const std::string& name) {
    return json::parse(readText(assetPath(std::string(content::kScenerySettingsFolder) + "/" + name + ".json")));
}

TEST(ScenerySettingsTest, EveryShippedSettingLoadsAndLooksUnlikeTheOthers) {
    const content::ScenerySettings settings = content::ScenerySettings::shipped();
    EXPECT_TRUE(settings.errors().empty());
    for (const std::string& error : settings.errors()) ADD_FAILURE() << error;
    // Asserts rather than expects, because the loops below dereference what find returns without
    // checking it again.
    for (const std::string& name : kSettings) ASSERT_NE(settings.find(name), nullptr) << name;
    // Told apart at a glance: each pair differs in its sky and in the props along the road.
    for (std::size_t a = 0; a < kSettings.size(); ++a) {
        // Starting at a + 1 visits each pair once and never compares a setting with itself: four
        // names give six pairs.
        for (std::size_t b = a + 1; b < kSettings.size(); ++b) {
            const content::SceneryLook& x = *settings.find(kSettings[a]);
            const content::SceneryLook& y = *settings.find(kSettings[b]);
            const std::string pair = kSettings[a] + " and " + kSettings[b];
            // One shared sky colour is allowed; the pair fails only when top and bottom both
            // match.
            EXPECT_FALSE(x.sky.top == y.sky.top && x.sky.bottom == y.sky.bottom) << pair << " share a sky";
            // Sets of kinds leave out the order, spacing and size of the props, so two settings
            // that strew the same kinds at different distances still count as alike.
            std::set<content::PropKind> kindsX, kindsY;
            for (const auto& p : x.props) kindsX.insert(p.kind);
            for (const auto& p : y.props) kindsY.insert(p.kind);
            EXPECT_NE(kindsX, kindsY) << pair << " have the same props";
            // Fails only when all four match, so a pair may share its backdrop and ground kinds as
            // long as the far backdrop's top colour differs.
            EXPECT_FALSE(x.far.kind == y.far.kind && x.near.kind == y.near.kind && x.ground.kind == y.ground.kind &&
                         x.far.top == y.far.top)
                << pair << " share their distance and ground";
        }
    }
}

TEST(ScenerySettingsTest, ABadSettingFileIsRefusedNamingTheField) {
    struct Case {
        const char* what;
        // Edits the parsed setting in place; each case makes one fault, so the error can only be
        // about that field.
        std::function<void(json&)> spoil;
        const char* error;
    };
    // The cases lean on what forest.json holds: the duplicate is reported at props[1] because
    // props[0] is already a tree. The numbers sit just outside their ranges, such as a jitter of
    // 0.95 against a limit of 0.8, or a widest screen of 1.5 against 16/9, which prints as
    // 1.77778.
    const Case cases[] = {
        {"a prop kind there is none of", [](json& j) { j["props"][0]["kind"] = "windmill"; },
         "forest.json: props[0].kind: \"windmill\" is not one of tree, pine, bush, rock, fence, cactus, bones, banner, torch, crate, "
         "ruin, haystack"},
        {"a kind listed twice", [](json& j) { j["props"][1]["kind"] = "tree"; },
         "forest.json: props[1].kind: \"tree\" is listed twice"},
        {"props strewn too unevenly", [](json& j) { j["props"][0]["jitter"] = 0.95; },
         "forest.json: props[0].jitter: must be between 0 and 0.8"},
        {"no props at all", [](json& j) { j["props"] = json::array(); },
         "forest.json: props: must list at least one kind of prop"},
        {"a misspelt key", [](json& j) { j["sky"]["colour"] = "#ffffff"; },
         "forest.json: sky.colour: unknown field"},
        {"no word on the clouds", [](json& j) { j.erase("clouds"); }, "forest.json: clouds: missing"},
        {"stars without their colour", [](json& j) { j["sky"]["stars"] = 10; },
         "forest.json: sky.starColour: missing"},
        {"a ground kind there is none of", [](json& j) { j["ground"]["kind"] = "snow"; },
         "forest.json: ground.kind: \"snow\" is not one of grass, sand, paving"},
        {"a screen narrower than the field", [](json& j) { j["screens"]["widest"] = 1.5; },
         "forest.json: screens.widest: must be between 1.77778 and 4"},
    };
    for (const Case& c : cases) {
        // Read again for every case, or the faults of earlier cases would pile up and the parser
        // could report one of those instead.
        json setting = shippedSetting("forest");
        c.spoil(setting);
        const auto load = content::parseSceneryLook(setting.dump(), "forest.json", "forest");
        EXPECT_FALSE(load.look) << c.what;
        EXPECT_EQ(load.error, c.error) << c.what;
    }
    json clear = shippedSetting("forest");
    // Null and absent are different answers: erasing the key is refused above as missing, while an
    // explicit null loads and leaves the look without clouds.
    clear["clouds"] = nullptr;
    const auto load = content::parseSceneryLook(clear.dump(), "forest.json", "forest");
    ASSERT_TRUE(load.look) << load.error;
    EXPECT_FALSE(load.look->clouds) << "null clouds: a clear sky";
}

TEST(ScenerySettingsTest, ALevelsSceneryBlockIsRefusedNamingTheFieldAndTheSetting) {
    struct Case {
        const char* what;
        json scenery;
        const char* error;
    };
    // Each inner pair that begins with a string becomes a key and its value, so the block is a
    // JSON object, while {1.0, 2.0} holds no string and becomes an array.
    const Case cases[] = {
        {"a setting there is none of", {{"setting", "swamp"}, {"seed", 3}},
         "level_01.json: scenery.setting: \"swamp\" is not a setting (there is no campaign/settings/swamp.json; the "
         "settings are castle, desert, forest, hills)"},
        {"trees in the desert", {{"setting", "desert"}, {"trees", {1.0, 2.0}}},
         "level_01.json: scenery.trees: the setting \"desert\" has no tree props"},
        {"a seed below zero", {{"setting", "hills"}, {"seed", -1}},
         "level_01.json: scenery.seed: must be between 0 and 2147483647"},
        {"a misspelt key", {{"setting", "hills"}, {"seeds", 4}}, "level_01.json: scenery.seeds: unknown field"},
        {"a setting named by a number", {{"setting", 4}}, "level_01.json: scenery.setting: must be a string"},
    };
    for (const Case& c : cases) {
        json level = shippedLevel1();
        // Replaces the whole block, so nothing of the shipped level's own scenery is left to cause
        // a different error.
        level["scenery"] = c.scenery;
        const auto load = content::parseLevelLayout(level.dump(), "level_01.json");
        EXPECT_FALSE(load.layout) << c.what;
        EXPECT_EQ(load.error, c.error) << c.what;
    }
    // Naming a setting and a seed is all a level needs; its screens are the setting's.
    json level = shippedLevel1();
    level["scenery"] = {{"setting", "castle"}, {"seed", 9}};
    const auto load = content::parseLevelLayout(level.dump(), "level_01.json");
    ASSERT_TRUE(load.layout) << load.error;
    EXPECT_EQ(load.layout->scenery.look.name, "castle");
    EXPECT_EQ(load.layout->scenery.seed, 9u);
    // The block lists no props of its own, so the layout carries none and the look's kinds with
    // the seed decide what is strewn.
    EXPECT_FALSE(load.layout->scenery.props);
    EXPECT_FLOAT_EQ(load.layout->scenery.widestScreen, load.layout->scenery.look.widestScreen);
}

// A level is refused with the fault of the setting file it names, as that file's own line,
// so the start-up check reports the file once however many levels name it.
TEST(ScenerySettingsTest, ALevelNamingABadSettingFileIsRefusedWithThatFilesFault) {
    // Works on a copy of the settings folder, so the shipped desert.json stays as it is for the
    // other tests.
    storage_test::TempFolder temp;
    std::filesystem::copy(assetPath(content::kScenerySettingsFolder), temp.path());
    json desert = shippedSetting("desert");
    desert["ground"]["road"] = "sandy";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the scan below reads it.
    std::ofstream(temp.path() / "desert.json", std::ios::binary | std::ios::trunc) << desert.dump(2);
    const content::ScenerySettings settings = content::ScenerySettings::scan(temp.path());
    // One bad file costs only itself: desert cannot be found, yet castle from the same folder
    // still loads.
    ASSERT_EQ(settings.errors().size(), 1u);
    EXPECT_EQ(settings.find("desert"), nullptr);
    ASSERT_NE(settings.find("castle"), nullptr);
    json level = shippedLevel1();
    level["scenery"] = {{"setting", "desert"}};
    // Passing the scanned settings makes the parser look the name up among the copies; the shipped
    // desert has no such fault and would not give this error.
    const auto load = content::parseLevelLayout(level.dump(), "level_01.json", {}, &settings);
    EXPECT_FALSE(load.layout);
    EXPECT_EQ(load.error, settings.errors().front());
    // rfind from position 0 matches only at the very start, so this checks that the line opens
    // with the setting file's name and not the level's.
    EXPECT_EQ(load.error.rfind("desert.json: ground.road: ", 0), 0u) << load.error;
}

TEST(SceneryPlacementTest, TheSameSeedStrewsTheSameProps) {
    const content::ScenerySettings settings = content::ScenerySettings::shipped();
    for (const std::string& name : kSettings) {
        const content::SceneryLook& look = *settings.find(name);
        const auto once = content::strewProps(look, 12, -40.0f, 80.0f);
        EXPECT_EQ(once, content::strewProps(look, 12, -40.0f, 80.0f)) << name;
        // Compares the whole lists, so a single prop that differs in any compared field is enough
        // to tell the seeds apart.
        EXPECT_NE(once, content::strewProps(look, 13, -40.0f, 80.0f)) << name;
        // Only the desert may have a clear sky; without this, a setting that lost its clouds would
        // skip the check below unnoticed.
        ASSERT_TRUE(look.clouds || name == "desert") << name;
        if (look.clouds) {
            EXPECT_EQ(content::strewClouds(*look.clouds, 12, -40.0f, 80.0f, -4.0f),
                      content::strewClouds(*look.clouds, 12, -40.0f, 80.0f, -4.0f))
                << name;
        }
    }
}

// Every kind stands along the whole stretch, inside it, never further from its neighbour
// than its spacing and its stray allow, each sized within its range.
TEST(SceneryPlacementTest, EachKindIsSpreadOverTheWholeStretch) {
    const content::ScenerySettings settings = content::ScenerySettings::shipped();
    constexpr float kLeft = -35.0f, kRight = 72.0f;
    for (const std::string& name : kSettings) {
        const content::SceneryLook& look = *settings.find(name);
        for (const std::uint32_t seed : {0u, 1u, 12u, 777u}) {
            const auto props = content::strewProps(look, seed, kLeft, kRight);
            for (const content::PropLook& kind : look.props) {
                // Both ends of the stretch join the positions, so bare road before the first prop
                // or after the last counts as a gap. A kind that was never strewn leaves one gap
                // of 107, from -35 to 72.
                std::vector<float> xs{kLeft};
                for (const auto& p : props) {
                    if (p.kind != kind.kind) continue;
                    EXPECT_GE(p.x, kLeft);
                    EXPECT_LE(p.x, kRight);
                    EXPECT_GE(p.scale, kind.smallest);
                    EXPECT_LE(p.scale, kind.largest);
                    xs.push_back(p.x);
                }
                xs.push_back(kRight);
                // The gaps are taken between neighbours in the list, which means nothing until the
                // positions run from left to right.
                std::sort(xs.begin(), xs.end());
                float widest = 0.0f;
                for (std::size_t i = 1; i < xs.size(); ++i) widest = std::max(widest, xs[i] - xs[i - 1]);
                // A kind with every 4 and jitter 0.5, say, may leave at most 4 * 1.5 = 6 units
                // bare. The 0.001 absorbs float rounding.
                EXPECT_LE(widest, kind.every * (1.0f + kind.jitter) + 0.001f)
                    << name << " seed " << seed << ": " << content::propObjectName(kind.kind);
            }
        }
    }
}

// The scenery built twice from one layout and seed: the same props, in the same places, with
// the same shapes; another seed moves them.
TEST(SceneryPlacementTest, TheSceneIsBuiltAlikeFromTheSameSeed) {
    json level = shippedLevel1();
    level["scenery"] = {{"setting", "castle"}, {"seed", 12}};
    const auto load = content::parseLevelLayout(level.dump(), "level_01.json");
    ASSERT_TRUE(load.layout) << load.error;
    using Scene = std::vector<std::tuple<std::string, float, std::vector<platform::VectorShape>>>;
    // Each call makes its own engine between two registry resets, so the second build cannot
    // inherit anything registered by the first. Names, positions and shapes are copied out because
    // the engine is gone once the call returns.
    auto build = [](const content::LevelLayout& layout) {
        platform::AppRegistry::get().reset();
        platform::Engine engine{platform::EngineSettings{}};
        platform::Engine::ConstructionScope scope(engine);
        GameObject& camera = engine.createObject("Main Camera");
        camera.addComponent<Camera>().setOrthographicSize(layout.cameraSize);
        content::addLevelScenery(engine, layout, camera, 0);
        Scene out;
        // Entries follow the engine's object order, so equal scenes must also have been built in
        // the same order.
        for (const auto& object : engine.objects()) {
            if (const auto* r = object->getComponent<ShapeRenderer>()) {
                out.emplace_back(object->name(), object->transform().position().x, r->shapes());
            }
        }
        platform::AppRegistry::get().reset();
        return out;
    };
    const Scene first = build(*load.layout);
    EXPECT_EQ(first, build(*load.layout));
    content::LevelLayout reseeded = *load.layout;
    // Only the seed changes, so any difference in the scene comes from the strewing.
    reseeded.scenery.seed = 13;
    EXPECT_NE(first, build(reseeded));
    std::map<std::string, int> kinds;
    for (const auto& [name, x, shapes] : first) ++kinds[name];
    // A prop that was never built gets a count of 0 from the map's operator[], which fails the
    // check by name.
    for (const char* prop : {"Banner", "Torch", "Crate", "Ruin"}) EXPECT_GT(kinds[prop], 0) << prop;
}

// `--scene scenery:NAME` starts level 1 in that setting, its props strewn from the seed; a
// name without a setting is refused by the scene list's check, naming it.
using SceneryShowcaseTest = LevelSceneTest;

TEST_F(SceneryShowcaseTest, StartsLevel1InTheNamedSetting) {
    content::SceneDirectory directory;
    content::registerCampaignScenes(directory);
    // An empty string means the argument is accepted; otherwise the text is the reason for
    // refusal.
    EXPECT_EQ(directory.argumentProblem("scenery:desert"), "");
    EXPECT_EQ(directory.argumentProblem("scenery:swamp"),
              "\"swamp\" is not a setting (there is no campaign/settings/swamp.json; the settings are castle, desert, "
              "forest, hills)");
    content::SceneLaunch launch;
    launch.name = "scenery:desert";
    launch.seed = 12;
    {
        // The scope covers only the start and closes before frames are run, as in the fixture's
        // own build.
        platform::Engine::ConstructionScope scope(*engine_);
        ASSERT_TRUE(directory.start(*engine_, launch));
    }
    frames(2);
    ASSERT_NE(campaign::CampaignManager::Instance(), nullptr);
    // Level 1 has id 0, as ids count from zero.
    EXPECT_EQ(campaign::CampaignManager::Instance()->id, 0);
    int cacti = 0;
    for (const auto& object : engine_->objects()) {
        cacti += object->name() == "Cactus" ? 1 : 0;
        EXPECT_NE(object->name(), "Tree") << "no forest left in the desert";
    }
    EXPECT_GT(cacti, 0);
}

}  // namespace
}  // namespace leveltest
