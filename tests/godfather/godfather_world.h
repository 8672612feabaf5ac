#pragma once
// A battlefield for the GodFather tests: the soldiers' test field with gravity and a ground,
// the shipped GodFather tuning that a test may adjust before the pool is built, an enemy pool
// holding both GodFather templates, and stand-ins for the infinity run's other pieces: an
// archer who is both the one enemies hit and the one a boss's entrance holds, the run
// controller (its entrance bars and wave counter) and the run's screens (the boss bars).

#include "enemies/soldier_world.h"

#include "bosses/run_archer_stand_in.h"
#include "combat/camera_drop.h"
#include "combat/dizzy_controller.h"
#include "combat/if_player_arrow.h"
#include "content/bosses/boss_stand_ins.h"
#include "content/bosses/godfather_templates.h"
#include "content/bosses/godfather_tuning.h"
#include "enemies/bosses/boss_move.h"
#include "enemies/bosses/godfather20_combat.h"
#include "enemies/bosses/godfather20_controller.h"
#include "enemies/bosses/godfather20_stat.h"
#include "enemies/bosses/godfather_enemy_combat.h"
#include "enemies/bosses/godfather_enemy_controller.h"
#include "enemies/bosses/godfather_enemy_stat.h"
#include "infinity/run_links.h"
#include "platform/audio/silent_audio_device.h"
#include "shell/audio_manager.h"
#include "shell/stat.h"
#include "platform/ui/widgets.h"

#include <map>

namespace godfathertest {

using namespace soldiertest;

// The infinity archer as enemies and bosses see him.
class RunArcher : public RunArcherStandIn {
public:
    float critDamage() const override { return 0.0f; }
};

// The run controller: its entrance bars and the count of fighting enemies.
class StandInRun : public Component, public content::RunStandIn {
public:
    // It needs no frame updates, because it acts only when it is called.
    StandInRun() : Component(Tick::None) {}
    // The two counters only go up, so a test compares them with the total since the world was set
    // up, and a repeated start or end shows as a number above 1.
    int introsStarted = 0;
    int introsEnded = 0;
    // Holds the interval from the latest StartIntro() call, and stays 0 until there is one.
    float introInterval = 0.0f;
    std::string name{"Run"};
    void awake() override {
        // One object answers for two interfaces, so it is claimed under both. onDestroy() must
        // release the same two, or a destroyed object would stay registered as a scene instance.
        claimSceneInstance<infinity::InfinityRun>(*this);
        claimSceneInstance<InfinityWaves>(*this);
    }
    void onDestroy() override {
        releaseSceneInstance<infinity::InfinityRun>(*this);
        releaseSceneInstance<InfinityWaves>(*this);
    }
    // Fixed at 15 and 20, the same numbers that appear in the names of the two boss templates.
    int stopPointstt() const override { return 15; }
    int maxWave() const override { return 20; }
    const std::string& nameDungeon() const override { return name; }
    void StartIntro(float timeBetweenIntro) override {
        ++introsStarted;
        introInterval = timeBetweenIntro;
    }
    void EndIntro() override { ++introsEnded; }
};

// The run's screens: one value bar per boss panel.
class StandInScreens : public Component, public content::ScreensStandIn {
public:
    StandInScreens() : Component(Tick::None) {}
    // Filled by bossStat() on the first request for a panel. The bars belong to the engine's
    // objects, so the map does not delete them.
    std::map<infinity::BossPanel, shell::Stat*> bars;
    // Holds the latest state per panel. A panel that was never switched has no entry, and reading
    // it with [] adds one that is false.
    std::map<infinity::BossPanel, bool> shown;
    void awake() override { claimSceneInstance<infinity::InfinityScreens>(*this); }
    void onDestroy() override { releaseSceneInstance<infinity::InfinityScreens>(*this); }
    void ActivateStatsBoss(infinity::BossPanel panel) override { shown[panel] = true; }
    void DeactivateStatsBoss(infinity::BossPanel panel) override { shown[panel] = false; }
    shell::Stat* bossStat(infinity::BossPanel panel) override {
        // A reference into the map: a new panel starts as null here, and the assignment below
        // stores the built bar, so later calls return the same one.
        auto& bar = bars[panel];
        if (!bar) {
            ui::Canvas& canvas = ui::createCanvas(engine(), "BossPanel");
            ui::Image& fill = ui::createImage(canvas.gameObject(), "Health", ui::Place::centered({300, 30}), Color::white());
            // The bar sits on the fill image's own object and is given a label for its text, so
            // each panel has a complete bar on its own canvas.
            bar = &fill.gameObject().addComponent<shell::Stat>();
            bar->txtStat = &ui::createLabel(fill.gameObject(), "Text", ui::Place::fill(), "");
        }
        return bar;
    }
};

inline content::GodFatherTuning shippedGodFatherTuning() {
    auto loaded = content::loadGodFatherTuning(sourcePath("assets/enemies"), sourcePath("assets/combat"));
    // EXPECT is used because ASSERT cannot return from a function that gives back a value. A
    // failed load is recorded, and the test then goes on with default tuning.
    EXPECT_TRUE(loaded.value.has_value()) << loaded.error;
    return loaded.value ? *loaded.value : content::GodFatherTuning{};
}

// The height at which feet stand. The ground's box is placed from it, so bosses and archers can be
// positioned against this value.
inline constexpr float kGroundTop = 0.0f;

class GodFatherWorld : public SoldierWorld {
protected:
    void SetUp() override {
        // The base comes first, because the engine, the physics and the field tuning used below
        // are its work.
        SoldierWorld::SetUp();
        // The wave-20 boss has to land before his intro, so this field needs gravity.
        physics().setGravity({0.0f, -9.81f});
        bosses = shippedGodFatherTuning();
        // The device is registered before the audio manager is created, so that it is there when
        // the manager starts.
        AppRegistry::get().setService<AudioDevice>(&device_);
        SoundEntry hurt;
        hurt.name = "Hurt";
        hurt.clip = std::make_shared<AudioClip>("Hurt", 1000, 1, std::vector<float>(1000, 0.1f));
        engine().createObject("AudioManager").addComponent<shell::AudioManager>(std::vector<SoundEntry>{hurt});
        gameManager();
        GameObject& cameraObject = engine().createObject("Camera");
        camera = &cameraObject.addComponent<CameraDrop>();
        // Each camera time is set together with its Set partner, so both start from the same short
        // value.
        camera->timeDropCameraSet = camera->timeDropCamera = 0.2f;
        camera->timeDropCameraMoveSet = camera->timeDropCameraMove = 0.1f;
        run = &engine().createObject("sceneInfinityManager").addComponent<StandInRun>();
        screens = &engine().createObject("InfinityUI").addComponent<StandInScreens>();
        GameObject& ground = engine().createObject("Ground");
        ground.setTag(std::string(scene_tags::Ground));
        ground.setLayer(tuning.field.ground);
        // The box is 2 units high around its centre, so a centre 1 below kGroundTop puts its upper
        // edge exactly there: it spans y from -2 to 0.
        ground.transform().setPosition({0.0f, kGroundTop - 1.0f, 0.0f});
        ground.addComponent<BoxCollider2D>(Vec2{200.0f, 2.0f});
    }

    // The infinity archer standing with his feet at `at`, with his zones and his dizziness.
    RunArcher& archerAt(Vec2 at) {
        GameObject& o = engine().createObject("PlayerInfinity");
        o.setTag(std::string(scene_tags::Player));
        o.transform().setPosition({at.x, at.y, 0});
        auto& dizzy = o.addComponent<DizzyController>();
        dizzy.timeDizzySet = dizzy.timeDizzy = 1.0f;
        auto& archer = o.addComponent<RunArcher>();
        // His solid body, which rocks break on.
        GameObject& solid = engine().createObject("archerMain", &o.transform());
        solid.setTag(std::string(scene_tags::Player));
        solid.setLayer(tuning.field.archerMain);
        solid.transform().setLocalPosition({0, 0.9f, 0});
        // Centred at 0.9 and 1.7 high, the solid body spans 0.05 to 1.75 above the feet, just
        // clear of the ground. It is not a trigger, unlike the zones below.
        solid.addComponent<BoxCollider2D>(Vec2{0.5f, 1.7f});
        // Each tuple holds a name, a layer, a centre height and a box height, measured from the
        // feet. The legs span 0 to 0.6, the body 0.4 to 1.6 and the head 1.6 to 2.0, so legs and
        // body overlap a little while the head starts where the body ends.
        for (auto [name, l, y, h] : {std::tuple{"archerBody", tuning.field.archerBody, 1.0f, 1.2f},
                                     std::tuple{"archerHead", tuning.field.archerHead, 1.8f, 0.4f},
                                     std::tuple{"archerLegs", tuning.field.archerLegs, 0.3f, 0.6f}}) {
            GameObject& zone = engine().createObject(name, &o.transform());
            zone.setTag(std::string(scene_tags::Player));
            zone.setLayer(l);
            zone.transform().setLocalPosition({0, y, 0});
            // Triggers report an overlap without pushing anything, so the zones can be hit but do
            // not block.
            zone.addComponent<BoxCollider2D>(Vec2{0.6f, h}).setTrigger(true);
        }
        return archer;
    }

    // The pool with both GodFather templates, built now.
    ObjectPooler& bossPool() {
        // The pool is built once. Later calls return it as it is, so changing `bosses` after the
        // first call adds no new templates.
        if (bossPool_) return *bossPool_;
        GameObject& node = engine().createObject("ObjectPooler");
        bossPool_ = &node.addComponent<ObjectPooler>();
        content::addGodFatherTemplates(*bossPool_, content::GodFatherTemplates(bosses));
        // The rings of both pools are built after the boss templates have been added, so the boss
        // pool has something to fill its rings with.
        arrowPool->buildRings();
        bossPool_->buildRings();
        return *bossPool_;
    }

    // Plain pointers into a pooled object, which the struct does not own. They are all null when
    // the spawn failed, and x() needs a valid root.
    struct Boss15 {
        GameObject* root = nullptr;
        enemies::GodFatherEnemyController* controller = nullptr;
        enemies::GodFatherEnemyCombat* combat = nullptr;
        enemies::GodFatherEnemyStat* stat = nullptr;
        enemies::BossMove* move = nullptr;
        SkeletonAnimation* figure = nullptr;
        float x() const { return root->transform().position().x; }
    };
    struct Boss20 {
        GameObject* root = nullptr;
        enemies::GodFather20Controller* controller = nullptr;
        enemies::GodFather20Combat* combat = nullptr;
        enemies::GodFather20Stat* stat = nullptr;
        SkeletonAnimation* figure = nullptr;
        Vec3 position() const { return root->transform().position(); }
    };

    // Spawned as the wave script does: level 19, force 2.2, infinity mode.
    Boss15 spawn15(Vec2 at, int level = 19, float force = 2.2f) {
        Boss15 b;
        b.root = bossPool().SpawnFromPool("GodFatherWave15", {at.x, at.y, 0}, {}, true, false, level, force);
        EXPECT_NE(b.root, nullptr);
        // The failure is already recorded at this point, and the early return keeps the lookups
        // below from using a null root.
        if (!b.root) return b;
        b.controller = b.root->getComponent<enemies::GodFatherEnemyController>();
        b.combat = b.root->getComponent<enemies::GodFatherEnemyCombat>();
        b.stat = b.root->getComponent<enemies::GodFatherEnemyStat>();
        b.move = b.root->getComponent<enemies::BossMove>();
        // The figure is looked for among the children too, while the other components must sit on
        // the root itself.
        b.figure = b.root->getComponentInChildren<SkeletonAnimation>();
        EXPECT_TRUE(b.controller && b.combat && b.stat && b.move && b.figure);
        return b;
    }
    // Works like spawn15(), but with a default force of 0 instead of 2.2, and no BossMove is
    // looked up for this form.
    Boss20 spawn20(Vec2 at, int level = 19, float force = 0.0f) {
        Boss20 b;
        b.root = bossPool().SpawnFromPool("GodFatherWave20", {at.x, at.y, 0}, {}, true, false, level, force);
        EXPECT_NE(b.root, nullptr);
        if (!b.root) return b;
        b.controller = b.root->getComponent<enemies::GodFather20Controller>();
        b.combat = b.root->getComponent<enemies::GodFather20Combat>();
        b.stat = b.root->getComponent<enemies::GodFather20Stat>();
        b.figure = b.root->getComponentInChildren<SkeletonAnimation>();
        EXPECT_TRUE(b.controller && b.combat && b.stat && b.figure);
        return b;
    }

    // Frames until the wave-15 boss's entrance growl is over.
    void pastIntro(const Boss15& b) { runUntil([&] { return b.controller->WasIntro; }, 1000); }
    // Frames until the wave-20 boss has landed and played his intro.
    void pastIntro(const Boss20& b) { runUntil([&] { return b.controller->WasIntro; }, 1000); }

    // A real infinity archer's arrow flying from `from` at `velocity`, its tip probe looking for
    // the enemies' zones.
    IfPlayerArrow& fireArrow(Vec2 from, Vec2 velocity) {
        GameObject& a = engine().createObject("arrow");
        a.setLayer(20);
        a.transform().setPosition({from.x, from.y, 0});
        auto& body = a.addComponent<Rigidbody2D>();
        // Without its own gravity the arrow keeps the given velocity and flies straight, so a test
        // can aim at a zone without working out a drop.
        body.setGravityScale(0.0f);
        a.addComponent<BoxCollider2D>(Vec2{0.8f, 0.05f});
        GameObject& eye = engine().createObject("eye", &a.transform());
        // Half of the arrow's 0.8 length, which puts the probe at the front end of its box.
        eye.transform().setLocalPosition({0.4f, 0, 0});
        auto& arrow = a.addComponent<IfPlayerArrow>();
        arrow.vision = 0.1f;
        arrow.eye = &eye;
        // Layer numbers become bit masks here: layer 3, for example, would give 1 << 3 = 8. Each
        // zone has its own mask, so the arrow can tell head, body and legs apart.
        arrow.HeadEnemy = 1u << tuning.field.enemyHead;
        arrow.BodyEnemy = 1u << tuning.field.enemyBody;
        arrow.LegsEnemy = 1u << tuning.field.enemyLegs;
        // Set last, when the probe and the masks are already in place.
        body.setVelocity(velocity);
        return arrow;
    }

    // Gives the name of the animation on the current track, and an empty text when there is no
    // figure or nothing is playing, so callers can compare without checking for null.
    static std::string playing(SkeletonAnimation* figure) {
        const TrackEntry* entry = figure ? figure->currentEntry() : nullptr;
        return entry ? entry->name() : std::string();
    }

    int countNamed(std::string_view name) const {
        int n = 0;
        for (const auto& object : engine_->objects()) {
            // Objects that are switched off, such as those waiting in a pool, and those already
            // being destroyed are left out, so the count covers what is live in the scene.
            if (object->activeInHierarchy() && !object->isBeingDestroyed() && object->name() == name) ++n;
        }
        return n;
    }

    content::GodFatherTuning bosses;
    // The camera, run and screens belong to the engine. These pointers are set in SetUp() and are
    // null before it.
    CameraDrop* camera = nullptr;
    StandInRun* run = nullptr;
    StandInScreens* screens = nullptr;

private:
    // The registry is given a plain pointer to this device, so it is a member and not a local of
    // SetUp().
    SilentAudioDevice device_;
    // Null until bossPool() has run, which is also how that method knows whether the pool still
    // has to be built.
    ObjectPooler* bossPool_ = nullptr;
};

}  // namespace godfathertest
