#pragma once
// A battlefield for the combat tests: a clean registry, a temporary data folder for the save
// files that kills and coins write, an engine with a gravity-free physics world stepped at a
// fixed frame, stand-in archers and level controllers of both modes, and enemy builders.

#include "combat/archer.h"
#include "combat/coin_controller.h"
#include "combat/effect_damage.h"
#include "combat/enemy_combat.h"
#include "combat/enemy_controller.h"
#include "combat/enemy_stat.h"
#include "combat/level_links.h"
#include "combat/particles.h"
#include "combat/pop_up_damage.h"
#include "combat/scene_instance.h"
#include "combat/scene_tags.h"
#include "economy/currency.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/text_mesh.h"
#include "platform/storage/fake_clock.h"
#include "platform/storage/storage.h"
#include "shell/game_manager.h"
#include "storage/temp_folder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace combattest {

using namespace platform;
using namespace combat;

// Tests convert times to frame counts with this: 0.5 s is 25 frames and 2 s is 100, so changing it
// breaks the exact counts they expect.
inline constexpr double kFrame = 0.02;  // one fixed step per frame
// A fixed seed makes the engine's random draws repeat from run to run.
inline constexpr std::uint64_t kSeed = 7;

// Collision layers of the test field.
namespace layer {
// Every layer number here is distinct and below 32, so each one fits its own bit in a 32-bit mask.
inline constexpr int EnemyHead = 8, EnemyBody = 9, EnemyLegs = 10, EnemyMain = 11;
inline constexpr int ArcherHead = 12, ArcherBody = 13, ArcherLegs = 14;
inline constexpr int Horse = 15, Shield = 16, Helm = 17, Ground = 18, Arrow = 20;
}  // namespace layer
// Turns a layer into its mask, for example bit(8) is 256. The layer must be 0 to 31, since a wider
// shift is undefined.
inline constexpr std::uint32_t bit(int l) { return 1u << l; }

// One recorded call of TakeDamage with the zone that was set at that moment. The defaulted
// comparison lets a test check a whole hit in a single expectation.
struct Hit {
    int damage;
    bool IsHeadShot;
    bool IsCriticalHit;
    std::string zone;
    bool operator==(const Hit&) const = default;
};

// What both stand-in archers share: a position, life, the bow and the hits they took.
struct ArcherState {
    Vec3 position;
    bool dead = false;
    ArrowSkills skills;
    float damage = 10.0f;
    // The zone arrives through its own call ahead of the damage, and it stays until the next one
    // replaces it.
    std::string attackPoint;
    std::vector<Hit> hits;
};

// Stands in for the campaign archer. It moves only when a test moves its transform and dies only
// when a test sets s.dead.
class TestCampaignArcher : public Component, public CampaignArcher {
public:
    TestCampaignArcher() : Component(Tick::None) {}
    ArcherState s;
    // Claiming in awake makes this the archer that combat code finds; the release in onDestroy
    // must match it, or the instance would point at a destroyed component.
    void awake() override { claimSceneInstance<CampaignArcher>(*this); }
    void onDestroy() override { releaseSceneInstance<CampaignArcher>(*this); }
    Vec3 archerPosition() const override { return transform().position(); }
    bool IsDie() const override { return s.dead; }
    void setAttackPoint(std::string_view zone) override { s.attackPoint = zone; }
    // Records the hit and takes no life away, so any number of hits leaves the archer standing.
    void TakeDamage(int damage, bool head, bool crit) override { s.hits.push_back({damage, head, crit, s.attackPoint}); }
    ArrowSkills arrowSkills() const override { return s.skills; }
    float attackDamage() const override { return s.damage; }
};

// The endless-mode counterpart, which also supplies the head-shot and critical figures that this
// interface asks for.
class TestInfinityArcher : public Component, public InfinityArcher {
public:
    TestInfinityArcher() : Component(Tick::None) {}
    ArcherState s;
    // These differ from each other and from the base damage of 10, so a result shows which figure
    // went into it.
    float headShot = 50.0f, chance = 30.0f, crit = 40.0f;
    int regens = 0;
    void awake() override { claimSceneInstance<InfinityArcher>(*this); }
    void onDestroy() override { releaseSceneInstance<InfinityArcher>(*this); }
    Vec3 archerPosition() const override { return transform().position(); }
    bool IsDie() const override { return s.dead; }
    void setAttackPoint(std::string_view zone) override { s.attackPoint = zone; }
    void TakeDamage(int damage, bool head, bool c) override { s.hits.push_back({damage, head, c, s.attackPoint}); }
    ArrowSkills arrowSkills() const override { return s.skills; }
    float attackDamage() const override { return s.damage; }
    float headShotDamage() const override { return headShot; }
    float critChance() const override { return chance; }
    float critDamage() const override { return crit; }
    void RegenHP() override { ++regens; }
};

// Holds the number of enemies still fighting. Combat code reads it and writes the new number back,
// so a kill counted twice shows up as a count that is one too low.
class TestCampaignLevel : public Component, public CampaignWaves {
public:
    TestCampaignLevel() : Component(Tick::None) {}
    int fighting = 0;
    int coinHeadShot = 0;
    void awake() override { claimSceneInstance<CampaignWaves>(*this); }
    void onDestroy() override { releaseSceneInstance<CampaignWaves>(*this); }
    int enemyFighting() const override { return fighting; }
    void setEnemyFighting(int count) override { fighting = count; }
    // Adds up over calls, so a test sees the total of all head-shot coins and not just the latest.
    void UpdateCoinHeadShot(int coin) override { coinHeadShot += coin; }
};

class TestInfinityRun : public Component, public InfinityWaves {
public:
    TestInfinityRun() : Component(Tick::None) {}
    int fighting = 0;
    // Nothing in this class changes the flag; a test sets it to put the run between waves.
    bool cleared = false;
    void awake() override { claimSceneInstance<InfinityWaves>(*this); }
    void onDestroy() override { releaseSceneInstance<InfinityWaves>(*this); }
    int enemysFighting() const override { return fighting; }
    void setEnemysFighting(int count) override { fighting = count; }
    bool IsWaveCleared() const override { return cleared; }
};

// The plainest enemy kind: the shared bases with a melee swing that only counts.
class TestEnemyController : public EnemyController {};
class TestEnemyStat : public EnemyStat {};
class TestEnemyCombat : public EnemyCombat {
public:
    // Each hit taken by this enemy, in order of arrival, including hits the base class may then
    // ignore.
    std::vector<Hit> hits;
    int attacks = 0;
    void Attack() override { ++attacks; }
    void TakeDamage(int damage, bool head, bool crit) override {
        // Recorded before the base class runs, so the entry holds the zone as it was when the hit
        // came in, whatever the base does to it afterwards. Without a controller the zone is left
        // empty.
        hits.push_back({damage, head, crit, enemyController ? enemyController->attackPoint : ""});
        EnemyCombat::TakeDamage(damage, head, crit);
    }
};

// A marker template component so tests can count clones of a template.
class Marker : public Component {
public:
    explicit Marker(std::string kind) : Component(Tick::None), kind(std::move(kind)) {}
    std::string kind;
};

// The returned template keeps its own copy of the name, so it can be stored on a component and run
// long after the caller's string is gone. Both the object and its Marker carry the name.
inline Template markerTemplate(const std::string& kind) {
    return [kind](GameObject& o) {
        o.setName(kind);
        o.addComponent<Marker>(kind);
    };
}

// Shortcuts to one enemy's parts. The engine owns all of them, so the pointers are good only until
// the object is destroyed, and copying this struct does not copy the enemy.
struct Enemy {
    GameObject* object = nullptr;
    TestEnemyController* controller = nullptr;
    TestEnemyStat* stat = nullptr;
    TestEnemyCombat* combat = nullptr;
    EffectDamage* effects = nullptr;
    Collider2D* head = nullptr;
    Collider2D* body = nullptr;
    Collider2D* legs = nullptr;
};

class CombatWorld : public ::testing::Test {
protected:
    void SetUp() override {
        // Clears whatever an earlier test registered, so no service pointer from it survives into
        // this one.
        AppRegistry::get().reset();
        storage_ = std::make_unique<Storage>(temp_.path() / "files");
        storage_->setDurable(false);
        // The registry is given plain pointers, so the fixture has to keep the storage and clock
        // alive for as long as they are registered.
        AppRegistry::get().setService<Storage>(storage_.get());
        AppRegistry::get().setService<Clock>(&clock_);
        EngineSettings settings;
        settings.seed = kSeed;
        engine_ = std::make_unique<Engine>(settings);
        PhysicsSettings physicsSettings;
        // Without gravity, bodies move only as code pushes them, which keeps positions and
        // velocities easy to predict.
        physicsSettings.gravity = {0.0f, 0.0f};
        // The engine owns the physics world; this pointer must not be used once TearDown has reset
        // the engine.
        physics_ = &engine_->addSystem<PhysicsWorld>(*engine_, physicsSettings);
    }
    void TearDown() override {
        // The engine goes first, so anything that runs while its objects are torn down can still
        // find the registered services.
        engine_.reset();
        AppRegistry::get().reset();
    }

    Engine& engine() { return *engine_; }
    PhysicsWorld& physics() { return *physics_; }
    void frame(int count = 1) { engine_->runFrames(count, kFrame); }

    // The game manager with the damage pop-up template the battle clones.
    shell::GameManager& gameManager(shell::GameManagerData data = {}) {
        auto& object = engine().createObject("GameManager");
        auto& manager = object.addComponent<shell::GameManager>(std::move(data));
        // Gives the manager a recipe for pop-ups: a text plus two child objects for the critical
        // and head-shot marks, wired into the pop-up so that tests can see which mark is switched
        // on.
        manager.popupDamage = [](GameObject& o) {
            o.setName("popupDamage");
            o.addComponent<TextMesh>();
            auto& critMarker = engine_of(o).createObject("crit", &o.transform());
            auto& headMarker = engine_of(o).createObject("head", &o.transform());
            auto& popup = o.addComponent<PopUpDamage>();
            popup.critDamge = &critMarker;
            popup.HeadShot = &headMarker;
        };
        return manager;
    }
    static Engine& engine_of(GameObject& o) { return o.engine(); }

    economy::Currency& currency() { return engine().createObject("Currency").addComponent<economy::Currency>(); }

    // By default the archer stands six units to the left of the origin, where enemy() places its
    // enemy. The Player tag lets code that looks objects up by tag recognise it.
    TestCampaignArcher& campaignArcher(Vec2 at = {-6, 0}) {
        auto& o = engine().createObject("CampaignArcher");
        o.setTag(std::string(combat::scene_tags::Player));
        o.transform().setPosition({at.x, at.y, 0});
        return o.addComponent<TestCampaignArcher>();
    }
    TestInfinityArcher& infinityArcher(Vec2 at = {-6, 0}) {
        auto& o = engine().createObject("InfinityArcher");
        o.setTag(std::string(combat::scene_tags::Player));
        o.transform().setPosition({at.x, at.y, 0});
        return o.addComponent<TestInfinityArcher>();
    }
    // The caller says how many enemies are fighting, because enemy() does not raise the count
    // itself.
    TestCampaignLevel& campaignLevel(int fighting) {
        auto& level = engine().createObject("CampaignManager").addComponent<TestCampaignLevel>();
        level.fighting = fighting;
        return level;
    }
    TestInfinityRun& infinityRun(int fighting) {
        auto& run = engine().createObject("sceneInfinityManager").addComponent<TestInfinityRun>();
        run.fighting = fighting;
        return run;
    }

    // A standing enemy with head, body and legs zones (trigger colliders on their layers)
    // and effect, particle and coin templates; set up like a fresh spawn.
    Enemy enemy(Vec2 at = {0, 0}, bool infinity = false, int level = 1, float health0 = 100.0f) {
        Enemy e;
        GameObject& o = engine().createObject("enemy");
        o.setTag(std::string(combat::scene_tags::Enemy));
        o.transform().setPosition({at.x, at.y, 0});
        // Kinematic, so forces do not push the enemy around while a test watches it.
        o.addComponent<Rigidbody2D>(BodyType::Kinematic);
        // Makes one hit zone as a child object on its own layer, which is what tells head, body
        // and legs apart. The colliders are triggers, so they report contact without blocking
        // anything.
        auto zone = [&](const char* name, int l, Vec2 offset, Vec2 size) {
            GameObject& part = engine().createObject(name, &o.transform());
            part.setLayer(l);
            part.transform().setLocalPosition({offset.x, offset.y, 0});
            auto& box = part.addComponent<BoxCollider2D>(size);
            box.setTrigger(true);
            return static_cast<Collider2D*>(&box);
        };
        e.head = zone("head", layer::EnemyHead, {0, 1.2f}, {0.6f, 0.6f});
        e.body = zone("body", layer::EnemyBody, {0, 0.3f}, {0.8f, 1.0f});
        e.legs = zone("legs", layer::EnemyLegs, {0, -0.6f}, {0.8f, 0.6f});
        e.controller = &o.addComponent<TestEnemyController>();
        e.stat = &o.addComponent<TestEnemyStat>();
        // Nothing is added per level, so health0 is the starting health whatever level the caller
        // passes.
        e.stat->healthLevel0 = health0;
        e.stat->healthPerLevel = 0.0f;
        e.stat->damageLevel0 = 10.0f;
        e.stat->attackSpeed = 1.0f;
        e.combat = &o.addComponent<TestEnemyCombat>();
        e.combat->timeFromDieToDestroyObject = 1.0f;
        e.combat->coin = coinTemplate();
        e.effects = &o.addComponent<EffectDamage>();
        // Ten percent of the hit per tick: a fire arrow of 30 takes 3 health each time.
        e.effects->percenDamage = 10.0f;
        // Two seconds at one tick per half second gives five ticks, since the first comes at once.
        // Poison below uses the same figures.
        e.effects->timeFireBurnSet = 2.0f;
        e.effects->distancePerTimeBurnSet = 0.5f;
        e.effects->percenDamagePoisonBurn = 10.0f;
        e.effects->timePoisonBurnSet = 2.0f;
        e.effects->distancePerTimePoisonBurnSet = 0.5f;
        e.effects->particleFireOnEnemy = markerTemplate("flames");
        e.effects->particleIce = markerTemplate("ice");
        auto& particles = o.addComponent<Particles>();
        particles.particleHealthEnemy = markerTemplate("hitParticle");
        particles.particleDieByFire = markerTemplate("burnOut");
        e.controller->timeKnockBackSet = 0.3f;
        e.controller->timeWaitAttackSet = 0.5f;
        // The mode, like every value above, is filled in before SetUp runs, so that SetUp works
        // from the finished enemy and not from defaults.
        e.controller->IsInfinityGame = infinity;
        e.controller->SetUp(level, 6.0f);
        e.object = &o;
        return e;
    }

    // The coin a head-shot kill drops: a body it can fly with and the pay-out.
    static Template coinTemplate();

    // Counts clones that exist and are not on their way out. Unlike live(), it includes inactive
    // objects, so a marker under a switched-off enemy still counts.
    int countMarkers(const std::string& kind) const {
        int n = 0;
        for (const auto& object : engine_->objects()) {
            if (object->isBeingDestroyed()) continue;
            if (const auto* m = object->getComponent<Marker>(); m && m->kind == kind) ++n;
        }
        return n;
    }
    template <class T>
    std::vector<T*> live() const {
        std::vector<T*> out;
        for (const auto& object : engine_->objects()) {
            // Leaves out objects marked for destruction as well as those switched off directly or
            // through a parent.
            if (object->isBeingDestroyed() || !object->activeInHierarchy()) continue;
            // The matches of every object gather in the same list, so an object with several T
            // components contributes each of them.
            object->getComponents<T>(out);
        }
        return out;
    }

    // Declared first and so destroyed last: the folder outlives the storage that writes into it.
    storage_test::TempFolder temp_;
    std::unique_ptr<Storage> storage_;
    FakeClock clock_;
    std::unique_ptr<Engine> engine_;
    PhysicsWorld* physics_ = nullptr;
};

inline Template CombatWorld::coinTemplate() {
    // The coin gets its body before its controller, so the controller has something to fly with
    // from the start.
    return [](GameObject& o) {
        o.setName("coin");
        o.addComponent<Rigidbody2D>();
        auto& coin = o.addComponent<CoinController>();
        coin.moveSpeed = 4.0f;
    };
}

}  // namespace combattest
