// Stats by level in both modes, the death each zone plays, the death counted once against the
// wave counter of the mode, and the sky carriers: they patrol, stop when their soldier dies
// and leave the field with him.

#include "soldier_world.h"

#include "combat/enemy_move_lr.h"
#include "combat/enemy_move_tb.h"

namespace soldiertest {
namespace {

class Deaths : public SoldierWorld {};

TEST_F(Deaths, StatsFollowTheLevelInBothModes) {
    standingArcher();
    // Soldiers of each mode fight their own archer, so both have to be present. This one stands
    // far off to the left.
    standingInfinityArcher({-30, 0});
    struct Case {
        const char* tag;
        // A pointer to member names the kind's block in SoldierTuning, so one loop can read the
        // expected numbers for all six kinds.
        content::SoldierKindTuning content::SoldierTuning::*kind;
    };
    const Case cases[] = {{"SwordCampaignGround", &content::SoldierTuning::sword},
                          {"SpearCampaignOnSky", &content::SoldierTuning::spear},
                          {"AxeCampaignOnSkyTB", &content::SoldierTuning::axe},
                          {"JavelinCampaignMove", &content::SoldierTuning::javelin},
                          {"ArcheryCampaignOnSkyLR", &content::SoldierTuning::archer},
                          {"CrossBowCampaignOnGround", &content::SoldierTuning::crossbow}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        const content::SoldierKindTuning& k = tuning.*c.kind;
        // At level 5 the campaign health is the base plus five times the step per level, while
        // damage and attack speed stay at the kind's own values.
        Spawned campaign = spawn(c.tag, {3, 0}, 5);
        EXPECT_EQ(campaign.stat->health, k.healthLevel0 + k.healthPerLevel * 5);
        EXPECT_EQ(campaign.stat->attackDamage, k.damageLevel0);
        EXPECT_EQ(campaign.stat->attackSpeed, k.attackSpeed);
        Spawned infinity = spawn(c.tag, {3, 0}, 12, 6.0f, true);
        // Infinity health is the base times the level, without the campaign's step per level.
        // Damage grows by a tenth of the base per level, so level 12 gives 2.2 times the base.
        EXPECT_EQ(infinity.stat->health, k.healthLevel0 * 12);
        EXPECT_FLOAT_EQ(infinity.stat->attackDamage, k.damageLevel0 + k.damageLevel0 * 12 / 10.0f);
        // The same number is expected for all six kinds: in infinity the attack speed follows the
        // level and not the kind's tuning. Level 20 below gives 2.0.
        EXPECT_FLOAT_EQ(infinity.stat->attackSpeed, 0.54f);
        EXPECT_EQ(infinity.combat->attackPowerBonus, 6.0f);
        // The pool's ring hands the same two clones out again: a new life, new numbers.
        Spawned again = spawn(c.tag, {3, 0}, 20, 6.0f, true);
        EXPECT_FLOAT_EQ(again.stat->attackSpeed, 2.0f);
        EXPECT_EQ(again.stat->health, k.healthLevel0 * 20);
    }
}

TEST_F(Deaths, EachZonePlaysItsDeathAndTheCampaignWaveCountsItOnce) {
    standingArcher();
    auto& level = campaignLevel(3);
    struct Case {
        const char* zone;
        const char* animation;
    };
    const Case cases[] = {{"Head", "DieHead"}, {"Body", "DieBody"}, {"Legs", "DieLower"}};
    // The level starts with three soldiers and each zone kills one, so the counter runs 3, 2, 1,
    // 0.
    int left = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zone);
        Spawned s = spawn("ArcheryCampaignOnGround", {3, 0});
        frame(20);  // well into a shot: the upper body leans
        // Tilted by hand so that there is surely a lean for the death to level.
        s.upper->transform().setLocalEulerAngles({0, 0, -30});
        // The death animation is chosen by this string, so it must be set before the damage that
        // kills.
        s.controller->attackPoint = c.zone;
        s.combat->TakeDamage(1000, std::string(c.zone) == "Head", false);
        --left;
        EXPECT_EQ(level.fighting, left);
        // Later arrows into the body count for nothing.
        s.combat->TakeDamage(1000, false, false);
        EXPECT_EQ(level.fighting, left);
        frame();
        EXPECT_EQ(s.figure->currentAnimationName(), c.animation);
        EXPECT_FALSE(s.controller->rb->isKinematic()) << "the body falls";
        EXPECT_EQ(s.upper->transform().localEulerAngles(), (Vec3{0, 0, 0})) << "the lean levelled";
        EXPECT_EQ(s.figure->transform().localEulerAngles().y, 180.0f) << "still facing the archer";
        const float removal = tuning.archer.timeFromDieToDestroyObject;
        // One frame has passed since the death. With N frames in the removal time, this stops at N
        // - 2, with the body still there, and the five frames below end at N + 3, after it has
        // gone.
        frame(static_cast<int>(removal / kFrame) - 3);
        EXPECT_TRUE(s.root->activeSelf());
        frame(5);
        EXPECT_FALSE(s.root->activeSelf()) << "back in the pool";
    }
    EXPECT_EQ(level.fighting, 0);
}

TEST_F(Deaths, AnInfinityDeathLowersTheRunsCounterNotTheLevels) {
    standingInfinityArcher();
    auto& run = infinityRun(2);
    // Both counters exist and start at 2, so lowering the wrong one would show.
    auto& level = campaignLevel(2);
    Spawned s = spawn("SwordCampaignGround", {3, 0}, 1, 0.0f, true);
    s.controller->attackPoint = "Body";
    s.combat->TakeDamage(100000, false, false);
    // A second death of the same soldier must not count: the run ends at 1, not 0.
    s.combat->Die("");
    EXPECT_EQ(run.fighting, 1);
    EXPECT_EQ(level.fighting, 2);
}

TEST_F(Deaths, ASkyCarrierPatrolsStopsWithItsSoldierAndLeavesWithHim) {
    standingArcher({-8, 0});
    campaignLevel(2);
    struct Case {
        const char* tag;
        bool vertical;
        content::PatrolTuning patrol;
    };
    const Case cases[] = {{"ArcheryCampaignOnSkyLR", false, tuning.field.patrolLR},
                          {"CrossBowCampaignOnSkyTB", true, tuning.field.patrolTB}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        Spawned s = spawn(c.tag, {3, 4});
        ASSERT_NE(s.root->getComponent<EnemyPatrol>(), nullptr);
        GameObject& soldier = s.controller->gameObject();
        ASSERT_EQ(soldier.transform().parent(), &s.root->transform());
        // Starting values far outside the patrol, so the first frame replaces both.
        float low = 1000, high = -1000;
        // Time enough to cover the range three times, so the carrier reaches both ends and turns.
        // A range of 2 at speed 1 would take 6 seconds.
        const int frames = static_cast<int>(3.0f * c.patrol.rangeMoveSet / c.patrol.moveSpeed / kFrame);
        for (int i = 0; i < frames; ++i) {
            frame();
            const Vec3 p = s.root->transform().position();
            const float at = c.vertical ? p.y : p.x;
            low = std::min(low, at);
            high = std::max(high, at);
            // The soldier rides on it.
            EXPECT_NEAR(soldier.transform().position().x, p.x, 1e-4f);
        }
        // The patrol runs one way from the spawn point, to the start plus the range, and is not
        // centred on it. Spawned at (3, 4), a carrier starts at y = 4 if it moves vertically and
        // at x = 3 if not.
        const float start = c.vertical ? 4.0f : 3.0f;
        // The position is sampled once per frame, so the turning points are met with a small
        // tolerance.
        EXPECT_NEAR(low, start, 0.05f);
        EXPECT_NEAR(high, start + c.patrol.rangeMoveSet, 0.05f);

        s.controller->attackPoint = "Body";
        s.combat->TakeDamage(100000, false, false);
        // Read straight after the killing blow with no frame between, so even one more step of the
        // patrol would fail the exact comparison.
        const Vec3 stopped = s.root->transform().position();
        frame(10);
        EXPECT_EQ(s.root->transform().position(), stopped);
        frame(static_cast<int>(tuning.archer.timeFromDieToDestroyObject / kFrame) + 2);
        EXPECT_FALSE(s.root->activeSelf()) << "the carrier leaves with its soldier";
        // Handed out again, the soldier stands on his carrier once more.
        Spawned next = spawn(c.tag, {3, 4});
        frame();
        // A killed soldier's body falls, so equal heights show that reuse put him back on the
        // carrier.
        EXPECT_NEAR(next.controller->transform().position().y, next.root->transform().position().y, 1e-4f);
    }
}

TEST_F(Deaths, ABurnedOutSoldierNeitherWalksNorStrikesWhileHeWaitsToLeave) {
    // Set here so that the timing of the blows does not hang on the shipped tuning.
    tuning.sword.attackSpeed = 1.0f;
    tuning.sword.timeWaitAttackSet = 0.5f;
    struct Case {
        const char* what;
        float startX;  // the archer stands at -1
    };
    for (const Case c : {Case{"in reach, between two blows", 0.0f}, Case{"still walking in", 4.0f}}) {
        SCOPED_TRACE(c.what);
        TestCampaignArcher& archer = standingArcher({-1, 0});
        auto& level = campaignLevel(1);
        Spawned s = spawn("SwordCampaignGround", {c.startX, 0});
        frame(5);
        auto* effects = s.root->getComponent<EffectDamage>();
        ASSERT_NE(effects, nullptr);
        // With 1 health left and a huge burn damage, the next frame's burn kills him. The fire is
        // set directly in the fields, so no arrow hit takes part in the death.
        s.stat->health = 1.0f;
        effects->damageGet = 100000;
        effects->IsGotArrowFire = true;
        frame();
        ASSERT_TRUE(s.combat->IsenemyDead);
        EXPECT_EQ(level.fighting, 0);
        // Both the blows and the position are noted after the death, so what he did while alive
        // does not count.
        const std::size_t blows = archer.s.hits.size();
        const Vec3 where = s.root->transform().position();
        // Stops a few frames before the removal time, so that nearly the whole wait is watched.
        // The ten frames further down pass it.
        frame(static_cast<int>(tuning.sword.timeFromDieToDestroyObject / kFrame) - 5);
        ASSERT_TRUE(s.root->activeSelf()) << "still waiting to leave";
        EXPECT_EQ(archer.s.hits.size(), blows) << "a soldier counted dead strikes no more";
        // This check matters most for the case still walking in, as the count of blows does for
        // the one in reach.
        EXPECT_NEAR(s.root->transform().position().x, where.x, 1e-4f);
        // Unlike a soldier killed by a blow, whose body is released to fall.
        EXPECT_TRUE(s.controller->rb->isKinematic()) << "a burn-out does not fall";
        frame(10);
        EXPECT_FALSE(s.root->activeSelf());
        // The next case makes its own archer and level, so these two are removed first, with a
        // frame for the engine to finish.
        engine().destroy(archer.gameObject());
        engine().destroy(level.gameObject());
        frame();
    }
}

}  // namespace
}  // namespace soldiertest
