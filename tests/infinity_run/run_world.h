#pragma once
// A run for the run controller's tests: a clean registry, an engine stepped at a fixed frame,
// stand-ins for the archer and the screens (the real ones are pieces of their own), and an
// enemy pool of plain enemies that remember how they were sent. The archer walks nowhere:
// arrive() is his trigger touching the stop point.

#include "combat/enemy_controller.h"
#include "combat/level_links.h"
#include "combat/object_pooler.h"
#include "combat/pool_tags.h"
#include "combat/scene_instance.h"
#include "enemies/bosses/godfather20_stat.h"
#include "enemies/bosses/godfather_enemy_stat.h"
#include "enemies/bosses/secret_mask_boss_stat.h"
#include "enemies/bosses/viking_boss_stat.h"
#include "infinity/run/scene_infinity_manager.h"
#include "infinity/run_links.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/physics_world.h"
#include "shell/stat.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace runtest {

using namespace platform;

inline constexpr double kFrame = 0.02;
inline constexpr float kInterval = 0.5f;  // seconds between two spawns of a sub-wave

class StandInArcher : public Component, public infinity::InfinityRunArcher {
public:
    StandInArcher() : Component(Tick::None) {}
    bool moving = false, dead = false, reborn = false, intro = false, kinematic = false, bouncy = false;
    int exp = 0, lives = 0, levelNumber = 0, levelUps = 0, barRedraws = 0;
    std::vector<int> expAtLevelUp;

    void awake() override { combat::claimSceneInstance<infinity::InfinityRunArcher>(*this); }
    void onDestroy() override { combat::releaseSceneInstance<infinity::InfinityRunArcher>(*this); }
    bool IsMoving() const override { return moving; }
    void setIsMoving(bool m) override { moving = m; }
    bool IsDie() const override { return dead; }
    bool IsReborn() const override { return reborn; }
    bool IsIntro() const override { return intro; }
    void setIsIntro(bool i) override { intro = i; }
    void setBodyKinematic(bool k) override { kinematic = k; }
    int Exp() const override { return exp; }
    void setExp(int e) override { exp = e; }
    int numberOfLife() const override { return lives; }
    void setNumberOfLife(int l) override { lives = l; }
    int level() const override { return levelNumber; }
    void LevelUp() override {
        expAtLevelUp.push_back(exp);
        ++levelNumber;
        ++levelUps;
        exp = 0;
    }
    void UpdateUI() override { ++barRedraws; }
    bool IsGotBouncyArrow() const override { return bouncy; }
    void AcceptAbility(int) override {}
    void AcceptSkillSpin(int) override {}
    void AcceptCurrencySpin(std::string_view, std::string_view) override {}
};

// Records what was opened and closed; like the real screens, the offer, the wheel and the
// finish stop the game time.
class StandInScreens : public Component, public infinity::InfinityScreens {
public:
    StandInScreens() : Component(Tick::None) {}
    std::vector<std::string> calls;
    std::map<infinity::BossPanel, bool> panelShown;
    std::map<infinity::BossPanel, shell::Stat*> bars;

    void awake() override { combat::claimSceneInstance<infinity::InfinityScreens>(*this); }
    void onDestroy() override { combat::releaseSceneInstance<infinity::InfinityScreens>(*this); }
    int count(const std::string& call) const {
        int n = 0;
        for (const std::string& c : calls) n += c == call;
        return n;
    }
    void ActivateGetSkillsUI(bool firstTime) override {
        calls.push_back(firstTime ? "offer(first)" : "offer");
        engine().setTimeScale(0.0f);
    }
    void DeactivateGetSkillsUI() override { calls.push_back("offer closed"); }
    void UpdateNotifPickedSkill(std::string_view) override {}
    void ActivateSpinUI() override {
        calls.push_back("wheel");
        engine().setTimeScale(0.0f);
    }
    void DeactivateSpinUI() override { calls.push_back("wheel closed"); }
    void ActivateRebornUI() override { calls.push_back("reborn"); }
    void DeactivateRebornUI() override { calls.push_back("reborn closed"); }
    void ActivateLoseGameUI() override { calls.push_back("lose"); }
    void ActivateFinishGameUI() override {
        calls.push_back("finish");
        engine().setTimeScale(0.0f);
    }
    void ActivateShowLowHP() override {}
    void ActivateIntroUI(float t) override { calls.push_back("intro " + std::to_string(t)); }
    void DeactivateIntroUI() override { calls.push_back("intro closed"); }
    void ActivateStatsBoss(infinity::BossPanel panel) override { panelShown[panel] = true; }
    void DeactivateStatsBoss(infinity::BossPanel panel) override { panelShown[panel] = false; }
    shell::Stat* bossStat(infinity::BossPanel panel) override { return bars[panel]; }
    void UpdateStatUI(float, float, float, int) override {}
};

// A pooled enemy that remembers its sending.
class SentEnemy : public combat::EnemyController {
public:
    std::string tag;
    int sentLevel = 0;
    float sentForce = 0.0f;
    int sendings = 0;
    void SetUp(int level, float forceAttack) override {
        EnemyController::SetUp(level, forceAttack);
        sentLevel = level;
        sentForce = forceAttack;
        ++sendings;
    }
};

inline Template sentEnemyTemplate(std::string tag) {
    return [tag](GameObject& o) {
        o.setName(tag);
        o.addComponent<SentEnemy>().tag = tag;
        // The bosses' own stat parts, which show their health on their panels.
        if (tag == "VikingBoss") o.addComponent<enemies::VikingBossStat>();
        if (tag == "SecretMaskBoss") o.addComponent<enemies::SecretBossStat>();
        if (tag == "GodFatherWave15") o.addComponent<enemies::GodFatherEnemyStat>();
        if (tag == "GodFatherWave20") o.addComponent<enemies::GodFather20Stat>();
    };
}

class RunWorld : public ::testing::Test {
protected:
    void SetUp() override {
        AppRegistry::get().reset();
        engine_ = std::make_unique<Engine>(EngineSettings{});
        engine_->addSystem<PhysicsWorld>(*engine_, PhysicsSettings{});
    }
    void TearDown() override {
        engine_.reset();
        AppRegistry::get().reset();
    }

    Engine& engine() { return *engine_; }
    void frames(int count = 1) { engine_->runFrames(count, kFrame); }
    // Frames enough for `seconds` of game time, and one more.
    void seconds(double s) { frames(static_cast<int>(s / kFrame + 0.5) + 1); }

    // The run with its pool of plain enemies (`poolSize` of every infinity tag), the two
    // stand-ins and `script` (its spawn points all at x = 10 + index, a wave's points 100 apart).
    infinity::sceneInfinityManager& buildRun(infinity::InfinityWaveScript script, int poolSize = 10) {
        {
            Engine::ConstructionScope scope(*engine_);
            auto& pool = engine_->createObject("ObjectPooler").addComponent<combat::ObjectPooler>();
            for (std::string_view tag : combat::kInfinityEnemyTags) {
                pool.pools.push_back({std::string(tag), sentEnemyTemplate(std::string(tag)), poolSize});
            }
            archer_ = &engine_->createObject("Archer").addComponent<StandInArcher>();
            screens_ = &engine_->createObject("InfinityUI").addComponent<StandInScreens>();
            for (auto panel : {infinity::BossPanel::Viking, infinity::BossPanel::SecretMask,
                               infinity::BossPanel::GodFather15, infinity::BossPanel::GodFather20}) {
                screens_->bars[panel] = &engine_->createObject("bossBar").addComponent<shell::Stat>();
            }
            auto& object = engine_->createObject("sceneInfinityManager");
            run_ = &object.addComponent<infinity::sceneInfinityManager>();
            run_->stopPoint = [](GameObject& o) {
                o.setName("StopPoint");
                o.setTag("StopPoint");
                o.addComponent<BoxCollider2D>(Vec2{0.6f, 4.0f}).setTrigger(true);
            };
            run_->stopPointTransform = {5.0f, 0.0f, 0.0f};
            run_->distanceBeetwenStopPoint = 30.0f;
            run_->timeWaitCreateNextEnemy = kInterval;
            for (std::size_t w = 0; w < script.waves.size(); ++w) {
                auto& arrays = run_->waveTransforms.emplace_back();
                for (const infinity::SubWave& sub : script.waves[w].subWaves) {
                    auto& points = arrays.emplace_back();
                    for (int i = 0; i < 10; ++i)
                        points.push_back({100.0f * static_cast<float>(w) + 10.0f + static_cast<float>(i), 0.0f, 0.0f});
                    (void)sub;
                }
            }
            run_->waves = std::move(script);
        }
        frames(1);
        return *run_;
    }

    // The archer's trigger touches the stop point.
    void arrive() {
        archer_->moving = false;
        archer_->kinematic = true;
        run_->ArrivedAtStopPoint();
    }
    // The player is done with the offer or the wheel.
    void choose() { engine_->setTimeScale(1.0f); }

    // The enemies out on the field, alive or dying, in the order they were sent.
    std::vector<SentEnemy*> sent() const {
        std::vector<SentEnemy*> out;
        for (const auto& object : engine_->objects()) {
            if (object->isBeingDestroyed() || !object->activeInHierarchy()) continue;
            if (auto* e = object->getComponent<SentEnemy>(); e && e->sendings > 0) out.push_back(e);
        }
        return out;
    }
    std::vector<SentEnemy*> alive() const {
        std::vector<SentEnemy*> out;
        for (SentEnemy* e : sent()) {
            if (!e->IsEnemyDead) out.push_back(e);
        }
        return out;
    }
    // A death as every infinity enemy dies: the counter lowered at once; the body stays on the
    // field (active) for its death sequence until `removeBody`.
    void kill(SentEnemy& enemy, bool removeBody = true) {
        enemy.IsEnemyDead = true;
        if (auto* waves = combat::sceneInstance<combat::InfinityWaves>())
            waves->setEnemysFighting(waves->enemysFighting() - 1);
        if (removeBody) enemy.gameObject().setActive(false);
    }
    void killAll(bool removeBodies = true) {
        for (SentEnemy* e : alive()) kill(*e, removeBodies);
    }
    int markers() const {
        int n = 0;
        for (const auto& object : engine_->objects()) {
            if (!object->isBeingDestroyed() && object->tag() == "StopPoint") ++n;
        }
        return n;
    }

    std::unique_ptr<Engine> engine_;
    infinity::sceneInfinityManager* run_ = nullptr;
    StandInArcher* archer_ = nullptr;
    StandInScreens* screens_ = nullptr;
};

// A script of plain sub-waves: counts[w][k] enemies of "SwordEnemy" in sub-wave k of wave w.
inline infinity::InfinityWaveScript plainScript(const std::vector<std::vector<int>>& counts) {
    infinity::InfinityWaveScript script;
    for (const auto& wave : counts) {
        infinity::InfinityWave& w = script.waves.emplace_back();
        for (int n : wave) {
            infinity::SubWave& sub = w.subWaves.emplace_back();
            for (int i = 0; i < n; ++i) sub.spawns.push_back({{"SwordEnemy", 1.0f, i}, 1, false});
        }
    }
    return script;
}

}  // namespace runtest
