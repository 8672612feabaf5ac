// The infinity scene built from the shipped data with stand-ins for the archer, the screens
// and the bosses (pieces of their own): what it holds, a wave fought on the real soldier
// templates, the refusals of a run that could not end, and the layout: every enemy of every
// sub-wave fights on the screen within reach of the archer's bow.

#include "content/infinity/infinity_scene.h"
#include "campaign/shipped_level.h"
#include "combat/arrow_pooler.h"
#include "combat/enemy_stat.h"
#include "combat/follow_player_infinity.h"
#include "content/archer/campaign_archer_tuning.h"
#include "content/autoplay/launch_solver.h"
#include "content/autoplay/run_seen.h"
#include "content/campaign/campaign_scenes.h"
#include "content/enemies/soldier_tuning.h"
#include "content/infinity_archer/infinity_archer_tuning.h"
#include "platform/core/camera.h"
#include "platform/physics/physics_settings.h"
#include "platform/storage/asset_folder.h"
#include "platform/ui/label.h"
#include "run_world.h"
#include "shell/audio_manager.h"

#include <fstream>

namespace {

using namespace platform;
using runtest::StandInArcher;
using runtest::StandInScreens;

constexpr int kArrowLayer = 20;

bool isBossTag(std::string_view tag) {
    return tag == "VikingBoss" || tag == "SecretMaskBoss" || tag == "GodFatherWave15" || tag == "GodFatherWave20";
}

class InfinitySceneTest : public campaigntest::ShippedLevel {
protected:
    // Stand-ins for the pieces the run gathers.
    content::InfinityRunPieces standIns() {
        content::InfinityRunPieces pieces;
        pieces.enemyTemplate = [](std::string_view tag) -> Template {
            if (!isBossTag(tag)) return {};
            return runtest::sentEnemyTemplate(std::string(tag));
        };
        pieces.placeArcher = [this](Engine& engine, Vec3 feet, const content::RunHud&) {
            GameObject& archer = engine.createObject("Archer");
            archer.transform().setPosition(feet);
            archer_ = &archer.addComponent<StandInArcher>();
            GameObject& area = engine.createObject("HuntSpace");
            area.addComponent<BoxCollider2D>(Vec2{30.0f, 15.0f}).setTrigger(true);
            return content::PlacedRunArcher{&archer, &area, 12, kArrowLayer};
        };
        pieces.addScreens = [this](Engine& engine) {
            screens_ = &engine.createObject("InfinityUI").addComponent<StandInScreens>();
        };
        return pieces;
    }
    bool buildRun(const content::InfinityRunPieces& pieces) {
        Engine::ConstructionScope scope(*engine_);
        return content::buildInfinityRun(*engine_, pieces);
    }
    std::string errorShown() const {
        const GameObject* reason = engine_->find("Reason");
        return reason ? reason->getComponent<ui::Label>()->text() : "";
    }

    StandInArcher* archer_ = nullptr;
    StandInScreens* screens_ = nullptr;
};

TEST_F(InfinitySceneTest, TheSceneHoldsThePoolsTheWallTheStopPointAndTheRun) {
    ASSERT_TRUE(buildRun(standIns()));
    frames(1);
    auto* run = infinity::sceneInfinityManager::Instance();
    ASSERT_NE(run, nullptr);
    const content::InfinityRunLoad load = content::loadInfinityRun();
    ASSERT_TRUE(load.data) << load.error;
    const content::InfinityRunData& data = *load.data;
    EXPECT_EQ(run->nameDungeon, data.settings.nameDungeon);
    EXPECT_EQ(run->maxWave, 20);
    EXPECT_EQ(run->distanceBeetwenStopPoint, data.settings.distanceBeetwenStopPoint);
    EXPECT_EQ(run->waveTransforms, data.worldSpawnPoints());
    EXPECT_EQ(run->waves.waves.size(), 20u);
    EXPECT_EQ(shell::AudioManager::Instance()->currentBackground, "BackgroundForest1");
    EXPECT_EQ(screens_->calls, std::vector<std::string>{"offer(first)"});

    // Every one of the thirty kinds is in the pool, as many as its list says.
    auto* pool = combat::ObjectPooler::Instance();
    ASSERT_TRUE(pool && pool->ringsBuilt());
    for (std::string_view tag : combat::kInfinityEnemyTags) EXPECT_TRUE(pool->hasTag(tag)) << tag;
    EXPECT_EQ(pool->poolDictionary.at("AxeEnemyOnSky").size(), 8u);
    auto* arrows = combat::ArrowPooler::Instance();
    ASSERT_NE(arrows, nullptr);
    for (std::string_view tag : {"EnemyArrow", "Axe", "Javelin"}) EXPECT_TRUE(arrows->hasTag(tag)) << tag;

    // The marker of the first stop point, a trigger tagged "StopPoint".
    GameObject* marker = run->stopPointInfo.get();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->tag(), "StopPoint");
    EXPECT_EQ(marker->transform().position().x, data.layout.stopPoint.x);
    auto* area = marker->getComponent<BoxCollider2D>();
    ASSERT_NE(area, nullptr);
    EXPECT_TRUE(area->isTrigger());

    // The wall rides with the camera and lets arrows through.
    GameObject* wall = run->Wall.get();
    ASSERT_NE(wall, nullptr);
    std::vector<Collider2D*> boxes;
    wall->getComponentsInChildren<Collider2D>(boxes);
    ASSERT_EQ(boxes.size(), data.layout.wall.size());
    for (Collider2D* box : boxes) EXPECT_TRUE(box->isTrigger());
    // It stops the archer's arrows (once solid) and nothing else: not his body, the soldiers,
    // their missiles or the ground.
    const PhysicsWorld& physics = PhysicsWorld::of(*engine_);
    for (int layer = 0; layer < kLayerCount; ++layer) {
        EXPECT_EQ(physics.layersCollide(data.layout.wallLayer, layer), layer == kArrowLayer) << "layer " << layer;
    }
    EXPECT_EQ(wall->transform().parent(), &engine_->mainCamera()->transform());
    EXPECT_EQ(engine_->mainCamera()->gameObject().getComponent<combat::FollowPlayerInfinity>()->player.get(),
              &archer_->gameObject());
    EXPECT_EQ(run->huntSpace.get(), engine_->find("HuntSpace"));
}

// The shipped run gathers every piece: the archer on the run's bars and touch area, the screens,
// what the self-playing player reads, and a template for each of the thirty kinds.
TEST_F(InfinitySceneTest, TheShippedRunGathersTheArcherTheScreensAndTheBosses) {
    {
        Engine::ConstructionScope scope(*engine_);
        ASSERT_TRUE(content::buildInfinityRun(*engine_));
    }
    frames(1);
    auto* run = infinity::sceneInfinityManager::Instance();
    ASSERT_NE(run, nullptr);
    auto* pool = combat::ObjectPooler::Instance();
    ASSERT_TRUE(pool && pool->ringsBuilt());
    for (std::string_view tag : combat::kInfinityEnemyTags) EXPECT_TRUE(pool->hasTag(tag)) << tag;
    EXPECT_NE(combat::sceneInstance<infinity::InfinityRunArcher>(), nullptr);
    EXPECT_NE(combat::sceneInstance<combat::InfinityArcher>(), nullptr);
    EXPECT_NE(combat::sceneInstance<infinity::InfinityScreens>(), nullptr);
    const auto* seen = combat::sceneInstance<content::RunSeen>();
    ASSERT_NE(seen, nullptr);
    EXPECT_TRUE(seen->bow());
    EXPECT_NE(seen->offerChoice({0}), nullptr) << "the first offer is up";
    ASSERT_NE(run->huntSpace.get(), nullptr);
    auto* arrows = combat::ArrowPooler::Instance();
    ASSERT_NE(arrows, nullptr);
    for (std::string_view tag : {"Arrow", "ArrowUp", "ArrowDown", "EnemyArrow", "Axe", "Javelin"}) {
        EXPECT_TRUE(arrows->hasTag(tag)) << tag;
    }
    const content::InfinityRunLoad load = content::loadInfinityRun();
    ASSERT_TRUE(load.data) << load.error;
    const PhysicsWorld& physics = PhysicsWorld::of(*engine_);
    int stoppedBy = 0;
    for (int layer = 0; layer < kLayerCount; ++layer)
        stoppedBy += physics.layersCollide(load.data->layout.wallLayer, layer);
    EXPECT_EQ(stoppedBy, 1) << "the wall stops the archer's arrows only";
}

// On the real soldier templates: wave 1 comes to its spawn points as infinity enemies of
// its level, and killing them through their combat part counts the wave down and clears it.
TEST_F(InfinitySceneTest, Wave1IsFoughtOnTheRealSoldiers) {
    ASSERT_TRUE(buildRun(standIns()));
    frames(1);
    auto* run = infinity::sceneInfinityManager::Instance();
    engine_->setTimeScale(1.0f);
    archer_->moving = false;
    run->ArrivedAtStopPoint();
    frames(static_cast<int>(run->timeWaitCreateNextEnemy * 4 * 50) + 5);
    std::vector<combat::EnemyCombat*> enemies = liveEnemies();
    ASSERT_EQ(enemies.size(), 4u);
    EXPECT_EQ(run->enemysFighting, 4);
    const auto& points = run->waveTransforms[0][0];
    for (combat::EnemyCombat* enemy : enemies) {
        EXPECT_TRUE(enemy->enemyController->IsInfinityGame);
        ASSERT_NE(enemy->enemyController->enemyStat.get(), nullptr);
        EXPECT_EQ(enemy->enemyController->enemyStat->level, 1);
        const Vec3 at = enemy->enemyController->gameObject().transform().position();
        const bool atAPoint = std::any_of(points.begin(), points.end(), [&](const Vec3& p) {
            return std::abs(p.x - at.x) < 1.5f && std::abs(p.y - at.y) < 2.5f;
        });
        EXPECT_TRUE(atAPoint) << "at (" << at.x << ", " << at.y << ")";
    }
    for (combat::EnemyCombat* enemy : enemies) enemy->TakeDamage(100000, false, false);
    EXPECT_EQ(run->enemysFighting, 0);
    frames(2);
    EXPECT_TRUE(run->IsTimeClearedWave);
    frames(60);
    EXPECT_EQ(run->stopPointstt, 2);
    EXPECT_EQ(screens_->calls.back(), "offer");
}

// The whole run on the real soldier and rider templates (the bosses stand-ins): every wave
// sends its total, each enemy killed as soon as he is out, and the finish comes after wave 20.
TEST_F(InfinitySceneTest, AllTwentyWavesCanBeFoughtToTheFinish) {
    ASSERT_TRUE(buildRun(standIns()));
    frames(1);
    auto* run = infinity::sceneInfinityManager::Instance();
    std::vector<int> sentPerWave;
    for (int wave = 1; wave <= 20; ++wave) {
        SCOPED_TRACE("wave " + std::to_string(wave));
        ASSERT_EQ(run->stopPointstt, wave);
        engine_->setTimeScale(1.0f);
        archer_->moving = false;
        run->ArrivedAtStopPoint();
        int killed = 0;
        for (int frame = 0; frame < 50 * 120 && run->stopPointstt == wave; ++frame) {
            frames(1);
            for (combat::EnemyCombat* enemy : liveEnemies()) {
                enemy->TakeDamage(1000000, false, false);
                ++killed;
            }
            for (const auto& object : engine_->objects()) {
                auto* boss = object->activeInHierarchy() ? object->getComponent<runtest::SentEnemy>() : nullptr;
                if (boss && !boss->IsEnemyDead) {
                    boss->IsEnemyDead = true;
                    run->enemysFighting -= 1;
                    boss->gameObject().setActive(false);
                    ++killed;
                }
            }
        }
        ASSERT_GT(run->stopPointstt, wave) << "the wave was not cleared; counter " << run->enemysFighting;
        sentPerWave.push_back(killed);
    }
    EXPECT_EQ(sentPerWave,
              (std::vector<int>{4, 8, 12, 8, 11, 15, 11, 14, 12, 10, 14, 15, 10, 17, 10, 14, 18, 19, 15, 18}));
    EXPECT_TRUE(run->wasFinishGame);
    EXPECT_EQ(screens_->count("finish"), 1);
    EXPECT_EQ(screens_->count("wheel"), 6);
}

// Wherever the archer walks or stands, the two panels cover all the camera shows: from the
// stop point he left to the one he walks to, with the counter already at the new one.
TEST_F(InfinitySceneTest, TheScenePanelsCoverTheViewAllTheWay) {
    ASSERT_TRUE(buildRun(standIns()));
    frames(1);
    auto* run = infinity::sceneInfinityManager::Instance();
    const content::InfinityRunLoad load = content::loadInfinityRun();
    ASSERT_TRUE(load.data) << load.error;
    const content::RunLayout& l = load.data->layout;
    const float d = load.data->settings.distanceBeetwenStopPoint;
    GameObject* a = engine_->find("BackgroundPanel0");
    GameObject* b = engine_->find("BackgroundPanel1");
    ASSERT_TRUE(a && b);
    for (int count = 1; count <= 20; ++count) {
        run->stopPointstt = count;
        frames(1);
        const float from =
            l.archerX + (count == 1 ? 0.0f : l.stopPoint.x - l.archerX + d * static_cast<float>(count - 2));
        const float to = l.stopPoint.x + d * static_cast<float>(count - 1);
        // The widest screen the setting fills, and more, in the wave's own framing.
        float size = l.cameraSize, aheadX = l.cameraAheadX;
        for (const content::RunLayout::WaveCamera& c : l.waveCameras) {
            if (c.wave == count) {
                size = c.size;
                aheadX = c.aheadX;
            }
        }
        const float halfWidth = size * 2.4f;
        const float left = from + aheadX - halfWidth;
        const float right = to + aheadX + halfWidth;
        float lo = std::min(a->transform().position().x, b->transform().position().x);
        float hi = std::max(a->transform().position().x, b->transform().position().x) + l.panelWidth;
        EXPECT_LE(std::abs(a->transform().position().x - b->transform().position().x), l.panelWidth + 0.01f)
            << "the two panels touch";
        EXPECT_LE(lo, left) << "count " << count;
        EXPECT_GE(hi, right) << "count " << count;
    }
}

TEST_F(InfinitySceneTest, ARunMayStartAtALaterWave) {
    {
        Engine::ConstructionScope scope(*engine_);
        ASSERT_TRUE(content::buildInfinityRun(*engine_, standIns(), 15));
    }
    frames(1);
    auto* run = infinity::sceneInfinityManager::Instance();
    const content::InfinityRunLoad load = content::loadInfinityRun();
    ASSERT_TRUE(load.data) << load.error;
    const float skipped = 14.0f * load.data->settings.distanceBeetwenStopPoint;
    EXPECT_EQ(run->stopPointstt, 15);
    ASSERT_NE(run->stopPointInfo.get(), nullptr);
    EXPECT_FLOAT_EQ(run->stopPointInfo->transform().position().x, load.data->layout.stopPoint.x + skipped);
    EXPECT_FLOAT_EQ(archer_->transform().position().x, load.data->layout.archerX + skipped);
    // Three jumps were made before: the first panel twice, the second once, which jumps next.
    const float left = load.data->layout.panelLeft;
    EXPECT_FLOAT_EQ(engine_->find("BackgroundPanel0")->transform().position().x,
                    left + 2.0f * load.data->layout.offsetX);
    EXPECT_FLOAT_EQ(engine_->find("BackgroundPanel1")->transform().position().x,
                    left + load.data->layout.panelWidth + load.data->layout.offsetX);
    engine_->setTimeScale(1.0f);
    archer_->moving = false;
    run->ArrivedAtStopPoint();
    frames(static_cast<int>(run->timeWaitCreateNextEnemy * 50) + 5);
    EXPECT_EQ(run->enemysFighting, 10) << "wave 15's own";
    ASSERT_EQ(liveEnemies().size(), 1u);
    EXPECT_EQ(liveEnemies()[0]->enemyController->enemyStat->level, 8);
}

TEST_F(InfinitySceneTest, AWavePastTheRunCannotBeStartedAt) {
    {
        Engine::ConstructionScope scope(*engine_);
        EXPECT_FALSE(content::buildInfinityRun(*engine_, standIns(), 21));
    }
    frames(1);
    EXPECT_EQ(errorShown(), "the run has waves 1 to 20, not 21");
}

TEST_F(InfinitySceneTest, ARunWithoutTheBossesIsRefusedNamingTheFirst) {
    content::InfinityRunPieces pieces = standIns();
    pieces.enemyTemplate = {};
    EXPECT_FALSE(buildRun(pieces));
    frames(1);
    EXPECT_EQ(infinity::sceneInfinityManager::Instance(), nullptr);
    EXPECT_EQ(combat::ObjectPooler::Instance(), nullptr);
    EXPECT_EQ(errorShown(), "the enemy pool has no \"VikingBoss\", which sub-wave 5.4 of waves.json sends");
}

TEST_F(InfinitySceneTest, BadRunDataShowsItsErrorInsteadOfAHalfBuiltRun) {
    const auto assets = temp_.path() / "assets";
    std::filesystem::create_directories(assets / "infinity");
    for (const char* file : {content::kInfinityRunFile, content::kInfinityWavesFile}) {
        std::filesystem::copy_file(assetPath(file), assets / file);
    }
    std::ofstream(assets / content::kInfinityLayoutFile) << "{\"groundTop\": ";
    {
        Engine::ConstructionScope scope(*engine_);
        EXPECT_FALSE(content::buildInfinityRun(*engine_, assets, standIns()));
    }
    frames(1);
    EXPECT_EQ(infinity::sceneInfinityManager::Instance(), nullptr);
    EXPECT_EQ(errorShown(), "layout.json: not valid JSON (line 1, column 15)");
}

// The menu's infinity entry loads the run by its name, wherever the game was started.
TEST_F(InfinitySceneTest, TheRunIsABuildSceneOfItsOwnName) {
    content::registerCampaignBuildScenes(*engine_);
    EXPECT_TRUE(engine_->scenes().has("infinity"));
    EXPECT_TRUE(engine_->scenes().has(content::kInfinitySceneIndex));
    EXPECT_TRUE(engine_->scenes().has(0)) << "the menu it leaves to";
}

TEST(PoolProblemTest, ThePoolMustHoldEveryKindAndEnoughOfEachForAWave) {
    const content::InfinityRunLoad load = content::loadInfinityRun();
    ASSERT_TRUE(load.data) << load.error;
    auto poolOf = [](int size) {
        std::vector<combat::Pool> pools;
        for (std::string_view tag : combat::kInfinityEnemyTags)
            pools.push_back({std::string(tag), runtest::sentEnemyTemplate(std::string(tag)), size});
        return pools;
    };
    EXPECT_EQ(content::poolProblem(load.data->script, poolOf(8)), "");
    // Wave 11 sends eight axe throwers on the sky, all of whom may be out at once.
    EXPECT_EQ(content::poolProblem(load.data->script, poolOf(7)),
              "the enemy pool holds 7 \"AxeEnemyOnSky\", but wave 11 sends more");
    std::vector<combat::Pool> withoutTemplate = poolOf(8);
    withoutTemplate[20].prefab = {};
    EXPECT_EQ(content::poolProblem(load.data->script, withoutTemplate),
              "the enemy pool has no \"HorseBowEnemy\", which sub-wave 6.1 of waves.json sends");
}

// --- the layout ----------------------------------------------------------------

enum class Stand { Ground, Ledge, PatrolLR, PatrolTB };

Stand standOf(std::string_view tag) {
    if (tag.ends_with("LR")) return Stand::PatrolLR;
    if (tag.ends_with("TB") || tag.ends_with("BT")) return Stand::PatrolTB;
    if ((tag.ends_with("OnSky") || tag.ends_with("OnKy")) && !tag.starts_with("Sword") && !tag.starts_with("Spear")) {
        return Stand::Ledge;
    }
    return Stand::Ground;
}

constexpr float kFigureHeight = 2.0f;     // feet to the top of the head
constexpr float kHeadHeight = 1.7f;       // feet to the middle of the head
constexpr float kHalfWidth = 0.7f;        // half a ledge, wider than a soldier
constexpr float kGodFatherHeight = 4.3f;  // the wave-20 GodFather, feet to the top of his hat
constexpr float kGodFatherBody = 2.5f;    // and to the middle of his body

// At each stop point the whole of every enemy of every sub-wave - his figure, and the far end
// of his carrier's patrol - lies inside the 16:9 field the camera shows once the archer
// stands there, ahead of him, and an arrow from his bow reaches the enemy's head at each end
// of the patrol. (The infinity archer draws his bow as the campaign archer's build has it, with
// his own launch force and drag rules.)
TEST(InfinityLayoutTest, EveryEnemyFightsOnTheScreenWithinReachOfTheArchersBow) {
    const content::InfinityRunLoad load = content::loadInfinityRun();
    ASSERT_TRUE(load.data) << load.error;
    const content::InfinityRunData& run = *load.data;
    const content::RunLayout& l = run.layout;
    const auto archer = content::loadCampaignArcherTuning();
    ASSERT_TRUE(archer.value) << archer.error;
    const auto bow = content::loadInfinityArcherTuning();
    ASSERT_TRUE(bow.value) << bow.error;
    const auto soldiers = content::loadSoldierTuning(assetPath("enemies").string(), assetPath("combat").string());
    ASSERT_TRUE(soldiers.value) << soldiers.error;
    const content::BattlefieldTuning& field = soldiers.value->field;
    content::LaunchRules rules;
    rules.power = bow.value->forceShoot;
    rules.gravity = -PhysicsSettings{}.gravity.y;
    rules.minDrag = bow.value->aim.minShotDrag;
    rules.maxDrag = bow.value->aim.maxShotDrag;
    rules.minAimX = bow.value->aim.minAimX;
    const auto world = run.worldSpawnPoints();
    for (std::size_t w = 0; w < run.script.waves.size(); ++w) {
        // The wave's own framing, where the layout gives one.
        float size = l.cameraSize, aheadX = l.cameraAheadX, cameraY = l.cameraY;
        for (const content::RunLayout::WaveCamera& c : l.waveCameras) {
            if (c.wave == static_cast<int>(w) + 1) {
                size = c.size;
                aheadX = c.aheadX;
                cameraY = c.y;
            }
        }
        const float halfWidth = size * 16.0f / 9.0f;
        const float archerX = l.stopPoint.x + run.settings.distanceBeetwenStopPoint * static_cast<float>(w) -
                              l.stopPointSize.x * 0.5f - archer.value->bodyWidth * 0.5f;
        const float centreX = archerX + aheadX;
        const Rect seen =
            Rect::fromCorners({centreX - halfWidth, cameraY - size}, {centreX + halfWidth, cameraY + size});
        const Vec2 bow{archerX, l.groundTop + 1.3f};
        const auto& subs = run.script.waves[w].subWaves;
        for (std::size_t k = 0; k < subs.size(); ++k) {
            for (const infinity::InfinitySpawn& spawn : subs[k].spawns) {
                SCOPED_TRACE("sub-wave " + std::to_string(w + 1) + "." + std::to_string(k + 1) + " point " +
                             std::to_string(spawn.enemy.point) + " " + std::string(spawn.enemy.tag));
                const Vec3 p = world[w][k][static_cast<std::size_t>(spawn.enemy.point)];
                if (spawn.enemy.tag == "GodFatherWave20") {
                    // He drops in from the upper right, falling left and down at 45 degrees to the
                    // ground, and fights from four places: where he landed, 20 units nearer the
                    // archer, and over the two platforms (12.2 up; 9 nearer and 8.14 up).
                    EXPECT_GT(p.y, l.groundTop + 4.0f) << "he comes from high up";
                    const Vec2 landing{p.x - (p.y - l.groundTop), l.groundTop};
                    for (const Vec2 place : {landing, landing + Vec2{-20.0f, 0.0f}, landing + Vec2{0.0f, 12.2f},
                                             landing + Vec2{-9.0f, 8.14f}}) {
                        SCOPED_TRACE("his place (" + std::to_string(place.x) + ", " + std::to_string(place.y) + ")");
                        EXPECT_GT(place.x, archerX + 3.0f) << "ahead of the archer";
                        EXPECT_TRUE(seen.x <= place.x - 1.0f && seen.right() >= place.x + 1.0f && seen.y <= place.y &&
                                    seen.top() >= place.y + kGodFatherHeight)
                            << "the field at the stop is x " << seen.x << " to " << seen.right() << ", y " << seen.y
                            << " to " << seen.top();
                        EXPECT_TRUE(content::dragToHit(bow, place + Vec2{0.0f, kGodFatherBody}, rules.maxDrag, rules))
                            << "out of the bow's reach";
                    }
                    continue;
                }
                const Stand stand = standOf(spawn.enemy.tag);
                if (stand == Stand::Ground) {
                    EXPECT_FLOAT_EQ(p.y, l.groundTop) << "he stands on the ground";
                }
                const float right = p.x + (stand == Stand::PatrolLR ? field.patrolLR.rangeMoveSet : 0.0f);
                const float top = p.y + kFigureHeight + (stand == Stand::PatrolTB ? field.patrolTB.rangeMoveSet : 0.0f);
                const Rect whole = Rect::fromCorners({p.x - kHalfWidth, p.y - 0.4f}, {right + kHalfWidth, top});
                EXPECT_TRUE(seen.x <= whole.x && seen.right() >= whole.right() && seen.y <= whole.y &&
                            seen.top() >= whole.top())
                    << "at (" << p.x << ", " << p.y << "), the field at the stop is x " << seen.x << " to "
                    << seen.right();
                EXPECT_GT(p.x, archerX + 3.0f) << "ahead of the archer";
                for (const Vec2 head : {Vec2{p.x, p.y + kHeadHeight}, Vec2{right, top - kFigureHeight + kHeadHeight}}) {
                    EXPECT_TRUE(content::dragToHit(bow, head, rules.maxDrag, rules))
                        << "his head at (" << head.x << ", " << head.y << ") is out of the bow's reach";
                }
            }
        }
    }
}

}  // namespace
