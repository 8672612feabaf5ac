// The horse's beat, on the shipped rider templates against a stand-in archer: the horse walks
// in to its stop, the rider makes one attack, the horse gallops home past where it appeared,
// turns and walks in for the next; a stagger at the stop costs the attack; a rider handed out
// again by the pool starts a fresh beat facing the archer.

#include "rider_world.h"

#include "enemies/mounted/horse_states.h"
#include "enemies/ranged/crossbowman.h"

#include <cmath>

namespace soldiertest {
namespace {

class Beat : public RiderWorld {};

// Releases counted frame by frame: a release is IsDealDamage turning on.
struct ReleaseCounter {
    bool was = false;
    int count = 0;
    void look(const enemies::HorseEnemyController& c) {
        if (c.IsDealDamage && !was) ++count;
        was = c.IsDealDamage;
    }
};

TEST_F(Beat, WalkInOneAttackGallopHomeTurnAndWalkInAgain) {
    riders.horse.rangeMoveSet = 6.0f;
    standingArcher({-4, 0});
    standingInfinityArcher({-4, 0});
    struct Case {
        const char* tag;
        bool infinity;
        const char* missile;
    };
    const Case cases[] = {
        {"HorseBowCampaignOnGround", false, "EnemyArrowCampaign"}, {"HorseCrossCampaignOnGround", false, "EnemyArrowCampaign"},
        {"HorseJavelinCampaignOnGround", false, "JavelinCampaign"}, {"HorseBowEnemy", true, "EnemyArrow"},
        {"HorseCrossBowEnemy", true, "EnemyArrow"},                 {"HorseJavelinEnemy", true, "Javelin"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        Rider r = ride(c.tag, {20, 0}, 1, c.infinity);
        ASSERT_NE(r.controller, nullptr);
        ASSERT_TRUE(r.riderFigure && r.horseFigure);
        EXPECT_FLOAT_EQ(r.beat->rangeMoveMax, 20.0f);
        EXPECT_FLOAT_EQ(r.beat->rangeMoveMin, 14.0f);
        ReleaseCounter releases;

        // Walking in: leftwards at walking speed, both figures walking.
        frame(10);
        EXPECT_NEAR(r.x(), 20.0f - riders.horse.moveSpeedWalk * 0.2f, 0.05f);
        EXPECT_EQ(r.controller->currentState, "Walk");
        EXPECT_EQ(r.riderFigure->currentAnimationName(), "Walk");
        EXPECT_EQ(r.horseFigure->currentAnimationName(), "Walk");

        // He stops at the stop and attacks.
        runUntil([&] { return r.controller->IsAttacking; }, 500);
        ASSERT_TRUE(r.controller->IsAttacking);
        const float stop = r.x();
        EXPECT_LE(stop, 14.0f);
        EXPECT_GT(stop, 14.0f - 0.1f);
        frame(2);
        EXPECT_EQ(r.riderFigure->currentAnimationName(), "Attack");
        EXPECT_EQ(r.horseFigure->currentAnimationName(), "Attack");

        // One release, which sends one missile, then the horse turns and gallops home at run speed.
        for (int i = 0; i < 500 && !r.facingRight(); ++i) {
            const int flyingBefore = flying(c.missile);
            const int releasedBefore = releases.count;
            frame();
            releases.look(*r.controller);
            if (releases.count > releasedBefore) {
                EXPECT_EQ(flying(c.missile), flyingBefore + 1);
            }
        }
        ASSERT_TRUE(r.facingRight());
        EXPECT_EQ(releases.count, 1);
        EXPECT_NEAR(std::fabs(r.x() - stop), 0.0f, 0.1f) << "he stood while he attacked";
        frame(5);
        releases.look(*r.controller);
        EXPECT_NEAR(r.root->getComponent<Rigidbody2D>()->velocity().x, riders.horse.moveSpeedRun, 1e-4f);
        EXPECT_EQ(r.controller->currentState, "Run");
        EXPECT_EQ(r.horseFigure->currentAnimationName(), "Run");
        EXPECT_NEAR(std::fmod(r.root->transform().eulerAngles().y + 360.0f, 360.0f), 180.0f, 1e-3f) << "turned to the right";

        // Past home he turns again and walks in for the next attack, one again.
        float farthest = r.x();
        runUntil([&] {
            releases.look(*r.controller);
            farthest = std::max(farthest, r.x());
            return !r.facingRight();
        }, 500);
        ASSERT_FALSE(r.facingRight());
        EXPECT_GT(farthest, 20.0f);
        EXPECT_EQ(releases.count, 1) << "no attack on the way home";
        runUntil([&] {
            releases.look(*r.controller);
            return r.controller->IsAttacking;
        }, 800);
        ASSERT_TRUE(r.controller->IsAttacking);
        EXPECT_LE(r.x(), 14.0f);
        runUntil([&] {
            releases.look(*r.controller);
            return r.facingRight();
        }, 500);
        EXPECT_EQ(releases.count, 2);
        r.root->setActive(false);
    }
}

TEST_F(Beat, TheHorseStandsWhileTheRiderStaggersIsFrozenOrTheArcherIsDead) {
    auto& archer = standingArcher({-4, 0});
    Rider r = ride("HorseJavelinCampaignOnGround", {20, 0});
    frame(5);
    const float walking = r.x();
    r.controller->IsKnockBack = true;
    frame(3);
    EXPECT_NEAR(r.x(), walking, 0.06f) << "a stagger stops the horse";
    EXPECT_EQ(r.controller->currentState, "KnockBack");
    runUntil([&] { return !r.controller->IsKnockBack; }, 100);
    frame(3);
    EXPECT_LT(r.x(), walking - 0.05f) << "and it walks on after";
    EXPECT_EQ(r.controller->currentState, "Walk");

    archer.s.dead = true;
    frame(1);
    const float standing = r.x();
    frame(10);
    EXPECT_FLOAT_EQ(r.x(), standing);
    EXPECT_EQ(r.riderFigure->currentAnimationName(), "Idle") << "rider and horse idle over a dead archer";
    EXPECT_EQ(r.horseFigure->currentAnimationName(), "Idle");
}

TEST_F(Beat, AStaggerThatEndsAtTheStopAbandonsTheAttack) {
    riders.bow.timeWaitInstantiateArrowSet = 0.8f;
    riders.bow.timeWaitAttackSet = 0.9f;
    standingArcher({-4, 0});
    Rider r = ride("HorseBowCampaignOnGround", {10, 0});
    runUntil([&] { return r.controller->IsAttacking; }, 500);
    ASSERT_TRUE(r.controller->IsAttacking);
    frame(5);
    // An arrow in the rider a few steps into his shot.
    r.stat->health = 1000.0f;
    r.controller->attackPoint = "Body";
    r.combat->TakeDamage(1, false, false);
    ReleaseCounter releases;
    runUntil([&] {
        releases.look(*r.controller);
        return r.facingRight();
    }, 200);
    ASSERT_TRUE(r.facingRight()) << "the horse turns back after the stagger";
    EXPECT_EQ(releases.count, 0) << "without the shot";
    EXPECT_FALSE(r.controller->IsAttacking);
    EXPECT_TRUE(r.controller->IsNewAttacking);
    EXPECT_FLOAT_EQ(r.controller->timeWaitInstantiateArrow, r.controller->timeWaitInstantiateArrowSet);
    // The next arrival attacks in full.
    runUntil([&] { return !r.facingRight(); }, 500);
    runUntil([&] {
        releases.look(*r.controller);
        return releases.count > 0;
    }, 800);
    EXPECT_EQ(releases.count, 1);
}

// An ice arrow breaks the attack off as a stagger does: once thawed, the horse turns back for
// its next ride instead of creeping on towards the archer with its rider's attack spent.
TEST_F(Beat, AFreezeThatBreaksOffTheAttackSendsTheHorseBack) {
    standingArcher({-4, 0});
    Rider r = ride("HorseJavelinCampaignOnGround", {10, 0});
    runUntil([&] { return r.controller->IsAttacking; }, 500);
    ASSERT_TRUE(r.controller->IsAttacking);
    const float stop = r.x();
    frame(3);
    auto* ice = r.root->getComponent<EffectDamage>();
    ice->IsGotArrowIce = true;
    frame(2);
    EXPECT_FALSE(r.controller->IsAttacking) << "the freeze breaks the attack off";
    runUntil([&] { return !ice->IsGotArrowIce; }, 500);
    ASSERT_FALSE(ice->IsGotArrowIce);
    EXPECT_NEAR(r.x(), stop, 0.05f) << "frozen, he stood";
    ReleaseCounter releases;
    runUntil([&] {
        releases.look(*r.controller);
        return r.facingRight();
    }, 200);
    EXPECT_TRUE(r.facingRight()) << "thawed, the horse turns back";
    EXPECT_GT(r.x(), stop - 0.1f) << "and does not walk on past its stop";
    EXPECT_EQ(releases.count, 0);
    runUntil([&] { return !r.facingRight(); }, 500);
    runUntil([&] {
        releases.look(*r.controller);
        return releases.count > 0;
    }, 800);
    EXPECT_EQ(releases.count, 1) << "the next arrival attacks in full";
}

TEST_F(Beat, TheCrossbowmanTracksTheArcherThroughTheWholeCycle) {
    auto& archer = standingArcher({-4, 0});
    Rider r = ride("HorseCrossCampaignOnGround", {12, 0});
    runUntil([&] { return r.controller->IsAttacking; }, 500);
    ASSERT_TRUE(r.controller->IsAttacking);
    const Transform& upper = r.controller->upperBody->transform();
    for (float y : {3.0f, -6.0f, 0.5f}) {
        archer.transform().setPosition({-4, y, 0});
        frame(1);
        if (!r.controller->IsAttacking) break;
        const float a = enemies::aimAngle(r.root->transform().position(), archer.transform().position());
        EXPECT_NEAR(std::remainder(upper.eulerAngles().z - (90.0f - a), 360.0f), 0.0f, 1e-3f) << y;
    }
    runUntil([&] { return !r.controller->IsAttacking; }, 200);
    EXPECT_NEAR(std::remainder(upper.eulerAngles().z, 360.0f), 0.0f, 1e-4f) << "upright again after the cycle";
}

TEST_F(Beat, ARiderHandedOutAgainStartsAFreshBeatFacingTheArcher) {
    standingArcher({-4, 0});
    campaignLevel(5);
    Rider first = ride("HorseBowCampaignOnGround", {12, 0}, 2);
    runUntil([&] { return first.facingRight(); }, 800);
    ASSERT_TRUE(first.facingRight());
    // Killed galloping home: the rider vanishes and the horse runs off before the removal.
    first.controller->attackPoint = "Head";
    first.combat->TakeDamage(100000, true, false);
    runUntil([&] { return !first.root->activeSelf(); }, 1000);
    ASSERT_FALSE(first.root->activeSelf());
    // The pool holds two of a tag: the third hand-out is the first one again.
    Rider second = ride("HorseBowCampaignOnGround", {30, 0}, 1);
    ASSERT_NE(second.root, first.root);
    Rider third = ride("HorseBowCampaignOnGround", {12, 0}, 3);
    ASSERT_EQ(third.root, first.root);
    EXPECT_FALSE(third.facingRight());
    EXPECT_NEAR(std::remainder(third.root->transform().eulerAngles().y, 360.0f), 0.0f, 1e-4f);
    EXPECT_TRUE(third.controller->enemy->activeSelf()) << "the rider is back in the saddle";
    EXPECT_FALSE(third.controller->IsEnemyDead);
    EXPECT_FLOAT_EQ(third.horseX(), 12.0f);
    EXPECT_NEAR(std::remainder(third.controller->horse->transform().eulerAngles().y, 360.0f), 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(third.horse->health, riders.horse.healthLevel0 * 3.0f);
    EXPECT_FALSE(third.horse->IsHorseDead);
    EXPECT_FLOAT_EQ(third.beat->rangeMoveMax, 12.0f);
    frame(5);
    EXPECT_LT(third.x(), 12.0f) << "walking in";
    EXPECT_EQ(third.controller->currentState, "Walk");
}

}  // namespace
}  // namespace soldiertest
