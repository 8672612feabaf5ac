// The masked boss on his real template: the run-in and the intro that holds the archer, the
// bow phase with its leaning shots, the change to the sword below 70 % of his health, the
// sword cycle (sprint, strike, leap), his staggers, his health bar and his death.

#include "boss_world.h"

#include "combat/if_enemy_arrow.h"
#include "enemies/bosses/boss_check_move.h"
#include "enemies/bosses/boss_move.h"
#include "enemies/bosses/secret_mask_body_part.h"
#include "enemies/bosses/secret_mask_boss_combat.h"
#include "enemies/bosses/secret_mask_boss_controller.h"
#include "enemies/bosses/secret_mask_boss_stat.h"

#include <cmath>
#include <map>
#include <set>

namespace bosstest {
namespace {

using enemies::SecretMaskBossController;
using Mask = Boss<SecretMaskBossController>;

// Well to the right of where the tests place the archer, so the boss has to come in leftwards.
constexpr Vec2 kEntrance{8.0f, kGroundTop};
// Handed to the spawn as the wave's attack force; it comes out as attackPowerBonus on his combat
// component.
constexpr float kWaveForce = 7.0f;

// Gives the tests two ways into the fight. introOver plays the real entrance to its end, while
// tests that need no archer nearby set WasIntro themselves, because hits are ignored until it is
// true.
class MaskFight : public BossWorld {
protected:
    Mask spawnMask() { return spawnBoss<SecretMaskBossController>(content::kSecretMaskBossTag, kEntrance, kWaveForce); }
    enemies::BossMove& moverOf(const Mask& m) { return *m.root->getComponent<enemies::BossMove>(); }
    std::string_view playing(const Mask& m) const { return m.figure ? m.figure->currentAnimationName() : ""; }
    // Euler angles may come back as 0 to 360, so a small lean the other way would look huge. The
    // remainder folds them around zero: 359.8 becomes -0.2.
    float tilt(const Mask& m) const { return std::remainder(m.controller->upperBody->transform().localEulerAngles().z, 360.0f); }

    // The archer inside his fight range where he stands; the intro is run to its end.
    BossArcher& introOver(Mask& m, Vec2 archerFeet = {1.0f, kGroundTop}) {
        BossArcher& archer = archerAt(archerFeet);
        runUntil([&] { return m.controller->WasIntro; });
        EXPECT_TRUE(m.controller->WasIntro);
        return archer;
    }
    // Strikes him directly instead of through an arrow, so the damage is exact and lands at once.
    // Before the intro is over such a hit changes nothing.
    void hitBody(Mask& m, int damage) {
        m.controller->attackPoint = "Body";
        m.combat->TakeDamage(damage, false, false);
    }
    // Below the threshold and through the phase change.
    void drawSword(Mask& m) {
        // Taking 40 % of full health leaves about 60 %, under the 70 % threshold. From 19000 that
        // is 7600 damage and 11400 left, against a threshold of 13300. Called on a boss already
        // wounded it still takes 40 % of what remains.
        hitBody(m, static_cast<int>(m.stat->health * 0.4f));
        runUntil([&] { return m.controller->WasDropBow; });
        ASSERT_TRUE(m.controller->WasDropBow);
    }
    std::vector<IfEnemyArrow*> bowArrows() const { return live<IfEnemyArrow>(); }
    std::size_t objectCount() const { return engine_->objects().size(); }
};

TEST_F(MaskFight, TheWavesSpawnSetsHimUpForTheInfinityRun) {
    archerAt({-10.0f, kGroundTop});
    Mask m = spawnMask();
    ASSERT_NE(m.controller, nullptr);
    const content::MaskTuning& t = tuning.mask;
    EXPECT_TRUE(m.controller->IsInfinityGame);
    // 19 is spawnBoss's default level, and his health is that level times the tuning's base value.
    EXPECT_FLOAT_EQ(m.stat->health, 19.0f * t.healthLevel0);
    EXPECT_FLOAT_EQ(m.stat->attackSpeed, 1.3f);
    EXPECT_FLOAT_EQ(m.combat->attackPowerBonus, kWaveForce);
    EXPECT_NE(dynamic_cast<enemies::SecretMaskBossCombat*>(m.combat), nullptr);
    EXPECT_TRUE(m.root->getComponent<EffectDamage>()->IsBoss);
    // The entrance goes through the run controller.
    ASSERT_EQ(run->calls, std::vector<std::string>{"StartIntro"});
    EXPECT_FLOAT_EQ(run->shakeIntervals[0], t.timeBetweenDropCamera);
    EXPECT_FALSE(m.controller->rb->isKinematic()) << "he runs in under gravity";
    // The timers have to start full, because a pooled boss may come back with those of his
    // previous life partly run down.
    EXPECT_FLOAT_EQ(m.controller->timeIntro, t.timeIntroSet);
    EXPECT_FLOAT_EQ(m.controller->timeDropBow, t.timeDropBowSet);
    EXPECT_FLOAT_EQ(m.controller->timeJump, t.timeJumpSet);
    EXPECT_FLOAT_EQ(m.controller->timeWaitAttackSword, t.timeWaitAttackSwordSet);
    EXPECT_FALSE(m.controller->WasIntro || m.controller->WasDropBow || m.controller->IsOnRangeFight ||
                 m.controller->IsOnrangeAttack || m.controller->IsTimeDropBow);
    ASSERT_FALSE(m.controller->arrEnemyPart.empty());
    // The upper body is the part that leans for the bow shots and is straightened again, so the
    // controller's reference and the first entry of the part list must be the same object.
    EXPECT_EQ(m.controller->arrEnemyPart[0].get(), m.controller->upperBody.get());
    ASSERT_NE(m.figure, nullptr) << "the figure file loads";
}

TEST_F(MaskFight, HeRunsInThenHisIntroHoldsTheArcherAndHitsAreIgnored) {
    // Far enough from the entrance that he has to run a while before his fight range reaches the
    // archer.
    BossArcher& archer = archerAt({-8.0f, kGroundTop});
    Mask m = spawnMask();
    frame();
    EXPECT_EQ(m.controller->currentState, "RunToIntro");
    EXPECT_FLOAT_EQ(m.controller->rb->velocity().x, -tuning.mask.mover.moveSpeed);
    // The figure takes over the new state a frame after the controller has chosen it, so animation
    // checks in these tests run one more frame first.
    frame();
    EXPECT_EQ(playing(m), "RunToIntro");
    runUntil([&] { return m.controller->IsOnRangeFight; });
    // The wait above ends in the frame the range flag is set; the state is checked after one more.
    frame();
    EXPECT_EQ(m.controller->currentState, "Intro");
    EXPECT_TRUE(archer.intro);
    EXPECT_TRUE(moverOf(m).IsStop);

    const float health = m.stat->health;
    // Counting the objects catches side effects that the health value would not show, such as a
    // particle spawned for a hit that did not count.
    const std::size_t objects = objectCount();
    hitBody(m, 100);
    EXPECT_FLOAT_EQ(m.stat->health, health);
    EXPECT_FALSE(m.controller->IsKnockBack);
    EXPECT_EQ(objectCount(), objects) << "no hit particle, no pop-up";

    const int frames = runUntil([&] { return m.controller->WasIntro; });
    // The count starts after the intro has already begun, which is why two frames of difference
    // are allowed.
    EXPECT_NEAR(frames * kFrame, tuning.mask.timeIntroSet, 2 * kFrame);
    EXPECT_FALSE(archer.intro);
    EXPECT_EQ(run->count("EndIntro"), 1);
    EXPECT_TRUE(m.controller->rb->isKinematic()) << "he stands his ground without gravity";
    frame();
    EXPECT_TRUE(m.controller->currentState == "IdleBow" || m.controller->currentState == "AttackBow");
    hitBody(m, 100);
    // The same 100 damage that did nothing during the intro is now taken in full, with no
    // reduction or bonus.
    EXPECT_FLOAT_EQ(m.stat->health, health - 100.0f);
    EXPECT_TRUE(m.controller->IsKnockBack);
}

TEST_F(MaskFight, HeDrawsHisSwordOnceTheFirstHitLeavesHimBelowSeventyPercent) {
    // Must come before the first spawn, since the pool builds its templates from a copy of the
    // tuning made then. A base of 1000 gives 19000 health at level 19 and a round threshold of
    // 13300.
    tuning.mask.healthLevel0 = 1000.0f;
    // Out of his reach, so no attack mixes with the hits the test deals itself.
    archerAt({-30.0f, kGroundTop});
    Mask m = spawnMask();
    m.controller->WasIntro = true;
    ASSERT_FLOAT_EQ(m.stat->health, 19000.0f);
    struct Step {
        int damage;
        float health;
        bool requested;
    };
    // The threshold is strict: 19000 - 5000 - 700 leaves exactly 13300, which is 70 % and asks for
    // nothing, and one more point brings the change.
    const Step steps[] = {{5000, 14000.0f, false}, {700, 13300.0f, false}, {1, 13299.0f, true}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.health);
        hitBody(m, s.damage);
        frame();
        EXPECT_FLOAT_EQ(m.stat->health, s.health);
        // Either flag counts as a request, because IsTimeDropBow marks the draw in progress and
        // WasDropBow its end.
        EXPECT_EQ(m.controller->IsTimeDropBow || m.controller->WasDropBow, s.requested);
    }
    // The stagger of that hit shows first, then the sword is drawn.
    int frames = runUntil([&] { return !m.controller->IsKnockBack; }, 100);
    frame();
    ++frames;
    EXPECT_EQ(m.controller->currentState, "DropBowDrawSword");
    EXPECT_NEAR(m.controller->upperBody->transform().eulerAngles().z, 0.0f, 1e-4f) << "the upper body straightened";
    frames += runUntil([&] { return m.controller->WasDropBow; });
    EXPECT_NEAR(frames * kFrame, tuning.mask.timeDropBowSet, 3 * kFrame);
    EXPECT_FALSE(m.controller->rb->isKinematic());
    // Requested once per spawn: health back up and down again asks for nothing.
    m.controller->WasDropBow = false;
    m.stat->health = 19000.0f;
    frame();
    hitBody(m, 10000);
    frame();
    EXPECT_FALSE(m.controller->IsTimeDropBow);
    // A new spawn asks again.
    m.root->setActive(false);
    Mask again = spawnMask();
    // The pool hands back the very same object, so the request flag has to be cleared by the spawn
    // and not by a fresh component.
    ASSERT_EQ(again.root, m.root);
    again.controller->WasIntro = true;
    // 19000 - 5701 = 13299, the first whole value below the threshold, reached this time in a
    // single hit.
    hitBody(again, 5701);
    frame();
    EXPECT_TRUE(again.controller->IsTimeDropBow);
}

TEST_F(MaskFight, NoShotLeavesWhileHeDrawsHisSwordAndHisFirstSwordCycleWaitsForTheArcher) {
    Mask m = spawnMask();
    introOver(m);
    // Stops between the start of a shot and its release, the one stretch in which the phase change
    // could still let an arrow go.
    runUntil([&] { return m.controller->IsAttacking && !m.controller->IsDealDamage; }, 200);
    ASSERT_TRUE(m.controller->IsAttacking) << "a shot under way";
    const std::size_t arrows = bowArrows().size();
    // Below the threshold without a stagger (a burn, say).
    m.stat->health = m.stat->healthLevel0 * 19.0f * 0.5f;
    frame();
    ASSERT_TRUE(m.controller->IsTimeDropBow);
    while (!m.controller->WasDropBow) {
        frame();
        ASSERT_FALSE(m.controller->IsAttacking) << "the bow is being thrown away";
        // The last frame of the draw already moves on to the next state, so the state is compared
        // while the draw is still going.
        if (!m.controller->WasDropBow) {
            ASSERT_EQ(m.controller->currentState, "DropBowDrawSword");
        }
    }
    EXPECT_EQ(bowArrows().size(), arrows);
    EXPECT_EQ(m.controller->currentState, "Run") << "he sprints before he swings";
    EXPECT_FALSE(m.controller->IsAttacking);
}

// Follows six shots from release to the end of their lean, collecting the tilt rates and launch
// velocities on the way and judging them together afterwards.
TEST_F(MaskFight, HisBowArrowsCarryHalfHisDamageAndLeaveLeaning) {
    Mask m = spawnMask();
    introOver(m);
    std::set<int> rates;
    std::map<IfEnemyArrow*, Vec2> launched;  // each arrow's velocity when first seen in flight
    for (int shot = 0; shot < 6; ++shot) {
        // IsAttacking together with IsDealDamage marks the moment after the arrow has left, when
        // both the rate and the new arrow can be read.
        runUntil([&] { return m.controller->IsAttacking && m.controller->IsDealDamage; }, 200);
        ASSERT_TRUE(m.controller->IsDealDamage) << "shot " << shot << " released";
        rates.insert(m.controller->z);
        // emplace keeps an existing entry, so an arrow seen again during a later shot keeps the
        // velocity it had at first sight, before gravity had bent it further.
        for (IfEnemyArrow* arrow : bowArrows()) launched.emplace(arrow, arrow->rb->velocity());
        // The lean is turned back after the release, partly in the next cycle.
        runUntil([&] { return !m.controller->IsTimeRotateBack; }, 200);
        EXPECT_LT(std::abs(tilt(m)), 0.5f) << "shot " << shot << ": its lean turned back";
    }
    ASSERT_GE(launched.size(), 1u);
    for (const auto& [arrow, velocity] : launched) {
        EXPECT_FLOAT_EQ(arrow->attackDamage, m.stat->attackDamage * 0.5f);
        EXPECT_LT(velocity.x, 0.0f) << "towards the archer";
        EXPECT_GT(velocity.y, 0.0f) << "lobbed: he leans back before he shoots";
    }
    // The tilt rate: -10 times a whole number from minRandom to maxRandom - 1.
    for (int z : rates) {
        SCOPED_TRACE(z);
        EXPECT_EQ(z % 10, 0);
        // The rate is stored negative, so it is turned round first: a rate of -30 stands for the
        // whole number 3.
        EXPECT_GE(-z / 10, tuning.mask.minRandom);
        EXPECT_LE(-z / 10, tuning.mask.maxRandom - 1);
    }
}

TEST_F(MaskFight, ABowShotReachesTheArcherWithHalfTheDamage) {
    Mask m = spawnMask();
    BossArcher& archer = introOver(m);
    // The lean is random and a shot may miss, so the limit leaves time for many of them; the first
    // to land is judged.
    runUntil([&] { return !archer.s.hits.empty(); }, 2000);
    ASSERT_FALSE(archer.s.hits.empty()) << "his arrows land on the archer where he stands";
    // The enemy arrow's own rules on the damage it carries, half his.
    const int A = static_cast<int>(m.stat->attackDamage * 0.5f);
    const Hit& hit = archer.s.hits[0];
    // Head shots are tested first, so a hit carrying both flags is held to the head-shot range.
    if (hit.IsHeadShot) {
        EXPECT_GE(hit.damage, 2 * A);
        EXPECT_LT(hit.damage, 2 * A + 30);
    } else if (hit.IsCriticalHit) {
        EXPECT_GE(hit.damage, static_cast<int>(A * 1.5f));
        EXPECT_LT(hit.damage, static_cast<int>(A * 1.5f) + 20);
    } else {
        EXPECT_GE(hit.damage, A);
        EXPECT_LT(hit.damage, A + 10);
    }
}

TEST_F(MaskFight, TheSwordCycleSprintsStrikesOnceLeapsAndMustReachTheArcherAgain) {
    Mask m = spawnMask();
    // Two units further from the entrance than the default spot, which leaves him ground to cover
    // with the sword before the archer is in reach.
    BossArcher& archer = introOver(m, {-1.0f, kGroundTop});
    drawSword(m);
    frame();
    EXPECT_EQ(m.controller->currentState, "Run");
    EXPECT_FLOAT_EQ(moverOf(m).moveSpeed, tuning.mask.runSpeed);
    frame();
    EXPECT_FLOAT_EQ(m.controller->rb->velocity().x, -tuning.mask.runSpeed);
    EXPECT_EQ(playing(m), "Run");

    // Bow arrows may already have struck during the earlier phase, so sword blows are counted from
    // this base.
    const std::size_t bowHits = archer.s.hits.size();
    runUntil([&] { return archer.s.hits.size() > bowHits; }, 400);
    ASSERT_EQ(archer.s.hits.size(), bowHits + 1);
    EXPECT_EQ(archer.s.hits.back().damage, static_cast<int>(m.stat->attackDamage)) << "a sword blow deals the full damage";
    EXPECT_EQ(m.controller->currentState, "AttackSword");
    // The range flag latches when he reaches the archer and stays set through the strike; the leap
    // is what clears it.
    EXPECT_TRUE(m.controller->IsOnrangeAttack);

    runUntil([&] { return m.controller->IsTimeJump; }, 200);
    ASSERT_TRUE(m.controller->IsTimeJump);
    // The blade may overlap the archer for many frames of the swing, yet the count must still have
    // gone up by just one.
    EXPECT_EQ(archer.s.hits.size(), bowHits + 1) << "one blow per strike";
    EXPECT_EQ(m.controller->currentState, "Jump");
    EXPECT_FALSE(m.controller->IsOnrangeAttack);
    EXPECT_GT(m.controller->rb->velocity().y, 0.0f) << "he leaps up";
    frame();
    EXPECT_EQ(playing(m), "Jump");
    // While in the air the attack range cannot latch, with the archer inside it or not.
    int leapFrames = 0;
    while (m.controller->IsTimeJump && leapFrames < 400) {
        EXPECT_FALSE(m.controller->IsOnrangeAttack);
        frame();
        ++leapFrames;
    }
    // One frame of the leap was already spent on the animation check above, hence the allowance of
    // one frame.
    EXPECT_GE(leapFrames * kFrame, tuning.mask.timeJumpSet - kFrame);
    EXPECT_TRUE(m.controller->IsTouchGround);
    runUntil([&] { return archer.s.hits.size() > bowHits + 1; }, 400);
    EXPECT_EQ(archer.s.hits.size(), bowHits + 2) << "and strikes again once he has reached the archer again";
}

TEST_F(MaskFight, AStaggerInTheBowPhaseCancelsTheShotInProgress) {
    Mask m = spawnMask();
    introOver(m);
    // WasRotate shows that the lean has begun, so the stagger has something to undo.
    runUntil([&] { return m.controller->IsAttacking && m.controller->WasRotate; }, 200);
    ASSERT_TRUE(m.controller->IsAttacking);
    // The hit has to come while time remains before the release, otherwise the arrow would be gone
    // and nothing would be left to cancel.
    ASSERT_GT(m.controller->timeWaitInstantiateArrow, 0.05f) << "before the release";
    const std::size_t arrows = bowArrows().size();
    hitBody(m, 10);
    frame();
    EXPECT_EQ(m.controller->currentState, "KnockBackBow");
    EXPECT_FALSE(m.controller->IsAttacking);
    // Both timers are refilled, so the next shot starts from the beginning instead of resuming the
    // cut-short one and firing early.
    EXPECT_FLOAT_EQ(m.controller->timeWaitInstantiateArrow, tuning.mask.timeWaitInstantiateArrowSet);
    EXPECT_FLOAT_EQ(m.controller->timeWaitAttack, tuning.mask.timeWaitAttackSet);
    EXPECT_NEAR(tilt(m), 0.0f, 1e-3f) << "the cut-short lean is undone";
    frame();
    EXPECT_EQ(playing(m), "KnockBackBow");
    runUntil([&] { return !m.controller->IsKnockBack; }, 200);
    EXPECT_EQ(bowArrows().size(), arrows) << "the cancelled shot never left";
    // Through the staggers the aim never drifts: a shot later, he stands upright again.
    for (int i = 0; i < 3; ++i) {
        // Interrupting the lean three times in a row would add up any part of it left uncorrected;
        // the last check then measures a shot that ran its course.
        runUntil([&] { return m.controller->IsAttacking && m.controller->WasRotate; }, 200);
        hitBody(m, 10);
        runUntil([&] { return !m.controller->IsKnockBack; }, 200);
    }
    runUntil([&] { return m.controller->IsAttacking && m.controller->IsTimeRotateBack; }, 200);
    runUntil([&] { return !m.controller->IsTimeRotateBack; }, 200);
    EXPECT_LT(std::abs(tilt(m)), 0.5f);
}

TEST_F(MaskFight, AHitWhileTheAttackRangeIsLatchedWaitsForTheLeapToShowItsStagger) {
    Mask m = spawnMask();
    introOver(m, {-1.0f, kGroundTop});
    drawSword(m);
    runUntil([&] { return m.controller->IsOnrangeAttack; }, 400);
    ASSERT_TRUE(m.controller->IsOnrangeAttack);
    // The knock-back is recorded at once even though it is not shown yet, which is how it can
    // still play after the leap.
    hitBody(m, 10);
    EXPECT_TRUE(m.controller->IsKnockBack);
    frame();
    EXPECT_NE(m.controller->currentState, "KnockBackSword") << "not interrupted in attack range";
    runUntil([&] { return m.controller->IsTimeJump; }, 200);
    // Two waits are needed: the leap has to clear the range latch first, and the postponed stagger
    // follows it.
    runUntil([&] { return m.controller->currentState == "KnockBackSword"; }, 200);
    EXPECT_EQ(m.controller->currentState, "KnockBackSword") << "the stagger plays once the latch is cleared";
}

// The archer's death must not cut off an action that cannot stop halfway, while a boss with
// nothing under way falls back to the idle state of the weapon he holds.
TEST_F(MaskFight, WhenTheArcherDiesALeapOrTheSwordDrawPlaysOnElseHeIdlesWithHisWeapon) {
    struct Case {
        const char* name;
        int phase;  // 0 bow, 1 drawing the sword, 2 sword, 3 leaping
        const char* state;
    };
    const Case cases[] = {
        {"bow phase", 0, "IdleBow"},
        {"drawing his sword", 1, "DropBowDrawSword"},
        {"sword phase", 2, "IdleSword"},
        {"leaping", 3, "Jump"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mask m = spawnMask();
        BossArcher& archer = introOver(m, {-1.0f, kGroundTop});
        if (c.phase == 1) {
            // The same blow as in drawSword, but the wait ends at the request, so the archer dies
            // while the draw is still going on.
            hitBody(m, static_cast<int>(m.stat->health * 0.4f));
            runUntil([&] { return m.controller->IsTimeDropBow; }, 10);
        } else if (c.phase >= 2) {
            drawSword(m);
            if (c.phase == 3) runUntil([&] { return m.controller->IsTimeJump; }, 600);
            else runUntil([&] { return m.controller->currentState == "Run"; }, 10);
        }
        archer.s.dead = true;
        // Two frames: one for the controller to notice the death and settle its state, one for the
        // figure to follow.
        frame(2);
        EXPECT_EQ(m.controller->currentState, c.state);
        EXPECT_EQ(playing(m), c.state);
        // Switching him off returns him to the pool for the next case, and the archer is removed
        // because introOver makes a new one.
        m.root->setActive(false);
        engine().destroy(archer.gameObject());
        frame();
    }
}

TEST_F(MaskFight, TheHealthBarFollowsHisWoundsButNotTheKillingBlow) {
    archerAt({-30.0f, kGroundTop});
    Mask m = spawnMask();
    auto* stat = dynamic_cast<enemies::SecretBossStat*>(m.stat);
    ASSERT_NE(stat, nullptr);
    auto& bar = engine().createObject("statSecretUI").addComponent<shell::Stat>();
    stat->SetupShowStat(&bar);
    const float max = 19.0f * tuning.mask.healthLevel0;
    EXPECT_FLOAT_EQ(bar.GetMaxStat(), max);
    EXPECT_FLOAT_EQ(bar.GetCurrentStat(), max);
    m.controller->WasIntro = true;
    // The half point shows the rounding: 500.5 - 40 leaves 460.5, and the bar is given the whole
    // number 460.
    m.stat->health = 500.5f;
    hitBody(m, 40);
    EXPECT_FLOAT_EQ(bar.GetCurrentStat(), 460.0f);
    // This blow kills, and the bar stays at its last value instead of falling to zero or below.
    hitBody(m, 1000);
    EXPECT_FLOAT_EQ(bar.GetCurrentStat(), 460.0f);
}

TEST_F(MaskFight, HisDeathIsOneAnimationAndLowersTheWaveCounterOnce) {
    BossArcher& archer = archerAt({-30.0f, kGroundTop});
    for (const char* zone : {"Head", "Legs"}) {
        SCOPED_TRACE(zone);
        // Set again for both deaths, so a counter lowered twice would show as -1.
        run->fighting = 1;
        Mask m = spawnMask();
        m.controller->WasIntro = true;
        // Skipping the intro also skips its switch to a kinematic body, so it is made here;
        // without it the check that death brings gravity back would prove nothing.
        m.controller->rb->setKinematic(true);
        m.controller->attackPoint = zone;
        // The cast drops any fraction, and the extra point makes up for it, so the blow always
        // exceeds his health.
        m.combat->TakeDamage(static_cast<int>(m.stat->health) + 1, false, false);
        EXPECT_TRUE(m.controller->IsEnemyDead);
        EXPECT_EQ(m.controller->currentState, "Die");
        EXPECT_FALSE(m.controller->rb->isKinematic()) << "he falls where he stood";
        EXPECT_EQ(run->fighting, 0);
        // A hit on the body already down must not count as another death.
        m.combat->TakeDamage(50, false, false);
        EXPECT_EQ(run->fighting, 0);
        frame();
        EXPECT_EQ(playing(m), "Die");
        runUntil([&] { return !m.root->activeSelf(); }, 400);
        EXPECT_FALSE(m.root->activeSelf());
    }
    // Two deaths, two regenerations: the repeated hit on the dead boss gave the archer nothing
    // more.
    EXPECT_EQ(archer.regens, 2);
}

TEST_F(MaskFight, ADeathDuringTheSwordDrawOrAtTheEndOfASwingIsNeverPlayedOver) {
    // He falls while drawing his sword, or by the arrow that lands in the very step his swing
    // ends (the leap back is due): either way he lies dead until he is removed.
    struct Case {
        const char* name;
        bool drawing;
    };
    const Case cases[] = {{"drawing his sword", true}, {"a leap due", false}};
    BossArcher& archer = archerAt({-30.0f, kGroundTop});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mask m = spawnMask();
        m.controller->WasIntro = true;
        // Set by hand because the archer is too far away for the probe to find, and he should
        // count as being in the fight.
        m.controller->IsOnRangeFight = true;
        if (c.drawing) {
            hitBody(m, static_cast<int>(m.stat->health * 0.4f));
            runUntil([&] { return m.controller->currentState == "DropBowDrawSword"; }, 100);
            ASSERT_TRUE(m.controller->IsTimeDropBow);
        } else {
            // Marks the swing as over, so his next update would start the leap if death did not
            // come first.
            m.controller->WasAttack = true;
        }
        hitBody(m, static_cast<int>(m.stat->health) + 1);
        ASSERT_TRUE(m.controller->IsEnemyDead);
        std::vector<std::string> shown;
        // runUntil tests its condition before the first frame, so the record starts with the state
        // straight after the killing blow. A state is added when it differs from the last one, so
        // even a single frame of another animation would appear in the list.
        runUntil([&] {
            if (shown.empty() || shown.back() != m.controller->currentState) shown.push_back(m.controller->currentState);
            return !m.root->activeSelf();
        }, 400);
        EXPECT_FALSE(m.root->activeSelf());
        EXPECT_EQ(shown, std::vector<std::string>{"Die"}) << "from his fall to his removal";
        EXPECT_FALSE(m.controller->WasDropBow) << "a dead man finishes no sword draw";
        EXPECT_FALSE(m.controller->IsTimeJump) << "nor leaps";
    }
    EXPECT_EQ(archer.regens, 2);
}

TEST_F(MaskFight, EachStateNamesItsAnimationLoopAndSpeedAndOthersChangeNothing) {
    struct Case {
        const char* state;
        bool loop;
        float speed;
    };
    const Case cases[] = {
        {"IdleBow", true, 1.0f},          {"IdleSword", true, 1.0f},     {"AttackBow", false, 1.0f},
        {"AttackSword", false, 1.0f},     {"Die", false, 1.0f},          {"DropBowDrawSword", false, 1.0f},
        {"Intro", false, 1.0f},           {"Jump", true, 2.0f},          {"KnockBackBow", false, 1.0f},
        {"KnockBackSword", false, 1.0f},  {"Run", true, 2.0f},           {"RunToIntro", true, 1.0f},
    };
    archerAt({-30.0f, kGroundTop});
    Mask m = spawnMask();
    // The choice of animation is asked of the body part directly, which covers states that are
    // hard to reach in a short fight.
    auto* part = m.controller->arrSecretMaskBossBodyPart[0]->getComponent<enemies::SecretMaskBossBodyPart>();
    ASSERT_NE(part, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        const auto choice = part->choose(c.state);
        ASSERT_TRUE(choice.has_value());
        EXPECT_EQ(choice->animation, c.state) << "the figure names its animations after the states";
        EXPECT_EQ(choice->loop, c.loop);
        EXPECT_FLOAT_EQ(choice->speed, c.speed);
        part->SetCharacterState(c.state);
        // No frame is run in between: SetCharacterState switches the figure at once.
        EXPECT_EQ(playing(m), c.state);
    }
    EXPECT_FALSE(part->choose("Idle").has_value());
    part->SetCharacterState("Idle");
    // RunToIntro is the last entry in the table, so it is what was playing when the unknown state
    // came in.
    EXPECT_EQ(playing(m), "RunToIntro") << "an unknown state leaves the animation as it was";
}

}  // namespace
}  // namespace bosstest
