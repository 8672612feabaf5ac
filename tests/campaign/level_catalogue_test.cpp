// The level catalogue: every level_NN.json of the campaign folder is a level, its waves are
// read from the file and checked, and each level with a file is a scene of its own that
// plays the file's waves.

#include "content/campaign/level_catalogue.h"
#include "content/campaign/scenery_settings.h"
#include "campaign/campaign_manager.h"
#include "campaign/campaign_ui_controller.h"
#include "campaign/enemy_level.h"
#include "campaign/win_campaign_level.h"
#include "combat/enemy_stat.h"
#include "combat/pool_tags.h"
#include "content/campaign/campaign_scenes.h"
#include "content/scenes/quit_request.h"
#include "content/scenes/scene_directory.h"
#include "platform/ui/label.h"

#include "level_scene_world.h"

#include <algorithm>
#include <functional>
#include <iterator>

using namespace leveltest;

namespace {

// Replaces whatever the file held. The temporary stream closes at the end of the statement, so the
// text is fully on disk before the next line reads it. The folder has to exist already, as the
// stream does not create it.
void writeJson(const std::filesystem::path& file, const json& value) { std::ofstream(file) << value.dump(2); }

TEST(LevelCatalogueTest, TheShippedLevel1SendsWhatItsScriptAlwaysSent) {
    const content::LevelCatalogue catalogue = content::LevelCatalogue::shipped();
    // check() goes through every listed level file and returns one message for each problem, so an
    // empty list means that all of them load.
    EXPECT_TRUE(catalogue.check(shippedMusic()).empty()) << "every shipped level file loads";
    ASSERT_NE(catalogue.find(1), nullptr);
    EXPECT_EQ(catalogue.find(1)->path.filename(), "level_01.json");

    const content::LevelLayoutLoad level = catalogue.load(1, shippedMusic());
    ASSERT_TRUE(level.layout) << level.error;
    EXPECT_EQ(level.layout->maxWave, 2);
    const campaign::LevelScript& script = level.layout->script;
    EXPECT_EQ(script.enemyLevel, 1);
    // Wave 1: two bowmen on ledges; wave 2: one on the ground, one on a ledge; all shoot at
    // 8.5 and appear at the wave's points in order.
    const std::vector<std::vector<campaign::WaveSpawn>> expected = {
        {{"ArcheryCampaignOnSky", 8.5f, 0}, {"ArcheryCampaignOnSky", 8.5f, 1}},
        {{"ArcheryCampaignOnGround", 8.5f, 0}, {"ArcheryCampaignOnSky", 8.5f, 1}},
    };
    // The sizes are asserted, not just expected, because the loops below index both lists and
    // would run past the end of a shorter one.
    ASSERT_EQ(script.waves.size(), expected.size());
    for (std::size_t w = 0; w < expected.size(); ++w) {
        ASSERT_EQ(script.waves[w].size(), expected[w].size()) << "wave " << w + 1;
        for (std::size_t k = 0; k < expected[w].size(); ++k) {
            const campaign::WaveSpawn& got = script.waves[w][k];
            EXPECT_EQ(got.tag, expected[w][k].tag) << "wave " << w + 1 << " enemy " << k + 1;
            EXPECT_FLOAT_EQ(got.forceAttack, expected[w][k].forceAttack) << "wave " << w + 1 << " enemy " << k + 1;
            EXPECT_EQ(got.point, expected[w][k].point) << "wave " << w + 1 << " enemy " << k + 1;
        }
    }
}

// Level 1's file and a wave table in a folder of the test's own, each spoiled as a case
// asks, loaded as the game loads a level.
class WaveTableFolderTest : public ::testing::Test {
protected:
    // Each call starts from fresh copies of the shipped table and level, so one case's damage
    // never carries over to the next. The spoiler may change either document or both before they
    // are written over the previous case's files.
    content::LevelLayoutLoad load(const std::function<void(json& table, json& level)>& spoil) {
        json table = shippedWaveTable();
        json level = shippedLevel1();
        spoil(table, level);
        writeJson(temp_.path() / "wave_table.json", table);
        writeJson(temp_.path() / "level_01.json", level);
        // The settings are copied on the first call only. A second copy onto the existing files
        // would throw, since no overwrite option is given, and the cases do not change them.
        if (!std::filesystem::exists(temp_.path() / "settings")) {
            std::filesystem::copy(assetPath(content::kScenerySettingsFolder), temp_.path() / "settings",
                                  std::filesystem::copy_options::recursive);
        }
        // The folder is scanned anew on each call, so the result comes from the files just
        // written.
        return content::LevelCatalogue::scan(temp_.path()).load(1, shippedMusic());
    }
    storage_test::TempFolder temp_;
};

TEST_F(WaveTableFolderTest, ABadWaveIsRefusedNamingTheFileAndTheField) {
    struct Case {
        const char* what;
        std::function<void(json& table, json& level)> spoil;
        const char* error;
    };
    // Field paths count from 0 while the words count from 1, so waves[1] is "wave 2". A spawn
    // point is an index, so a wave needs its highest point plus one: point 2 needs 3 points, and
    // the file has 2. The whole table is checked whichever level is loaded, which is why a
    // misspelt tag in levels[24] refuses level 1.
    const Case cases[] = {
        {"an enemy without its spawn point", [](json& t, json&) { t["levels"][0]["waves"][1][1]["point"] = 2; },
         "level_01.json: waves[1]: has 2 spawn points, wave 2 of level 1 in wave_table.json needs 3"},
        {"a wave short of spawn points", [](json&, json& l) { l["waves"][1].erase(1); },
         "level_01.json: waves[1]: has 1 spawn points, wave 2 of level 1 in wave_table.json needs 2"},
        {"a tag the pool does not know",
         [](json& t, json&) { t["levels"][0]["waves"][0][0]["tag"] = "ArcheryCampaignOnClouds"; },
         "wave_table.json: levels[0].waves[0][0].tag: \"ArcheryCampaignOnClouds\" is not a campaign enemy pool tag"},
        {"a tag of the infinity run", [](json& t, json&) { t["levels"][0]["waves"][0][1]["tag"] = "ArcherEnemyOnSky"; },
         "wave_table.json: levels[0].waves[0][1].tag: \"ArcherEnemyOnSky\" is not a campaign enemy pool tag"},
        {"a tag in the wrong case",
         [](json& t, json&) { t["levels"][0]["waves"][1][0]["tag"] = "archerycampaignonground"; },
         "wave_table.json: levels[0].waves[1][0].tag: \"archerycampaignonground\" is not a campaign enemy pool tag"},
        {"a rider's tag misspelt", [](json& t, json&) { t["levels"][24]["waves"][3][1]["tag"] = "HorseCrossBowCampaignOnSky"; },
         "wave_table.json: levels[24].waves[3][1].tag: \"HorseCrossBowCampaignOnSky\" is not a campaign enemy pool tag"},
        {"a wave more than maxWave", [](json& t, json&) { t["levels"][0]["waves"].push_back(t["levels"][0]["waves"][0]); },
         "level_01.json: maxWave: is 2 but level 1 of wave_table.json has 3 waves"},
        {"maxWave below the script's waves", [](json&, json& l) {
             // The matching list of spawn points goes too. With maxWave at 1 and two lists left,
             // the level file would disagree with itself, and that is a different error from the
             // mismatch with the table wanted here.
             l["maxWave"] = 1;
             l["waves"].erase(1);
         },
         "level_01.json: maxWave: is 1 but level 1 of wave_table.json has 2 waves"},
        {"six waves", [](json& t, json&) { for (int i = 0; i < 4; ++i) t["levels"][0]["waves"].push_back(json::array()); },
         "wave_table.json: levels[0].waves: lists 6 waves, a level has 1 to 5"},
        {"no waves", [](json& t, json&) { t["levels"][0]["waves"] = json::array(); },
         "wave_table.json: levels[0].waves: lists 0 waves, a level has 1 to 5"},
        {"no enemies at all", [](json& t, json&) { t["levels"][0].erase("waves"); },
         "wave_table.json: levels[0].waves: missing"},
        {"the enemies as an object", [](json& t, json&) { t["levels"][0]["waves"] = json::object(); },
         "wave_table.json: levels[0].waves: must be a list"},
        {"a wave's enemies as a word", [](json& t, json&) { t["levels"][0]["waves"][1] = "two bowmen"; },
         "wave_table.json: levels[0].waves[1]: must be a list of enemies"},
        {"an enemy as a number", [](json& t, json&) { t["levels"][0]["waves"][0][1] = 15; },
         "wave_table.json: levels[0].waves[0][1]: must be an object with tag, forceAttack and point"},
        {"a number for a tag", [](json& t, json&) { t["levels"][0]["waves"][0][0]["tag"] = 15; },
         "wave_table.json: levels[0].waves[0][0].tag: must be a string"},
        {"a word for a launch speed", [](json& t, json&) { t["levels"][0]["waves"][0][1]["forceAttack"] = "fast"; },
         "wave_table.json: levels[0].waves[0][1].forceAttack: must be a number"},
        {"a launch speed below nothing", [](json& t, json&) { t["levels"][0]["waves"][1][1]["forceAttack"] = -1; },
         "wave_table.json: levels[0].waves[1][1].forceAttack: must be between 0 and 100"},
        {"no launch speed", [](json& t, json&) { t["levels"][0]["waves"][1][0].erase("forceAttack"); },
         "wave_table.json: levels[0].waves[1][0].forceAttack: missing"},
        {"half a spawn point", [](json& t, json&) { t["levels"][0]["waves"][1][0]["point"] = 0.5; },
         "wave_table.json: levels[0].waves[1][0].point: must be a whole number"},
        {"a spawn point before the first", [](json& t, json&) { t["levels"][0]["waves"][0][0]["point"] = -1; },
         "wave_table.json: levels[0].waves[0][0].point: must be between 0 and 99"},
        {"no enemy level", [](json& t, json&) { t["levels"][0].erase("enemyLevel"); },
         "wave_table.json: levels[0].enemyLevel: missing"},
        {"enemy level 0", [](json& t, json&) { t["levels"][0]["enemyLevel"] = 0; },
         "wave_table.json: levels[0].enemyLevel: must be between 1 and 99"},
        {"a word for an enemy level", [](json& t, json&) { t["levels"][0]["enemyLevel"] = "one"; },
         "wave_table.json: levels[0].enemyLevel: must be a whole number"},
        {"the levels out of order", [](json& t, json&) { t["levels"][1]["level"] = 3; },
         "wave_table.json: levels[1].level: is 3, the table's levels go in order"},
        {"a level left out", [](json& t, json&) { t["levels"].erase(24); },
         "wave_table.json: levels: lists 24 levels, the campaign has 25"},
        {"no table", [](json& t, json&) { t = json::array(); }, "wave_table.json: (top level): must be an object"},
        {"a wave's spawn points as a number", [](json&, json& l) { l["waves"][0] = 3; },
         "level_01.json: waves[0]: must be a list of spawn points"},
        {"a level file that still names its enemies", [](json&, json& l) { l["spawns"] = json::array(); },
         "level_01.json: spawns: is the wave table's (wave_table.json), not the level file's"},
        {"a level file with its own enemy level", [](json&, json& l) { l["enemyLevel"] = 1; },
         "level_01.json: enemyLevel: is the wave table's (wave_table.json), not the level file's"},
    };
    // The messages are compared whole, so a change to their wording has to be made in the table
    // above as well. They name the file without its folder, which keeps them the same wherever the
    // temporary folder lies.
    for (const Case& c : cases) {
        const content::LevelLayoutLoad loaded = load(c.spoil);
        EXPECT_FALSE(loaded.layout) << c.what;
        EXPECT_EQ(loaded.error, c.error) << c.what;
    }
}

TEST_F(WaveTableFolderTest, TwoEnemiesMayShareASpawnPointAndAWaveMaySendNobody) {
    // Both enemies of wave 1 now use point 0, and wave 2 is an empty list. The level file keeps
    // its two points for each wave, so having more points than the wave needs is allowed. An empty
    // wave is accepted, unlike a level whose list of waves is empty or missing.
    const content::LevelLayoutLoad loaded = load([](json& t, json&) {
        t["levels"][0]["waves"][0][1]["point"] = 0;
        t["levels"][0]["waves"][1] = json::array();
    });
    ASSERT_TRUE(loaded.layout) << loaded.error;
    EXPECT_EQ(loaded.layout->script.waves[0][1].point, 0);
    EXPECT_TRUE(loaded.layout->script.waves[1].empty());
}

// A level file with more stop points than its script has waves loads: the extra stop points
// send nobody (spawn points of its own are not needed there).
TEST_F(WaveTableFolderTest, MoreStopPointsThanWavesLoad) {
    const content::LevelLayoutLoad loaded = load([](json&, json& l) {
        // maxWave has to equal the number of spawn point lists, so two empty lists are added to
        // the two there: 2 + 2 = 4. The script still has its 2 waves, because those come from the
        // table.
        l["maxWave"] = 4;
        l["waves"].push_back(json::array());
        l["waves"].push_back(json::array());
    });
    ASSERT_TRUE(loaded.layout) << loaded.error;
    EXPECT_EQ(loaded.layout->maxWave, 4);
    EXPECT_EQ(loaded.layout->script.waves.size(), 2u);
}

// A campaign folder of the catalogue's own: level files, other files and misnamed ones, and
// the shipped settings the levels name.
class LevelFolderTest : public ::testing::Test {
protected:
    // Every level of its table sends level 1's waves, which any copy of level 1's file fits.
    void SetUp() override {
        // The settings have to lie beside the levels, because a level file refers to them and
        // would not load without them.
        std::filesystem::copy(assetPath(content::kScenerySettingsFolder), folder() / "settings",
                              std::filesystem::copy_options::recursive);
        json table = shippedWaveTable();
        // Entry 0 stays as shipped and the others become copies of it. Each copy carries level 1's
        // number, which must be put right because the table's levels have to go in order: entry 4
        // becomes level 5.
        for (std::size_t i = 1; i < table["levels"].size(); ++i) {
            table["levels"][i] = table["levels"][0];
            table["levels"][i]["level"] = i + 1;
        }
        writeJson(folder() / "wave_table.json", table);
    }
    // The id counts from 0 while file names count from 1, so level_02.json needs level(1).
    json level(int id) {
        json l = shippedLevel1();
        l["id"] = id;
        return l;
    }
    std::filesystem::path folder() const { return temp_.path(); }
    storage_test::TempFolder temp_;
};

TEST_F(LevelFolderTest, EveryLevelFileIsListedInLevelOrderAndMisnamedOnesAreNamed) {
    // The files are written out of level order, so that the sorted list below cannot come from the
    // order of writing.
    writeJson(folder() / "level_02.json", level(1));
    writeJson(folder() / "level_01.json", level(0));
    writeJson(folder() / "level_25.json", level(24));
    // This name starts like a level's but has no number after it, so it is passed over in silence,
    // as hud.json is. Only names with a number in the wrong form or range are reported.
    writeJson(folder() / "level_rewards.json", json::object());
    writeJson(folder() / "hud.json", json::object());
    // One digit instead of two makes the name wrong, although level 3 itself exists. The two files
    // after it have two digits but lie outside 01 to 25.
    writeJson(folder() / "level_3.json", level(2));
    writeJson(folder() / "level_26.json", level(25));
    writeJson(folder() / "level_00.json", level(0));

    const content::LevelCatalogue catalogue = content::LevelCatalogue::scan(folder());
    std::vector<int> numbers;
    for (const auto& file : catalogue.files()) numbers.push_back(file.number);
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 25}));
    // The problems come in the order of the file names as text, so level_26 stands before level_3.
    EXPECT_EQ(catalogue.problems(), (std::vector<std::string>{
                                        "level_00.json: a level's file is named level_NN.json, NN from 01 to 25",
                                        "level_26.json: a level's file is named level_NN.json, NN from 01 to 25",
                                        "level_3.json: a level's file is named level_NN.json, NN from 01 to 25",
                                    }));
    // load() takes the number from the file name, so level 2 comes back with id 1.
    const auto second = catalogue.load(2);
    ASSERT_TRUE(second.layout) << second.error;
    EXPECT_EQ(second.layout->id, 1);
    // A missing level is an error that names the file it would have had, while find() answers with
    // null.
    EXPECT_EQ(catalogue.load(3).error, "level_03.json: campaign level 3 has no file");
    EXPECT_EQ(catalogue.find(3), nullptr);
}

TEST_F(LevelFolderTest, AFileIsRefusedWhenItsIdIsNotTheLevelItsNameSays) {
    writeJson(folder() / "level_01.json", level(0));
    // Id 3 belongs in level_04.json. The file named for level 5 must hold 5 - 1 = 4.
    writeJson(folder() / "level_05.json", level(3));
    json broken = level(1);
    // One list of spawn points is left while maxWave is still 2, so the file contradicts itself.
    broken["waves"].erase(1);
    writeJson(folder() / "level_02.json", broken);
    const content::LevelCatalogue catalogue = content::LevelCatalogue::scan(folder());
    const auto fifth = catalogue.load(5);
    EXPECT_FALSE(fifth.layout);
    EXPECT_EQ(fifth.error, "level_05.json: id: is 3 but the file is level 5's, whose id is 4");
    // check() does not stop at the first bad file: both are reported in level order, and the good
    // level_01.json adds nothing.
    EXPECT_EQ(catalogue.check(), (std::vector<std::string>{
                                     "level_02.json: waves: lists 1 waves, maxWave is 2",
                                     "level_05.json: id: is 3 but the file is level 5's, whose id is 4",
                                 }));
}

TEST_F(LevelFolderTest, AFolderThatIsNotThereHasNoLevelsAndSaysSo) {
    // Scanning a folder that does not exist must not throw. It gives an empty catalogue with the
    // failure kept as its one problem, of which only a fragment is compared.
    const content::LevelCatalogue catalogue = content::LevelCatalogue::scan(folder() / "nowhere");
    EXPECT_TRUE(catalogue.files().empty());
    ASSERT_EQ(catalogue.problems().size(), 1u);
    EXPECT_NE(catalogue.problems()[0].find("cannot be listed"), std::string::npos) << catalogue.problems()[0];
}

// The game's assets copied into a folder of the test's own, with a second level beside
// level 1: its bowmen come in another order, at other launch speeds and of enemy level 2.
class SecondLevelTest : public LevelSceneTest {
protected:
    void SetUp() override {
        LevelSceneTest::SetUp();
        assets_.root = temp_.path() / "assets";
        // SetUp runs again on the same fixture in the scene list test, so the target may already
        // hold an earlier copy. The overwrite option lets the copy succeed then, and it also
        // restores files that an earlier run replaced.
        std::filesystem::copy(
            assetRoot(), assets_.root,
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        // Levels 1 and 2 only.
        for (int n = 3; n <= campaign::kCampaignLevels; ++n) {
            // Removing a file that is not there is no error, so the loop works whether or not each
            // level has one.
            std::filesystem::remove(assets_.root / "campaign" / content::campaignLevelFileName(n));
        }
        // Level 2 reuses level 1's layout with only the id changed, so both have the same spawn
        // points. What sets them apart is the table entry below.
        json second = shippedLevel1();
        second["id"] = 1;
        writeJson(assets_.root / "campaign" / "level_02.json", second);
        json table = shippedWaveTable();
        // Wave 1 uses point 1 before point 0, and each enemy has its own launch speed, so a mix-up
        // in order, place or level shows in the checks. It has two waves because the copied level
        // file has a maxWave of 2.
        table["levels"][1] = json::parse(R"({"level": 2, "enemyLevel": 2, "waves": [
            [{"tag": "ArcheryCampaignOnSky", "forceAttack": 6.5, "point": 1},
             {"tag": "ArcheryCampaignOnSky", "forceAttack": 7.0, "point": 0}],
            [{"tag": "ArcheryCampaignOnGround", "forceAttack": 9.0, "point": 0}]
        ]})");
        writeJson(assets_.root / "campaign" / "wave_table.json", table);
        // The registry is handed a pointer, so the folder object is a member of the fixture and
        // not a local of this method.
        AppRegistry::get().setService<AssetFolder>(&assets_);
    }
    // The wave's enemies, oldest first, once each has come.
    std::vector<combat::EnemyCombat*> comeInOrder(std::size_t count) {
        // Steps one frame at a time and appends each enemy not seen before, so the list is in
        // order of arrival. Enemies that come in the same frame keep the order of liveEnemies().
        // After 400 frames it gives up and returns what it has, so callers must check the size
        // before indexing. Enemies have to stay alive until they are noted, since only live ones
        // are looked at.
        std::vector<combat::EnemyCombat*> order;
        for (int i = 0; i < 400 && order.size() < count; ++i) {
            frames(1);
            for (combat::EnemyCombat* e : liveEnemies()) {
                if (std::find(order.begin(), order.end(), e) == order.end()) order.push_back(e);
            }
        }
        return order;
    }
    void winLevel1() {
        auto* level = campaign::CampaignManager::Instance();
        for (int stop = 1; stop <= 2; ++stop) {
            walkTo(stop);
            // The wave's enemies do not all appear at once, so 200 frames are given for them to
            // come. One that came later would miss the blow below and keep the level from being
            // won.
            frames(200);
            for (auto* e : liveEnemies()) e->TakeDamage(100000, false, false);
        }
        frames(2);
        // A failed assertion in a helper leaves only the helper, so the calling test would carry
        // on after it.
        ASSERT_TRUE(level->IsWinGame);
    }

    AssetFolder assets_;
};

TEST_F(SecondLevelTest, ASecondLevelFileIsCampaign2AtBuildIndex3AndPlaysItsOwnWaves) {
    // Scenes are registered from the level files present, so the two files of the copied folder
    // give build indices 2 and 3. Level 3 would have index 4, which must stay empty.
    content::registerCampaignBuildScenes(*engine_);
    EXPECT_TRUE(engine_->scenes().has(content::kLevel1SceneIndex));
    EXPECT_TRUE(engine_->scenes().has(3));
    EXPECT_TRUE(engine_->scenes().has("campaign:2"));
    EXPECT_FALSE(engine_->scenes().has(4)) << "level 3 has no file";

    // Level 1 won, its win panel's next-level button goes on to level 2.
    engine_->scenes().load(content::kLevel1SceneIndex);
    frames(2);
    winLevel1();
    campaign::CampaignUIController::Instance()->WinGameUI->getComponent<campaign::WinCampaignLevel>()->NextLevel();
    // Gives the scene change time to finish before the active index is read.
    frames(30);
    ASSERT_EQ(engine_->scenes().activeBuildIndex(), 3);
    // Looked up again after the change of scene, since level 2 has a controller of its own and
    // level 1's went with its scene.
    auto* level = campaign::CampaignManager::Instance();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->id, 1);
    EXPECT_NE(level->gameObject().getComponent<campaign::EnemyLevel<2>>(), nullptr) << "the level's own wave script";

    walkTo(1);
    ASSERT_EQ(level->stopPointstt, 1);
    // The count covers the whole wave as soon as the archer arrives, before comeInOrder() has
    // waited for the enemies.
    EXPECT_EQ(level->enemyFighting, 2);
    const std::vector<combat::EnemyCombat*> first = comeInOrder(2);
    ASSERT_EQ(first.size(), 2u);
    const json file = json::parse(readText(assets_.root / "campaign" / "level_02.json"));
    // The places are read from the level file, so moving a spawn point there does not break the
    // test. Index 0 and index 1 are the point numbers that the table uses.
    const float points[] = {file["waves"][0][0]["x"].get<float>(), file["waves"][0][1]["x"].get<float>()};
    EXPECT_NEAR(first[0]->transform().position().x, points[1], 1.0f) << "the first bowman stands at point 1";
    EXPECT_NEAR(first[1]->transform().position().x, points[0], 1.0f) << "the second at point 0";
    // The table's forceAttack reaches the enemy as its attackPowerBonus, so 6.5 belongs to the
    // first to come and 7.0 to the second.
    EXPECT_FLOAT_EQ(first[0]->attackPowerBonus, 6.5f);
    EXPECT_FLOAT_EQ(first[1]->attackPowerBonus, 7.0f);
    for (auto* e : first) {
        // Both links are asserted before the level is read through them. The 2 expected next is
        // the table's enemyLevel, not the campaign level's number.
        ASSERT_TRUE(e->enemyController && e->enemyController->enemyStat.get());
        EXPECT_EQ(e->enemyController->enemyStat.get()->level, 2);
        // Damage far above their health clears wave 1, so that the archer can go on to the second
        // stop point.
        e->TakeDamage(100000, false, false);
    }

    walkTo(2);
    ASSERT_EQ(level->stopPointstt, 2);
    EXPECT_EQ(level->enemyFighting, 1);
    const std::vector<combat::EnemyCombat*> second = comeInOrder(1);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_FLOAT_EQ(second[0]->attackPowerBonus, 9.0f);
    // This is the only enemy of the last wave, so its death alone must win the level and bring up
    // the win panel.
    second[0]->TakeDamage(100000, false, false);
    frames(2);
    EXPECT_TRUE(level->IsWinGame);
    EXPECT_TRUE(campaign::CampaignUIController::Instance()->WinGameUI->activeSelf());
}

TEST_F(SecondLevelTest, TheSceneListStartsEveryLevelWithAFileAndExplainsTheOthers) {
    struct Case {
        const char* scene;
        int buildIndex;      // where it lands, or -1
        const char* reason;  // the error screen's text otherwise
    };
    const Case cases[] = {
        {"campaign:2", 3, nullptr},
        {"campaign:3", -1, "level_03.json: campaign level 3 has no file"},
        {"campaign:26", -1, "\"campaign:26\": the campaign's levels are campaign:1 to campaign:25"},
        {"campaign:two", -1, "\"campaign:two\": the campaign's levels are campaign:1 to campaign:25"},
    };
    content::SceneDirectory directory;
    content::registerCampaignScenes(directory);
    // One request for each case, kept outside the loop because the registry is given its address.
    // The next case's TearDown runs after this loop body has ended, when a local of the body would
    // already be gone.
    content::QuitRequest quits[std::size(cases)];
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        content::QuitRequest& quit = quits[i];
        // The framework has already called SetUp once, so the first pass tears that world down
        // too. Each case thus starts from a new engine with no scene left over from the one
        // before.
        TearDown();
        SetUp();
        // This has to follow SetUp, so that the request is registered in the new world and in
        // place before the scene starts.
        AppRegistry::get().setService<content::QuitRequest>(&quit);
        content::SceneLaunch launch;
        launch.name = c.scene;
        launch.autoplay = true;
        // start() succeeds for the bad names as well, because the error screen is itself a scene.
        // What tells the cases apart is which scene comes up.
        ASSERT_TRUE(directory.start(*engine_, launch)) << c.scene;
        frames(2);
        if (c.reason == nullptr) {
            EXPECT_EQ(engine_->scenes().activeBuildIndex(), c.buildIndex) << c.scene;
            ASSERT_NE(campaign::CampaignManager::Instance(), nullptr) << c.scene;
            // Build index 3 gives id 3 - 2 = 1, which is campaign level 2.
            EXPECT_EQ(campaign::CampaignManager::Instance()->id, c.buildIndex - 2) << c.scene;
            EXPECT_FALSE(quit.requested()) << c.scene;
            continue;
        }
        // No level controller may exist on the error screen, which shows that no level was partly
        // built before the refusal.
        EXPECT_EQ(campaign::CampaignManager::Instance(), nullptr) << c.scene;
        const GameObject* reason = engine_->find("Reason");
        ASSERT_NE(reason, nullptr) << c.scene;
        EXPECT_EQ(reason->getComponent<ui::Label>()->text(), c.reason);
        EXPECT_TRUE(quit.requested()) << c.scene << ": a self-playing run of it ends";
        // The non-zero status lets whatever started an automatic run see that the scene did not
        // play.
        EXPECT_EQ(quit.status(), 1) << c.scene;
    }
}

}  // namespace
