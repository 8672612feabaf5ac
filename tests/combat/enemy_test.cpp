// The enemy base: stats by mode and level, taking hits (particle, shake, pop-up, stagger),
// dying once with its goals, coin and wave counter, the timed removal, and the movers.

#include "combat_world.h"

#include "combat/camera_drop.h"
#include "combat/check_ground.h"
#include "combat/enemy_links.h"
#include "combat/enemy_move.h"
#include "combat/enemy_move_lr.h"
#include "combat/enemy_move_tb.h"
#include "persistence/commit_fault_runs.h"
#include "persistence/save_folder.h"
#include "progress/goal_lists.h"

namespace combattest {
namespace {

// The cases sit on both sides of every step in the table: level 3 still gives 0.33 while level 4
// gives 0.36, and level 20 gives 2.0 while 21 leaves the table. Zero and negative levels share the
// first band. Past level 20 the second argument comes back unchanged, so 0.77 was picked to match
// no table value.
TEST(EnemyStats, InfinityAttackSpeedFollowsTheLevelTable) {
    struct Case {
        int level;
        float speed;
    };
    const Case cases[] = {{-2, 0.33f}, {0, 0.33f}, {1, 0.33f}, {3, 0.33f}, {4, 0.36f}, {5, 0.36f}, {6, 0.42f},
                          {8, 0.42f},  {9, 0.5f},  {11, 0.5f}, {12, 0.54f}, {15, 0.54f}, {16, 0.7f}, {18, 0.7f},
                          {19, 1.3f},  {20, 2.0f}, {21, 0.77f}, {40, 0.77f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(EnemyStat::infinityAttackSpeed(c.level, 0.77f), c.speed) << c.level;
}

class Enemies : public CombatWorld {
protected:
    // The order in both lists is part of the contract with the tests, which read progress by
    // index: quest 0 counts head shots and quest 1 completed levels, achievement 0 counts kills
    // and achievement 1 head shots. The level quest is a control that a kill must leave at zero.
    shell::GameManagerData goals() {
        shell::GameManagerData data;
        progress::Quest headShots;
        headShots.goal.goalType = progress::GoalTypeDaily::HeadShots;
        headShots.goal.requiedAmount = 10;
        progress::Quest levels;
        levels.goal.goalType = progress::GoalTypeDaily::CompleteLevels;
        data.Quests = {headShots, levels};
        progress::Achievement kills;
        kills.goal.goalType = progress::GoalTypeAchievement::KillEnemys;
        kills.goal.requiedAmount = 100;
        progress::Achievement heads;
        heads.goal.goalType = progress::GoalTypeAchievement::HeadShot;
        heads.goal.requiedAmount = 100;
        data.achievements = {kills, heads};
        return data;
    }
    // Reads the published lists and not the data handed to gameManager, so a test sees what the
    // combat code really updated. The index is not checked, and the tests that use it start the
    // game with goals() first.
    int questProgress(int i) const { return progress::GoalLists::published()->Quests[i].goal.currentAmount; }
    int achievementProgress(int i) const {
        return progress::GoalLists::published()->achievements[i].goal.currentAmount;
    }
    // The full length and the time left start equal, because a shake runs the second one down and
    // ends by refilling it from the first.
    CameraDrop& cameraShake() {
        auto& camera = engine().createObject("camera").addComponent<CameraDrop>();
        camera.timeDropCameraSet = camera.timeDropCamera = 0.2f;
        return camera;
    }
};

TEST_F(Enemies, StatsFollowTheModeAndLevel) {
    campaignArcher();
    infinityArcher();
    Enemy campaign = enemy({0, 0}, false, 5, 40.0f);
    // The per-level bonus is changed after the helper built the enemy, so SetUp has to run again
    // to work it in: 40 + 5 x 20 = 140.
    campaign.stat->healthPerLevel = 20.0f;
    campaign.stat->SetUp();
    EXPECT_EQ(campaign.stat->health, 140.0f);
    EXPECT_EQ(campaign.stat->attackDamage, 10.0f);
    EXPECT_EQ(campaign.stat->attackSpeed, 1.0f);  // the designer's value stays
    // An infinity enemy multiplies its base health by the level and adds the level to its damage:
    // level 12 gives 480 health and 22 damage, level 20 gives 800 and 30.
    for (int level : {12, 20}) {
        Enemy infinity = enemy({0, 0}, true, level, 40.0f);
        EXPECT_EQ(infinity.stat->health, 40.0f * static_cast<float>(level));
        EXPECT_FLOAT_EQ(infinity.stat->attackDamage, 10.0f + level);
    }
}

TEST_F(Enemies, AHitShowsTheZonesParticleShakesOnlyOnTheHeadAndPopsTheDamage) {
    gameManager();
    campaignArcher();
    campaignLevel(1);
    auto& shake = cameraShake();
    // Health is far above the four hits of 7, so the same enemy survives the whole table and no
    // death effects mix into the counts.
    Enemy e = enemy({0, 0}, false, 1, 1000.0f);
    struct Case {
        const char* zone;
        bool head;
        bool crit;
        int particles;
        bool shakes;
    };
    // The head row is also critical, to prove which marker wins. The row with an empty zone shows
    // no particle, yet its damage and pop-up still count.
    const Case cases[] = {{"Legs", false, false, 1, false}, {"Body", false, true, 1, false},
                          {"Head", true, true, 1, true},    {"", false, false, 0, false}};
    int particlesBefore = 0;
    for (const Case& c : cases) {
        // No frame runs between the cases, so a shake started by one hit would still be on for the
        // next unless it is cleared here.
        shake.IsTimeDrop = false;
        e.controller->attackPoint = c.zone;
        e.combat->TakeDamage(7, c.head, c.crit);
        // Markers of earlier hits are still in the scene, so only the growth since the previous
        // case is compared.
        EXPECT_EQ(countMarkers("hitParticle") - particlesBefore, c.particles) << c.zone;
        particlesBefore = countMarkers("hitParticle");
        EXPECT_EQ(shake.IsTimeDrop, c.shakes) << c.zone;
        // Pop-ups of earlier hits are still alive too; the last in the list is taken as the one
        // this hit made.
        const PopUpDamage* popup = live<PopUpDamage>().back();
        EXPECT_EQ(popup->transform().parent(), &e.object->transform());
        // A head shot shows as a head shot only, never as critical too.
        EXPECT_EQ(popup->HeadShot->activeSelf(), c.head) << c.zone;
        EXPECT_EQ(popup->critDamge->activeSelf(), c.crit && !c.head) << c.zone;
    }
    EXPECT_EQ(e.stat->health, 1000.0f - 4 * 7.0f);
}

TEST_F(Enemies, ANonLethalHitBreaksTheAttackOffAndStaggersBackToIdle) {
    campaignArcher();
    Enemy e = enemy({0, 0}, false, 1, 100.0f);
    frame();
    e.controller->IsAttacking = true;
    e.controller->currentState = "Attack";
    e.controller->attackPoint = "Body";
    e.combat->TakeDamage(10, false, false);
    // The stagger flag is already up when TakeDamage returns. The dropped attack and the new state
    // are checked one frame later, once the controller has run.
    EXPECT_TRUE(e.controller->IsKnockBack);
    frame();
    EXPECT_FALSE(e.controller->IsAttacking);
    EXPECT_EQ(e.controller->currentState, "KnockBack");
    // With the frame above this makes 17 frames of 0.02 s, or 0.34 s, just past the end of the
    // stagger.
    frame(16);  // the stagger lasts 0.3 s
    EXPECT_FALSE(e.controller->IsKnockBack);
    EXPECT_EQ(e.controller->currentState, "Idle");
    // The timer must be full again, or the next stagger would be cut short.
    EXPECT_EQ(e.controller->timeKnockBack, e.controller->timeKnockBackSet);
}

TEST_F(Enemies, ALethalHeadHitWithFireSelectedCountsTheGoalsDropsACoinAndBurnsOut) {
    gameManager(goals());
    auto& archer = campaignArcher();
    archer.s.skills.IsGotFireSkill = true;
    // The argument is the number of enemies still fighting, so this single kill must bring the
    // counter to zero.
    auto& level = campaignLevel(1);
    Enemy e = enemy({3, 0}, false, 1, 20.0f);
    frame();
    e.controller->attackPoint = "Head";
    // 30 damage against 20 health. No frame runs until the removal is timed below, so everything
    // checked up to there has to happen inside this one call.
    e.combat->TakeDamage(30, true, false);
    // All in the same frame as the hit.
    EXPECT_EQ(level.fighting, 0);
    EXPECT_TRUE(e.combat->IsenemyDead);
    EXPECT_TRUE(e.controller->IsEnemyDead);
    EXPECT_EQ(e.controller->currentState, "DieHead");
    EXPECT_FALSE(e.controller->rb->isKinematic());
    EXPECT_EQ(questProgress(0), 1);
    // A kill must not touch the quest for completed levels.
    EXPECT_EQ(questProgress(1), 0);
    EXPECT_EQ(achievementProgress(0), 1);
    EXPECT_EQ(achievementProgress(1), 1);
    // Both files are written during the hit itself, so progress does not wait for a later frame to
    // be saved.
    EXPECT_TRUE(storage_->exists("quests.vesk"));
    EXPECT_TRUE(storage_->exists("Achievements.vesk"));
    ASSERT_EQ(live<CoinController>().size(), 1u);
    // The coin appears where the enemy died, which is why the enemy stands away from the origin.
    EXPECT_EQ(live<CoinController>()[0]->transform().position(), (Vec3{3, 0, 0}));
    EXPECT_EQ(level.coinHeadShot, 5);

    // 49 frames are 0.98 s, so the body is still there; two more make 1.02 s and it is gone. The
    // burn-out effect comes with the removal and not with the hit.
    frame(49);  // the removal waits one second
    EXPECT_TRUE(e.object->activeSelf());
    EXPECT_EQ(countMarkers("burnOut"), 0);
    frame(2);
    EXPECT_FALSE(e.object->activeSelf());
    EXPECT_EQ(countMarkers("burnOut"), 1);
}

// A head-shot death moves the kill, head-shot quest and head-shot achievement goals, in two
// files: interrupted at any step of their saving, both are old or both new at the next start.
TEST_F(Enemies, AHeadShotDeathSavesItsGoalsAsOneCommit) {
    // Declared outside the lambdas because prepare replaces the enemy for each run and act then
    // hits that same one.
    Enemy e;
    persistence_test::FaultScript script;
    // Each run needs the same untouched starting state, so the world is rebuilt. TearDown comes
    // first because the test framework has already called SetUp, and the framework's own TearDown
    // at the end matches the last SetUp.
    script.prepare = [&] {
        TearDown();
        SetUp();
        gameManager(goals());
        campaignArcher();
        campaignLevel(1);
        e = enemy({3, 0}, false, 1, 20.0f);
        frame();
        e.controller->attackPoint = "Head";
    };
    script.act = [&] { e.combat->TakeDamage(30, true, false); };
    // Stands in for the next start of the game: the world is built anew and the save folder is
    // opened before the files are judged.
    script.restart = [&] {
        TearDown();
        SetUp();
        EXPECT_FALSE(persistence::openSaveFolder(*storage_));
    };
    // The storage is handed over as a callback, which looks it up afresh each time. SetUp runs
    // again between runs, so a reference taken once could outlive its object.
    persistence_test::runAtEveryFault([&]() -> Storage& { return *storage_; }, script,
                                      [&](const persistence_test::FaultRun& run) {
                                          // Makes sure the hit really changes two files; with only
                                          // one, the all-or-nothing check would say nothing about
                                          // them staying in step.
                                          EXPECT_EQ(persistence_test::changedFiles(run.before, run.after).size(), 2u);
                                          persistence_test::expectAllOrNothing(*storage_, run);
                                          persistence_test::expectTidyFolder(*storage_);
                                      });
}

TEST_F(Enemies, ABodyKillCountsTheKillOnlyAndTheDeathStateFollowsTheZone) {
    gameManager(goals());
    campaignArcher();
    // Three are fighting and two die, so the wave is never finished within this test.
    campaignLevel(3);
    struct Case {
        const char* zone;
        const char* state;
    };
    for (const Case c : {Case{"Body", "DieBody"}, Case{"Legs", "DieLower"}}) {
        Enemy e = enemy({0, 0}, false, 1, 5.0f);
        e.controller->attackPoint = c.zone;
        e.combat->TakeDamage(10, false, false);
        EXPECT_EQ(e.controller->currentState, c.state);
    }
    // Progress adds up over both loop passes: two kills, and neither the head-shot quest nor the
    // head-shot achievement moves.
    EXPECT_EQ(achievementProgress(0), 2);
    EXPECT_EQ(achievementProgress(1), 0);
    EXPECT_EQ(questProgress(0), 0);
    // Neither of these kills was a head shot, so no coin may lie about.
    EXPECT_TRUE(live<CoinController>().empty());
}

TEST_F(Enemies, ADeathIsCountedOnceWhateverHitsTheBodyAfterwards) {
    campaignArcher();
    auto& level = campaignLevel(2);
    Enemy e = enemy({0, 0}, false, 1, 5.0f);
    e.controller->attackPoint = "Body";
    e.combat->TakeDamage(10, false, false);
    // Health is remembered after the killing blow and compared later, so the test does not care
    // whether that blow leaves it at zero or below.
    const float health = e.stat->health;
    e.combat->TakeDamage(10, false, false);
    // These two calls go round TakeDamage, so the guard against a second death must hold on every
    // way in. The counter starts at 2 and a second count would show as 0.
    e.combat->Die("Fire");
    e.combat->EnemyDie("");
    EXPECT_EQ(level.fighting, 1);
    EXPECT_EQ(e.stat->health, health);
}

TEST_F(Enemies, TheIceSkillDelaysTheRemovalByTheRemainingFreeze) {
    auto& archer = campaignArcher();
    archer.s.skills.IsGotIceSkill = true;
    campaignLevel(1);
    Enemy e = enemy({0, 0}, false, 1, 5.0f);
    frame();
    e.effects->IsGotArrowIce = true;
    frame(25);  // half a second of the 2.75 s freeze gone
    e.controller->attackPoint = "Body";
    e.combat->TakeDamage(10, false, false);
    // Must be read right after the hit, while timeFreeze still holds what is left: 2.75 - 0.5 =
    // 2.25 s, plus the usual second, gives 3.25 s.
    const float wait = 1.0f + e.effects->timeFreeze;
    EXPECT_NEAR(wait, 3.25f, 0.03f);
    // About 160 frames, or 3.2 s, stops just short of the removal; the four frames after it carry
    // the time past 3.25 s. The margin absorbs float rounding in the frame count.
    frame(static_cast<int>(wait / kFrame) - 2);
    EXPECT_TRUE(e.object->activeSelf());
    frame(4);
    EXPECT_FALSE(e.object->activeSelf());
}

TEST_F(Enemies, AnInfinityKillHealsTheArcherAndLowersTheRunsCounter) {
    auto& archer = infinityArcher();
    auto& run = infinityRun(2);
    Enemy e = enemy({0, 0}, true, 1, 5.0f);
    // A leg hit, so the healing is shown to need only a kill and not a head shot.
    e.controller->attackPoint = "Legs";
    e.combat->TakeDamage(10, false, false);
    EXPECT_EQ(run.fighting, 1);
    EXPECT_EQ(archer.regens, 1);
}

// A minimal boss that only remembers whether it was beaten. It sits on the enemy's own object and
// asks for no ticks, so the flag changes only when the combat code sets it.
class FirstLife : public Component, public FirstLifeBoss {
public:
    FirstLife() : Component(Tick::None) {}
    bool lost = false;
    bool WasLose() const override { return lost; }
    void setWasLose(bool l) override { lost = l; }
};

TEST_F(Enemies, ABossInItsFirstLifeIsBeatenNotKilled) {
    auto& archer = infinityArcher();
    auto& run = infinityRun(1);
    Enemy e = enemy({0, 0}, true, 1, 5.0f);
    auto& boss = e.object->addComponent<FirstLife>();
    // This flag sends a lethal hit down the boss path: the boss is marked as beaten and neither
    // death flag is set, though the counter, coin and healing follow as for a kill.
    e.combat->IsGodFatherFirstState = true;
    e.controller->attackPoint = "Head";
    e.combat->TakeDamage(10, true, false);
    EXPECT_TRUE(boss.lost);
    EXPECT_FALSE(e.combat->IsenemyDead);
    EXPECT_FALSE(e.controller->IsEnemyDead);
    EXPECT_EQ(run.fighting, 0);
    EXPECT_EQ(live<CoinController>().size(), 1u);
    EXPECT_EQ(archer.regens, 1);
    // Beaten once: later lethal hits change nothing more.
    e.combat->TakeDamage(10, true, false);
    // A second count would take the counter from 0 to -1 here.
    EXPECT_EQ(run.fighting, 0);
    EXPECT_EQ(archer.regens, 1);
}

TEST_F(Enemies, WhileTheArcherIsDeadEveryLivingEnemyIdlesAndPutsItsNextAttackOff) {
    auto& archer = campaignArcher();
    Enemy e = enemy({0, 0}, false, 1, 100.0f);
    frame();
    e.controller->currentState = "Run";
    archer.s.dead = true;
    frame();
    // The next attack is put off by one second plus an offset from -1 to 1, with a little room for
    // rounding.
    EXPECT_GE(e.controller->timeAttack, engine().time().time + 1.0 - 1.0 - 1e-6);
    EXPECT_LE(e.controller->timeAttack, engine().time().time + 1.0 + 1.0 + 1e-6);
    // The offset must also be a whole number. At time 0.04 the only allowed values are therefore
    // 0.04, 1.04 and 2.04.
    EXPECT_EQ(e.controller->timeAttack - engine().time().time - 1.0,
              std::round(e.controller->timeAttack - engine().time().time - 1.0));
}

// --- movers ---------------------------------------------------------------------

class Movers : public CombatWorld {};

TEST_F(Movers, AWalkerRunsUntilTheArcherIsInRangeAndStandsStillWhenItCannotMove) {
    auto& archer = campaignArcher({-6, 0});
    GameObject& archerBody = engine().createObject("archerBody", &archer.transform());
    // The walker looks for the archer through a layer mask, so it is the collider on this layer
    // that it finds, not the archer object itself.
    archerBody.setLayer(layer::ArcherBody);
    archerBody.addComponent<BoxCollider2D>(Vec2{0.6f, 1.6f});
    Enemy e = enemy({0, 0}, false, 1, 100.0f);
    auto& walker = e.object->addComponent<EnemyMove>();
    walker.moveSpeed = 5.0f;
    walker.facingDirection = -1;
    walker.rangeMove = 1.0f;
    walker.player = bit(layer::ArcherBody);
    walker.SetUp();
    frame(2);
    EXPECT_FALSE(walker.IsInAttackRange);
    EXPECT_EQ(e.controller->currentState, "Run");
    EXPECT_EQ(e.controller->rb->velocity(), (Vec2{-5, 0}));

    struct Case {
        const char* what;
        std::function<void(bool)> set;
    };
    // Each reason is switched on alone and off again, which proves that it stops the walker by
    // itself and that the walker sets off again at -1 x 5.
    const Case stoppers[] = {
        {"attacking", [&](bool on) { e.controller->IsAttacking = on; }},
        {"frozen", [&](bool on) { e.effects->IsGotArrowIce = on; }},
        {"archer dead", [&](bool on) { archer.s.dead = on; }},
    };
    for (const Case& c : stoppers) {
        c.set(true);
        frame();
        EXPECT_EQ(e.controller->rb->velocity(), (Vec2{0, 0})) << c.what;
        c.set(false);
        frame();
        EXPECT_EQ(e.controller->rb->velocity(), (Vec2{-5, 0})) << c.what;
    }
    int frames = 0;
    // The limit of 200 frames, or 4 s, turns a walker that never gets in range into a failed
    // assertion instead of an endless loop.
    while (!walker.IsInAttackRange && frames < 200) {
        frame();
        ++frames;
    }
    ASSERT_TRUE(walker.IsInAttackRange);
    frame();
    EXPECT_EQ(e.controller->rb->velocity(), (Vec2{0, 0}));
    EXPECT_EQ(e.controller->lateAnimation, "Idle");
    // The archer's near edge is at -6 + 0.3 = -5.7 and the range is 1, so a stop to the right of
    // -3 would mean it saw the archer too early.
    EXPECT_LT(e.object->transform().position().x, -3.0f);
}

TEST_F(Movers, APatrolGlidesBetweenItsEndsAndStopsWhenItsRiderDies) {
    for (bool vertical : {false, true}) {
        GameObject& carrier = engine().createObject("carrier");
        EnemyPatrol* patrol = nullptr;
        if (vertical) {
            patrol = &carrier.addComponent<EnemyMoveTB>();
        } else {
            patrol = &carrier.addComponent<EnemyMoveLR>();
        }
        patrol->rangeMoveSet = 2.0f;
        patrol->moveSpeed = 5.0f;
        GameObject& rider = engine().createObject("rider", &carrier.transform());
        auto& controller = rider.addComponent<TestEnemyController>();
        patrol->SetUp(false);
        float lowest = 0.0f, highest = 0.0f;
        // 200 frames at 5 units a second cover about 20 units, enough for several trips of 4 units
        // there and back.
        for (int i = 0; i < 200; ++i) {
            frame();
            const Vec3 p = carrier.transform().position();
            const float at = vertical ? p.y : p.x;
            lowest = std::min(lowest, at);
            highest = std::max(highest, at);
        }
        // One frame moves 5 x 0.02 = 0.1, so the patrol may miss or overshoot an end by one step.
        EXPECT_NEAR(lowest, 0.0f, 0.11f);
        EXPECT_NEAR(highest, 2.0f, 0.11f);
        // The controller is on the child, yet its death must hold the parent still, since it is
        // the parent that moves.
        controller.IsEnemyDead = true;
        const Vec3 stopped = carrier.transform().position();
        frame(10);
        EXPECT_EQ(carrier.transform().position(), stopped);
        engine().destroy(carrier);
        frame();
    }
}

TEST_F(Movers, APatrolStartingLeftRunsToTheLeftEnd) {
    GameObject& carrier = engine().createObject("carrier");
    carrier.transform().setPosition({10, 0, 0});
    auto& patrol = carrier.addComponent<EnemyMoveLR>();
    patrol.rangeMoveSet = 2.0f;
    patrol.IsMoveLeftFirst = true;
    patrol.SetUp(true);
    EXPECT_EQ(patrol.facingDirection, -1);
    // Starting left puts the far end at 10 - 2 = 8, measured from where the carrier stands and not
    // from the origin.
    EXPECT_FLOAT_EQ(patrol.rangeMoveMax, 8.0f);
    patrol.flip();
    EXPECT_EQ(patrol.facingDirection, 1);
}

TEST_F(Movers, TheGroundProbeSeesOnlyTheGroundLayers) {
    GameObject& ground = engine().createObject("ground");
    ground.setLayer(layer::Ground);
    ground.transform().setPosition({0, -1, 0});
    // The box is 1 high around y = -1, so its top is at -0.5. From y = 0 the gap of 0.5 is beyond
    // the 0.2 range; from -0.45 it is only 0.05.
    ground.addComponent<BoxCollider2D>(Vec2{20, 1});
    auto& probe = engine().createObject("boss").addComponent<CheckGround>();
    probe.checkRange = 0.2f;
    probe.groundLayer = bit(layer::Ground);
    frame();
    EXPECT_FALSE(probe.IsTouchGround);
    probe.transform().setPosition({0, -0.45f, 0});
    frame();
    EXPECT_TRUE(probe.IsTouchGround);
    // The probe stays where it just touched, so only the changed mask can explain losing the
    // ground.
    probe.groundLayer = bit(layer::EnemyMain);
    frame();
    EXPECT_FALSE(probe.IsTouchGround);
}

}  // namespace
}  // namespace combattest
