#pragma once
// A battlefield for the boss tests: the combat test field with gravity and a ground to stand
// on, the shipped boss tuning (a test may adjust it before the first spawn), an enemy pool
// holding the real Viking and masked-boss templates, an arrow pool with the real enemy arrow
// and the infinity archer's arrow, and stand-ins for the run's other pieces: an archer who is
// both the one enemies hit (combat::InfinityArcher) and the one the run holds
// (infinity::InfinityRunArcher), and the run's screens and controller, which record what the
// bosses asked of them.

#include "combat/combat_world.h"

#include "bosses/run_archer_stand_in.h"
#include "combat/arrow_pooler.h"
#include "combat/if_player_arrow.h"
#include "combat/object_pooler.h"
#include "combat/pool_tags.h"
#include "content/bosses/boss_stand_ins.h"
#include "content/bosses/viking_and_mask_pool.h"
#include "content/bosses/viking_and_mask_tuning.h"
#include "content/enemies/enemy_missiles.h"
#include "content/enemies/soldier_collisions.h"
#include "infinity/run_links.h"
#include "platform/anim/figure_library.h"
#include "platform/anim/skeleton_animation.h"
#include "shell/stat.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bosstest {

using namespace combattest;
using namespace platform;

inline std::string sourcePath(std::string_view relative) {
    std::string path = BOWFALL_SOURCE_DIR;
    path += '/';
    path.append(relative);
    return path;
}

inline constexpr float kGroundTop = 0.0f;
inline constexpr int kArrowLayer = 20;

// The archer as every piece of the run sees him.
class BossArcher : public RunArcherStandIn {
public:
    std::vector<bool> introCalls;  // every setIsIntro, in order
    float critDamage() const override { return 40.0f; }
    void setIsIntro(bool held) override {
        intro = held;
        introCalls.push_back(held);
    }
};

// The run's screens and controller, keeping a log of the entrance and boss-bar calls.
class RunRecorder : public Component, public content::ScreensStandIn, public content::RunStandIn {
public:
    RunRecorder() : Component(Tick::None) {}
    std::vector<std::string> calls;
    std::vector<float> shakeIntervals;
    std::string name = "run";
    void awake() override {
        claimSceneInstance<infinity::InfinityScreens>(*this);
        claimSceneInstance<infinity::InfinityRun>(*this);
        claimSceneInstance<InfinityWaves>(*this);
    }
    void onDestroy() override {
        releaseSceneInstance<infinity::InfinityScreens>(*this);
        releaseSceneInstance<infinity::InfinityRun>(*this);
        releaseSceneInstance<InfinityWaves>(*this);
    }
    int count(std::string_view call) const {
        int n = 0;
        for (const std::string& c : calls) n += c == call;
        return n;
    }

    void ActivateIntroUI(float every) override {
        calls.push_back("ActivateIntroUI");
        shakeIntervals.push_back(every);
    }
    void DeactivateIntroUI() override { calls.push_back("DeactivateIntroUI"); }

    int stopPointstt() const override { return 1; }
    int maxWave() const override { return 20; }
    const std::string& nameDungeon() const override { return name; }
    void StartIntro(float every) override {
        calls.push_back("StartIntro");
        shakeIntervals.push_back(every);
    }
    void EndIntro() override { calls.push_back("EndIntro"); }
};

// A spawned boss and the parts the tests read.
template <class Controller>
struct Boss {
    GameObject* root = nullptr;
    Controller* controller = nullptr;
    EnemyStat* stat = nullptr;
    EnemyCombat* combat = nullptr;
    SkeletonAnimation* figure = nullptr;
};

class BossWorld : public CombatWorld {
protected:
    void SetUp() override {
        AppRegistry::get().reset();
        storage_ = std::make_unique<Storage>(temp_.path() / "files");
        storage_->setDurable(false);
        AppRegistry::get().setService<Storage>(storage_.get());
        AppRegistry::get().setService<Clock>(&clock_);
        EngineSettings settings;
        settings.seed = kSeed;
        engine_ = std::make_unique<Engine>(settings);
        physics_ = &engine_->addSystem<PhysicsWorld>(*engine_, PhysicsSettings{});
        engine().addSystem<FigureLibrary>(sourcePath("assets/figures"));
        auto loaded = content::loadVikingAndMaskTuning(sourcePath("assets/enemies"), sourcePath("assets/combat"));
        ASSERT_TRUE(loaded.value.has_value()) << loaded.error;
        tuning = *loaded.value;
        content::setSoldierCollisions(physics(), tuning.shared.field);
        content::setVikingShieldCollisions(physics(), tuning);

        GameObject& ground = engine().createObject("Ground");
        ground.setTag(std::string(scene_tags::Ground));
        ground.setLayer(tuning.shared.field.ground);
        ground.transform().setPosition({0.0f, kGroundTop - 1.0f, 0.0f});
        ground.addComponent<BoxCollider2D>(Vec2{200.0f, 2.0f});
        run = &engine().createObject("sceneInfinityManager").addComponent<RunRecorder>();
    }

    // The pools with the real boss templates and arrows, built now from the tuning as it is.
    ObjectPooler& enemyPool() {
        if (enemyPool_) return *enemyPool_;
        const auto built = std::make_shared<const content::VikingAndMaskTuning>(tuning);
        GameObject& arrows = engine().createObject("ArrowPooler");
        arrowPool = &arrows.addComponent<ArrowPooler>();
        arrowPool->pools.push_back({"EnemyArrow",
                                    content::enemyMissileTemplate("EnemyArrow", tuning.shared.projectiles, tuning.shared.field), 4});
        GameObject& node = engine().createObject("ObjectPooler");
        enemyPool_ = &node.addComponent<ObjectPooler>();
        content::addVikingAndMaskTemplates(*enemyPool_, built, 1);
        arrowPool->buildRings();
        enemyPool_->buildRings();
        return *enemyPool_;
    }

    // The archer with his feet at `at` and his zones on the battlefield's archer layers.
    BossArcher& archerAt(Vec2 at) {
        const content::BattlefieldTuning& f = tuning.shared.field;
        GameObject& o = engine().createObject("InfinityArcher");
        o.setTag(std::string(scene_tags::Player));
        o.setLayer(f.archerMain);
        o.transform().setPosition({at.x, at.y, 0});
        o.addComponent<Rigidbody2D>(BodyType::Kinematic);
        auto zone = [&](const char* name, int l, Vec2 centre, Vec2 size) {
            GameObject& z = engine().createObject(name, &o.transform());
            z.setLayer(l);
            z.transform().setLocalPosition({centre.x, centre.y, 0});
            z.addComponent<BoxCollider2D>(size).setTrigger(true);
        };
        zone("Head", f.archerHead, {0.0f, 1.72f}, {0.42f, 0.42f});
        zone("Body", f.archerBody, {0.0f, 1.16f}, {0.46f, 0.7f});
        zone("Legs", f.archerLegs, {0.0f, 0.41f}, {0.44f, 0.82f});
        return o.addComponent<BossArcher>();
    }

    // The infinity archer's arrow, pointing right, its tip at `tip`, still: the probe looks
    // at once. `shieldLayer` false leaves the shield out of what it looks for.
    IfPlayerArrow& playerArrow(Vec2 tip, bool seesShields = true) {
        const content::BattlefieldTuning& f = tuning.shared.field;
        GameObject& o = engine().createObject("Arrow");
        o.setTag(std::string(scene_tags::Arrow));
        o.setLayer(kArrowLayer);
        o.transform().setPosition({tip.x, tip.y, 0});
        o.addComponent<Rigidbody2D>().setGravityScale(0.0f);
        o.addComponent<BoxCollider2D>(Vec2{0.3f, 0.05f}, Vec2{-0.15f, 0.0f});
        GameObject& eye = engine().createObject("eye", &o.transform());
        auto& arrow = o.addComponent<IfPlayerArrow>();
        arrow.eye = &eye;
        arrow.vision = tuning.shared.projectiles.playerArrow.vision;
        arrow.HeadEnemy = bit(f.enemyHead);
        arrow.BodyEnemy = bit(f.enemyBody);
        arrow.LegsEnemy = bit(f.enemyLegs);
        if (seesShields) arrow.shieldEnemy = bit(content::vikingShieldLayer(tuning));
        return arrow;
    }

    template <class Controller>
    Boss<Controller> spawnBoss(std::string_view tag, Vec2 at, float forceAttack, int level = 19) {
        Boss<Controller> b;
        b.root = enemyPool().SpawnFromPool(tag, {at.x, at.y, 0}, {}, true, false, level, forceAttack);
        EXPECT_NE(b.root, nullptr) << tag;
        if (!b.root) return b;
        b.controller = b.root->template getComponent<Controller>();
        b.stat = b.root->template getComponent<EnemyStat>();
        b.combat = b.root->template getComponent<EnemyCombat>();
        b.figure = b.root->template getComponentInChildren<SkeletonAnimation>();
        return b;
    }

    // Frames until a condition holds (at most `limit`); returns the frames run.
    template <class F>
    int runUntil(F&& done, int limit = 2000) {
        int n = 0;
        while (!done() && n < limit) {
            frame();
            ++n;
        }
        return n;
    }

    content::VikingAndMaskTuning tuning;
    RunRecorder* run = nullptr;
    ArrowPooler* arrowPool = nullptr;

private:
    ObjectPooler* enemyPool_ = nullptr;
};

}  // namespace bosstest
