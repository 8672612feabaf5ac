// The javelin thrower's and the archer's tilt: a random rate drawn once per cycle, the upper
// body leaning while the missile is readied, the shot leaving along the tilt, and the way
// back, finished in the next cycle when the cycle ends first.

#include "soldier_world.h"

#include <cmath>

namespace soldiertest {
namespace {

class Tilt : public SoldierWorld {
protected:
    void SetUp() override {
        SoldierWorld::SetUp();
        for (content::SoldierKindTuning* kind : {&tuning.javelin, &tuning.archer}) {
            kind->attackSpeed = 0.5f;
            kind->timeRotateSet = 0.3f;
            kind->minRandom = -4;
            kind->maxRandom = -2;
        }
    }
    static float tiltOf(const GameObject& part) { return part.transform().localEulerAngles().z; }
};

TEST_F(Tilt, TheUpperBodyLeansByTheDrawnRateAndTheShotLeavesAlongIt) {
    struct Case {
        const char* tag;
        const char* missile;
    };
    standingArcher({-6, 0});
    for (const Case c : {Case{"JavelinCampaignOnGround", "JavelinCampaign"}, Case{"ArcheryCampaignOnGround", "EnemyArrowCampaign"}}) {
        SCOPED_TRACE(c.tag);
        Spawned s = spawn(c.tag, {4, 0});
        runUntil([&] { return s.controller->IsAttacking; }, 3);
        // 0.3 s of tilt ends in the 16th step (the count-down must drop below 0).
        frame(16);
        EXPECT_TRUE(s.controller->WasRotate);
        const int z = s.controller->z;
        EXPECT_TRUE(z == -80 || z == -60) << z;  // 20 x (-4 or -3)
        const float forward = tiltOf(*s.upper);
        EXPECT_NEAR(forward, 16 * 0.02f * static_cast<float>(z) * 2.0f, 0.01f);
        frame();
        EXPECT_NEAR(tiltOf(*s.upper), forward, 1e-4f) << "held until the release";

        runUntil([&] { return flying(c.missile) > 0; }, 100);
        const Vec2 v = missiles(c.missile).back()->getComponent<Rigidbody2D>()->velocity();
        // The firing points faced left; leaning back by the tilt lifts the shot by as much.
        EXPECT_NEAR(std::atan2(v.y, v.x) * kRadToDeg, 180.0f + forward, 0.05f);
        EXPECT_GT(v.y, 0.0f);

        runUntil([&] { return !s.controller->IsTimeRotateBack; }, 100);
        // The way back turns a twentieth of a percent further than the way out.
        EXPECT_NEAR(tiltOf(*s.upper), -0.0005f * forward, 1e-3f);
        runUntil([&] { return !s.controller->IsAttacking; }, 100);
        EXPECT_FALSE(s.controller->WasRandomZ);
        EXPECT_TRUE(s.controller->IsNewAttacking);
        s.root->setActive(false);
        for (GameObject* m : missiles(c.missile)) m->setActive(false);
    }
}

TEST_F(Tilt, ACycleThatEndsBeforeTheWayBackFinishesItBeforeLeaningAgain) {
    // The cycle ends 0.1 s after the release, a third of the way back.
    tuning.javelin.timeWaitAttackSet = 0.7f;
    tuning.javelin.timeWaitInstantiateArrowSet = 0.6f;
    standingArcher({-6, 0});
    Spawned s = spawn("JavelinCampaignOnGround", {4, 0});
    runUntil([&] { return s.controller->IsAttacking; }, 3);
    runUntil([&] { return !s.controller->IsAttacking; }, 100);
    ASSERT_TRUE(s.controller->IsTimeRotateBack);
    const float leftOver = tiltOf(*s.upper);
    ASSERT_LT(leftOver, -1.0f);
    // The next cycle turns on back towards upright first; it does not lean further.
    runUntil([&] { return s.controller->IsAttacking; }, 200);
    float previous = tiltOf(*s.upper);
    while (s.controller->IsTimeRotateBack) {
        frame();
        EXPECT_GE(tiltOf(*s.upper), previous - 1e-4f);
        previous = tiltOf(*s.upper);
    }
    EXPECT_NEAR(tiltOf(*s.upper), 0.0f, 0.05f);
    // Then it leans again for the rest of this cycle with a fresh rate.
    frame(3);
    EXPECT_LT(tiltOf(*s.upper), -1.0f);
}

}  // namespace
}  // namespace soldiertest
