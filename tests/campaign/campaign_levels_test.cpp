// The whole campaign as shipped: the wave table sends what each level's script says, every
// level file loads with it and puts each enemy where the archer sees him and can reach him
// from his stop point, every level is a scene of its own, a level that cannot be played says
// why on its error screen, and extra stop points are walked through to the win.

#include "campaign/campaign_manager.h"
#include "campaign/campaign_ui_controller.h"
#include "campaign/cplayer_controller.h"
#include "campaign/enemy_levels.h"
#include "campaign/spawn_trace.h"
#include "combat/enemy_combat.h"
#include "combat/enemy_stat.h"
#include "combat/object_pooler.h"
#include "content/archer/campaign_archer_tuning.h"
#include "content/autoplay/launch_solver.h"
#include "content/campaign/campaign_scenes.h"
#include "content/campaign/level_catalogue.h"
#include "content/enemies/soldier_tuning.h"
#include "platform/physics/physics_settings.h"
#include "platform/ui/label.h"

#include "level_scene_world.h"

#include <cstdio>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

using namespace leveltest;

namespace {

void writeJson(const std::filesystem::path& file, const json& value) { std::ofstream(file) << value.dump(2); }

// --- the wave table ------------------------------------------------------------

// The campaign's enemy kinds by the numbers the level designs use for them.
const char* const kTagNumbers[] = {
    "",
    "SwordCampaignGround",          "SwordCampaignOnSky",         "SpearCampaignOnGround",
    "SpearCampaignOnSky",           "AxeCampaignOnGround",        "AxeCampaignOnSky",
    "AxeCampaignOnSkyLR",           "AxeCampaignOnSkyTB",         "JavelinCampaignOnGround",
    "JavelinCampaignOnSky",         "JavelinCampaignMove",        "JavelinCampaignOnSkyMoveLR",
    "JavelinCampaignOnSkyMoveTB",   "ArcheryCampaignOnGround",    "ArcheryCampaignOnSky",
    "ArcheryCampaignMove",          "ArcheryCampaignOnSkyLR",     "ArcheryCampaignOnSkyTB",
    "CrossBowCampaignOnGround",     "CrossBowCampaignOnSky",      "CrossBowCampaignOnSkyLR",
    "CrossBowCampaignOnSkyTB",      "HorseBowCampaignOnGround",   "HorseBowCampaignOnSky",
    "HorseCrossCampaignOnGround",   "HorseCrossBBowCampaignOnSky", "HorseJavelinCampaignOnGround",
    "HorseJavelinCampaignOnSky",
};

struct Sent {
    int tagNumber;
    float forceAttack;
};

content::WaveTable shippedTable() {
    const content::LevelCatalogue catalogue = content::LevelCatalogue::shipped();
    EXPECT_TRUE(catalogue.waveTable().table) << catalogue.waveTable().error;
    return catalogue.waveTable().table.value_or(content::WaveTable{});
}

TEST(WaveTableTest, EveryLevelSendsAsManyEnemiesPerWaveAsItsDesignAtItsEnemyLevel) {
    const content::WaveTable table = shippedTable();
    ASSERT_EQ(table.levels.size(), 25u);
    const std::vector<std::vector<std::size_t>> counts = {
        {2, 2},          {3, 3},          {4, 4},          {3, 3, 3},       {4, 4, 4},
        {4, 4, 4},       {4, 4, 4},       {3, 3, 4, 4},    {4, 4, 4, 4},    {4, 4, 4, 4},
        {4, 4, 5, 5},    {4, 4, 5, 5},    {5, 5, 5, 5},    {5, 5, 5, 5},    {5, 5, 5, 5},
        {4, 4, 4, 4, 4}, {4, 4, 4, 5, 5}, {4, 5, 5, 5, 5}, {5, 5, 5, 5, 5}, {5, 5, 5, 5, 5},
        {5, 5, 5, 6, 6}, {5, 5, 6, 6, 6}, {5, 6, 6, 6, 6}, {6, 6, 6, 6, 6}, {6, 6, 6, 6, 6},
    };
    const int enemyLevels[] = {1, 2, 2, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 13};
    for (int n = 1; n <= 25; ++n) {
        SCOPED_TRACE("level " + std::to_string(n));
        const campaign::LevelScript& script = *table.of(n);
        const std::size_t waves = n <= 3 ? 2 : n <= 7 ? 3 : n <= 15 ? 4 : 5;
        EXPECT_EQ(script.waves.size(), waves);
        EXPECT_EQ(script.enemyLevel, enemyLevels[n - 1]);
        ASSERT_EQ(script.waves.size(), counts[static_cast<std::size_t>(n - 1)].size());
        for (std::size_t w = 0; w < script.waves.size(); ++w) {
            EXPECT_EQ(script.waves[w].size(), counts[static_cast<std::size_t>(n - 1)][w]) << "wave " << w + 1;
            // The k-th enemy of a wave appears at the wave's k-th spawn point.
            for (std::size_t k = 0; k < script.waves[w].size(); ++k) {
                EXPECT_EQ(script.waves[w][k].point, static_cast<int>(k)) << "wave " << w + 1 << " enemy " << k + 1;
            }
        }
    }
}

TEST(WaveTableTest, HandPickedWavesSendTheirKindsInOrderAtTheirLaunchSpeeds) {
    struct Row {
        int level;
        int wave;
        int enemyLevel;
        std::vector<Sent> sent;
    };
    const Row rows[] = {
        {1, 1, 1, {{15, 8.5f}, {15, 8.5f}}},
        {8, 3, 4, {{23, 8.5f}, {26, 8.5f}, {14, 3.0f}, {4, 6.5f}}},
        {15, 4, 7, {{21, 8.5f}, {19, 9.5f}, {21, 8.5f}, {21, 8.5f}, {21, 8.5f}}},
        {24, 1, 12, {{3, 10.0f}, {4, 7.5f}, {15, 7.5f}, {6, 7.7f}, {9, 8.5f}, {16, 10.0f}}},
        // The counter becomes 6; the first and fourth are mounted crossbowmen on the ground.
        {25, 4, 13, {{25, 10.0f}, {26, 8.5f}, {26, 5.5f}, {25, 5.5f}, {26, 8.5f}, {26, 10.0f}}},
    };
    const content::WaveTable table = shippedTable();
    ASSERT_EQ(table.levels.size(), 25u);
    for (const Row& row : rows) {
        SCOPED_TRACE("level " + std::to_string(row.level) + " wave " + std::to_string(row.wave));
        const campaign::LevelScript& script = *table.of(row.level);
        EXPECT_EQ(script.enemyLevel, row.enemyLevel);
        const auto& wave = script.waves.at(static_cast<std::size_t>(row.wave - 1));
        ASSERT_EQ(wave.size(), row.sent.size());
        for (std::size_t k = 0; k < wave.size(); ++k) {
            EXPECT_EQ(wave[k].tag, kTagNumbers[row.sent[k].tagNumber]) << "enemy " << k + 1;
            EXPECT_FLOAT_EQ(wave[k].forceAttack, row.sent[k].forceAttack) << "enemy " << k + 1;
        }
    }
}

// The level names are the template under each level's number.
TEST(WaveTableTest, EachLevelHasItsOwnScriptClass) {
    static_assert(std::is_same_v<campaign::EnemyLevel_1, campaign::EnemyLevel<1>>);
    static_assert(std::is_same_v<campaign::EnemyLevel_15, campaign::EnemyLevel<15>>);
    static_assert(std::is_same_v<campaign::EnemyLevel_25, campaign::EnemyLevel<25>>);
    static_assert(!std::is_same_v<campaign::EnemyLevel_24, campaign::EnemyLevel_25>);
    EXPECT_EQ(campaign::EnemyLevel_25::levelNumber, 25);
}

// --- the layouts ---------------------------------------------------------------

enum class Stand { Ground, Ledge, PatrolLR, PatrolTB };

Stand standOf(std::string_view tag) {
    if (tag.ends_with("LR")) return Stand::PatrolLR;
    if (tag.ends_with("TB")) return Stand::PatrolTB;
    if (tag.ends_with("OnSky") && !tag.starts_with("Sword") && !tag.starts_with("Spear")) return Stand::Ledge;
    return Stand::Ground;
}

constexpr float kFigureHeight = 2.0f;  // feet to the top of the head
constexpr float kHeadHeight = 1.7f;    // feet to the middle of the head
constexpr float kHalfWidth = 0.7f;     // half a ledge, wider than a soldier

// Every shipped level: its file loads with its row of the table, and at each stop point the
// whole of every enemy of the wave - his figure, and the far end of his carrier's patrol -
// lies inside the 16:9 field the camera shows there, ahead of the archer, and an arrow from
// his bow reaches the enemy's head at each end of the patrol.
TEST(CampaignLayoutTest, EveryEnemyFightsOnTheScreenWithinReachOfTheArchersBow) {
    const content::LevelCatalogue catalogue = content::LevelCatalogue::shipped();
    EXPECT_TRUE(catalogue.check(shippedMusic()).empty());
    const auto archer = content::loadCampaignArcherTuning();
    ASSERT_TRUE(archer.value) << archer.error;
    const auto soldiers = content::loadSoldierTuning(assetPath("enemies").string(), assetPath("combat").string());
    ASSERT_TRUE(soldiers.value) << soldiers.error;
    const content::BattlefieldTuning& field = soldiers.value->field;
    content::LaunchRules rules;
    rules.power = archer.value->attackPower;
    rules.gravity = -platform::PhysicsSettings{}.gravity.y;
    rules.minDrag = archer.value->drag.minShotDrag;
    rules.maxDrag = archer.value->drag.maxShotDrag;
    rules.minAimX = archer.value->drag.minAimX;

    for (int n = 1; n <= 25; ++n) {
        SCOPED_TRACE("level " + std::to_string(n));
        const content::LevelLayoutLoad load = catalogue.load(n, shippedMusic());
        ASSERT_TRUE(load.layout) << load.error;
        const content::LevelLayout& l = *load.layout;
        EXPECT_EQ(l.maxWave, static_cast<int>(l.script.waves.size())) << "as many stop points as waves";
        const float halfWidth = l.cameraSize * 16.0f / 9.0f;
        for (std::size_t w = 0; w < l.script.waves.size(); ++w) {
            // He stops as he touches the stop-point area, moved on w times.
            const float archerX = l.stopPoint.x + l.DistanceStopPoint * static_cast<float>(w) -
                                  l.stopPointSize.x * 0.5f - archer.value->bodyWidth * 0.5f;
            const float centreX = archerX + l.cameraAheadX;
            const Rect seen = Rect::fromCorners({centreX - halfWidth, l.cameraY - l.cameraSize},
                                                {centreX + halfWidth, l.cameraY + l.cameraSize});
            const Vec2 bow{archerX, l.groundTop + 1.3f};
            for (std::size_t k = 0; k < l.script.waves[w].size(); ++k) {
                const campaign::WaveSpawn& spawn = l.script.waves[w][k];
                SCOPED_TRACE("wave " + std::to_string(w + 1) + " enemy " + std::to_string(k + 1) + " " +
                             std::string(spawn.tag));
                const Vec3 p = l.waves[w][static_cast<std::size_t>(spawn.point)];
                const Stand stand = standOf(spawn.tag);
                if (stand == Stand::Ground) {
                    EXPECT_FLOAT_EQ(p.y, l.groundTop) << "he stands on the ground";
                }
                const float right = p.x + (stand == Stand::PatrolLR ? field.patrolLR.rangeMoveSet : 0.0f);
                const float top = p.y + kFigureHeight + (stand == Stand::PatrolTB ? field.patrolTB.rangeMoveSet : 0.0f);
                const Rect whole = Rect::fromCorners({p.x - kHalfWidth, p.y - 0.4f}, {right + kHalfWidth, top});
                EXPECT_TRUE(seen.x <= whole.x && seen.right() >= whole.right() && seen.y <= whole.y &&
                            seen.top() >= whole.top())
                    << "at (" << p.x << ", " << p.y << "), the field at the stop is x " << seen.x << " to "
                    << seen.right() << ", y " << seen.y << " to " << seen.top();
                EXPECT_GT(p.x, archerX + 3.0f) << "ahead of the archer";
                for (const Vec2 head : {Vec2{p.x, p.y + kHeadHeight}, Vec2{right, top - kFigureHeight + kHeadHeight}}) {
                    EXPECT_TRUE(content::dragToHit(bow, head, rules.maxDrag, rules))
                        << "his head at (" << head.x << ", " << head.y << ") is out of the bow's reach";
                }
            }
        }
    }
}

// The stop the layouts are checked at is where the archer does stop.
TEST_F(LevelSceneTest, TheArcherStopsWhereTheLayoutsPutHim) {
    ASSERT_TRUE(build(assetPath("campaign/level_05.json")));
    const content::LevelLayoutLoad load = content::LevelCatalogue::shipped().load(5);
    ASSERT_TRUE(load.layout) << load.error;
    const auto archer = content::loadCampaignArcherTuning();
    ASSERT_TRUE(archer.value) << archer.error;
    frames(1);
    walkTo(1);
    auto* level = campaign::CampaignManager::Instance();
    ASSERT_EQ(level->stopPointstt, 1);
    const float expected = load.layout->stopPoint.x - load.layout->stopPointSize.x * 0.5f - archer.value->bodyWidth * 0.5f;
    EXPECT_NEAR(campaign::CPlayerController::Instance()->transform().position().x, expected, 0.25f);
}

// --- the scenes ----------------------------------------------------------------

TEST_F(LevelSceneTest, EveryLevelIsAScene) {
    content::registerCampaignBuildScenes(*engine_);
    for (int n = 1; n <= 25; ++n) {
        EXPECT_TRUE(engine_->scenes().has(n + 1)) << "level " << n << " at build index " << n + 1;
        EXPECT_TRUE(engine_->scenes().has("campaign:" + std::to_string(n)));
    }
}

// A fixture that hears the spawn trace.
class TracedLevelTest : public LevelSceneTest {
protected:
    void SetUp() override {
        LevelSceneTest::SetUp();
        AppRegistry::get().setService<campaign::SpawnTrace>(&trace_);
    }
    std::vector<std::string> lines_;
    campaign::SpawnTrace trace_{[this](const std::string& line) { lines_.push_back(line); }};
};

TEST(SpawnTraceTest, ALineSaysWhoCameWhereAndWhen) {
    const campaign::SpawnRecord record{25, 4, 6, "HorseCrossBBowCampaignOnSky", 13, 10.0f, {62.25f, -1.5f, 0.0f}, 71.236};
    EXPECT_EQ(campaign::spawnTraceLine(record),
              "spawn: level 25 wave 4 entry 6 tag HorseCrossBBowCampaignOnSky enemy-level 13 force 10 point 62.25 "
              "-1.50 time 71.24");
    EXPECT_EQ(campaign::spawnTraceLine({1, 1, 1, "ArcheryCampaignOnSky", 1, 8.5f, {7.5f, -0.6f, 0.0f}, 2.5}),
              "spawn: level 1 wave 1 entry 1 tag ArcheryCampaignOnSky enemy-level 1 force 8.5 point 7.50 -0.60 time 2.50");
}

// Level 25's wave 4 sets the counter to its six riders at once; each that comes is traced with
// its place in the wave, and one that cannot come (a kind the pool has no template for yet)
// is counted off, so the wave can be cleared either way. Its wave 5, six crossbowmen on
// carriers moving up and down, all come, of enemy level 13, at their points in order, one
// every timeWaitCreateEnemy seconds.
TEST_F(TracedLevelTest, Level25SendsItsWavesAtEnemyLevel13) {
    ASSERT_TRUE(build(assetPath("campaign/level_25.json")));
    frames(1);
    auto* level = campaign::CampaignManager::Instance();
    // The level's own loop is held still: only the waves the test starts come.
    level->setEnabled(false);
    auto* script = level->gameObject().getComponent<campaign::EnemyLevel_25>();
    ASSERT_NE(script, nullptr);
    const float time = level->timeWaitCreateEnemy;
    const auto& wave4 = script->script.waves.at(3);

    script->CreateEnemyWave4(time);
    EXPECT_EQ(level->enemyFighting, 6) << "the counter is set at once";
    frames(static_cast<int>(std::ceil(time * 6.0f * 50.0f)) + 10);
    ASSERT_LE(lines_.size(), 6u);
    EXPECT_EQ(level->enemyFighting, static_cast<int>(lines_.size())) << "those that did not come are counted off";
    for (const std::string& line : lines_) {
        int entry = 0;
        ASSERT_EQ(std::sscanf(line.c_str(), "spawn: level 25 wave 4 entry %d", &entry), 1) << line;
        ASSERT_GE(entry, 1);
        ASSERT_LE(entry, 6);
        const campaign::WaveSpawn& spawn = wave4[static_cast<std::size_t>(entry - 1)];
        char force[32];
        std::snprintf(force, sizeof force, "%g", static_cast<double>(spawn.forceAttack));
        EXPECT_NE(line.find("tag " + std::string(spawn.tag) + " enemy-level 13 force " + force + " "), std::string::npos)
            << line;
    }
    for (auto* e : liveEnemies()) e->TakeDamage(100000, false, false);
    frames(2);

    lines_.clear();
    const auto& points = script->arrTransformEnemyWave5;
    const double started = engine_->time().time;
    script->CreateEnemyWave5(time);
    EXPECT_EQ(level->enemyFighting, 6);
    frames(static_cast<int>(std::ceil(time * 6.0f * 50.0f)) + 10);
    ASSERT_EQ(lines_.size(), 6u);
    EXPECT_EQ(level->enemyFighting, 6);
    double last = 0.0;
    for (std::size_t k = 0; k < 6; ++k) {
        char expected[160];
        std::snprintf(expected, sizeof expected,
                      "spawn: level 25 wave 5 entry %zu tag CrossBowCampaignOnSkyTB enemy-level 13 force 8.5 point %.2f %.2f time ",
                      k + 1, static_cast<double>(points.at(k).x), static_cast<double>(points.at(k).y));
        EXPECT_EQ(lines_[k].rfind(expected, 0), 0u) << lines_[k];
        double at = 0.0;
        ASSERT_EQ(std::sscanf(lines_[k].c_str() + std::string(expected).size(), "%lf", &at), 1) << lines_[k];
        if (k > 0) {
            EXPECT_NEAR(at - last, time, 0.05) << lines_[k];
        }
        last = at;
    }
    EXPECT_GE(last, started);
    const auto enemies = liveEnemies();
    ASSERT_EQ(enemies.size(), 6u);
    for (auto* e : enemies) {
        ASSERT_TRUE(e->enemyController && e->enemyController->enemyStat.get());
        EXPECT_EQ(e->enemyController->enemyStat->level, 13);
        EXPECT_FLOAT_EQ(e->attackPowerBonus, 8.5f);
    }
}

// Level 1's file and the wave table side by side in a folder of the test's own, spoiled as a
// case asks, and built as the game builds a level.
class OwnLevelTest : public LevelSceneTest {
protected:
    bool buildWith(const std::function<void(json& table, json& level)>& spoil) {
        json table = shippedWaveTable();
        json level = shippedLevel1();
        spoil(table, level);
        writeJson(temp_.path() / content::kWaveTableFileName, table);
        writeJson(temp_.path() / "level_01.json", level);
        return build(temp_.path() / "level_01.json");
    }
};

TEST_F(OwnLevelTest, ALevelThatCannotBePlayedShowsWhyInsteadOfAHalfBuiltLevel) {
    struct Case {
        const char* what;
        std::function<void(json& table, json& level)> spoil;
        const char* reason;
    };
    const Case cases[] = {
        {"fewer spawn points than the wave needs", [](json&, json& l) { l["waves"][0].erase(1); },
         "level_01.json: waves[0]: has 1 spawn points, wave 1 of level 1 in wave_table.json needs 2"},
        {"a tag outside the pool", [](json& t, json&) { t["levels"][0]["waves"][1][1]["tag"] = "DragonCampaignOnSky"; },
         "wave_table.json: levels[0].waves[1][1].tag: \"DragonCampaignOnSky\" is not a campaign enemy pool tag"},
        {"maxWave below the script's waves",
         [](json&, json& l) {
             l["maxWave"] = 1;
             l["waves"].erase(1);
         },
         "level_01.json: maxWave: is 1 but level 1 of wave_table.json has 2 waves"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        EXPECT_FALSE(buildWith(c.spoil));
        frames(1);
        EXPECT_EQ(campaign::CampaignManager::Instance(), nullptr);
        EXPECT_EQ(campaign::CPlayerController::Instance(), nullptr);
        EXPECT_EQ(engine_->findObjectOfType<combat::ObjectPooler>(), nullptr);
        const GameObject* reason = engine_->find("Reason");
        ASSERT_NE(reason, nullptr);
        EXPECT_EQ(reason->getComponent<ui::Label>()->text(), c.reason);
    }
}

// Two stop points more than the script's waves: the archer walks through the third, which
// sends nobody, and the level is won at the fourth.
TEST_F(OwnLevelTest, ExtraStopPointsAreWalkedThroughAndTheLevelIsWonAtTheLast) {
    ASSERT_TRUE(buildWith([](json&, json& l) {
        l["maxWave"] = 4;
        l["waves"].push_back(json::array());
        l["waves"].push_back(json::array());
    }));
    frames(1);
    auto* level = campaign::CampaignManager::Instance();
    auto* archer = campaign::CPlayerController::Instance();
    ASSERT_TRUE(level && archer);
    for (int stop = 1; stop <= 2; ++stop) {
        walkTo(stop);
        ASSERT_EQ(level->stopPointstt, stop);
        frames(200);
        const auto enemies = liveEnemies();
        EXPECT_EQ(enemies.size(), 2u) << "wave " << stop;
        for (auto* e : enemies) e->TakeDamage(100000, false, false);
    }
    frames(2);
    EXPECT_FALSE(level->IsWinGame) << "two stop points are still ahead";
    walkTo(3);
    ASSERT_EQ(level->stopPointstt, 3);
    frames(100);
    EXPECT_FALSE(level->IsWinGame);
    EXPECT_EQ(level->enemyFighting, 0);
    EXPECT_TRUE(archer->IsMoving) << "nobody comes at the third stop: he walks on";
    EXPECT_TRUE(liveEnemies().empty());
    walkTo(4);
    ASSERT_EQ(level->stopPointstt, 4);
    frames(2);
    EXPECT_TRUE(level->IsWinGame);
    EXPECT_TRUE(campaign::CampaignUIController::Instance()->WinGameUI->activeSelf());
}

}  // namespace
