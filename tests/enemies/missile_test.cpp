// The throwers and bowmen: one missile per cycle, released timeWaitInstantiateArrowSet into
// it, launched along the firing points with the wave's force; the level's jitter on the
// speed, the crossbowman's speed by distance and his aim.

#include "soldier_world.h"

#include "combat/arrow_infinity.h"
#include "enemies/foot/missile_launch.h"
#include "enemies/ranged/crossbowman.h"
#include "enemies/ranged/enemy_archer.h"

#include <cmath>

namespace soldiertest {
namespace {

class Missiles : public SoldierWorld {};

struct ShooterCase {
    const char* tag;
    const char* missile;
    content::SoldierKindTuning content::SoldierTuning::*kind;
    float floor;  // the lowest speed factor
};

const ShooterCase kShooters[] = {
    {"AxeCampaignOnGround", "EnemyAxeCampaign", &content::SoldierTuning::axe, 20.0f},
    {"JavelinCampaignOnGround", "JavelinCampaign", &content::SoldierTuning::javelin, 20.0f},
    {"ArcheryCampaignOnGround", "EnemyArrowCampaign", &content::SoldierTuning::archer, 10.0f},
    {"CrossBowCampaignOnGround", "EnemyArrowCampaign", &content::SoldierTuning::crossbow, 10.0f},
    {"AxeCampaignOnSkyLR", "EnemyAxeCampaign", &content::SoldierTuning::axe, 20.0f},
    {"ArcheryCampaignOnSkyTB", "EnemyArrowCampaign", &content::SoldierTuning::archer, 10.0f},
};

TEST_F(Missiles, OneMissilePerCycleReleasedPartWayWithTheWavesForce) {
    for (const ShooterCase& c : kShooters) {
        SCOPED_TRACE(c.tag);
        (tuning.*c.kind).attackSpeed = 0.5f;  // a cycle every two seconds
    }
    standingArcher({-6, 0});
    for (const ShooterCase& c : kShooters) {
        SCOPED_TRACE(c.tag);
        const content::SoldierKindTuning& kind = tuning.*c.kind;
        const int before = flying(c.missile);
        Spawned s = spawn(c.tag, {5, 2}, 1, 8.5f);
        // The first step after the clock has moved on starts the cycle.
        runUntil([&] { return s.controller->IsAttacking; }, 3);
        ASSERT_TRUE(s.controller->IsAttacking);
        const double started = engine().time().time;
        runUntil([&] { return flying(c.missile) > before; }, 200);
        ASSERT_EQ(flying(c.missile), before + 1);
        EXPECT_NEAR(engine().time().time - started, kind.timeWaitInstantiateArrowSet, 0.041);

        GameObject* missile = missiles(c.missile).back();
        auto* flight = missile->getComponent<ArrowInfinity>();
        EXPECT_EQ(flight->attackDamage, s.stat->attackDamage);
        EXPECT_FALSE(flight->hasHit);
        // The launch speed is the launch vector times a speed factor times the wave's force.
        const Vec2 v = missile->getComponent<Rigidbody2D>()->velocity();
        const float launch = Vec2{kind.releaseEnd.x - kind.release.x, kind.releaseEnd.y - kind.release.y}.length();
        const float factor = v.length() / (launch * 8.5f);
        EXPECT_GE(factor, c.floor - 0.01f);
        EXPECT_LE(factor, 4.0f * 11.0f + 0.01f);  // the crossbow: four times the 11 units; throws: reach + 30 at most
        EXPECT_LT(v.x, 0.0f) << "thrown towards the archer";

        // Nothing more in this cycle, one more in the next.
        frame(static_cast<int>((2.0 - kind.timeWaitInstantiateArrowSet) / kFrame) - 3);
        EXPECT_EQ(flying(c.missile), before + 1);
        frame(static_cast<int>(kind.timeWaitInstantiateArrowSet / kFrame) + 6);
        EXPECT_EQ(flying(c.missile), before + 2);
        s.root->setActive(false);
        for (GameObject* m : missiles(c.missile)) m->setActive(false);
    }
}

TEST_F(Missiles, TheThrowSpeedJitterNarrowsAsTheLevelRises) {
    struct Case {
        const char* kind;
        enemies::JitterRange (*table)(int);
        int level;
        int min, max;
    };
    const Case cases[] = {
        {"axe", enemies::axeJitter, 1, -10, 30},    {"axe", enemies::axeJitter, 5, -10, 30},
        {"axe", enemies::axeJitter, 6, -6, 15},     {"axe", enemies::axeJitter, 10, -6, 15},
        {"axe", enemies::axeJitter, 11, -4, 9},     {"axe", enemies::axeJitter, 15, -4, 9},
        {"axe", enemies::axeJitter, 16, -2, 2},     {"axe", enemies::axeJitter, 40, -2, 2},
        {"javelin", enemies::javelinJitter, 5, -20, 30}, {"javelin", enemies::javelinJitter, 6, -15, 20},
        {"javelin", enemies::javelinJitter, 11, -10, 15}, {"javelin", enemies::javelinJitter, 16, -5, 5},
        {"archer", enemies::archerJitter, 1, -10, 20}, {"archer", enemies::archerJitter, 2, -10, 20},
        {"archer", enemies::archerJitter, 3, -5, 14},  {"archer", enemies::archerJitter, 10, -5, 14},
        {"archer", enemies::archerJitter, 11, -3, 9},  {"archer", enemies::archerJitter, 16, -2, 5},
    };
    standingArcher();
    Spawned s = spawn("AxeCampaignOnGround", {5, 0});
    for (const Case& c : cases) {
        // Every whole number of the range comes up, and nothing outside it; well above the floor.
        int low = 1000, high = -1000;
        for (int i = 0; i < 2000; ++i) {
            const float f = enemies::throwSpeedFactor(*s.combat, 100.0f, c.table(c.level), 20.0f) - 100.0f;
            low = std::min(low, static_cast<int>(std::lround(f)));
            high = std::max(high, static_cast<int>(std::lround(f)));
        }
        EXPECT_EQ(low, c.min) << c.kind << " level " << c.level;
        EXPECT_EQ(high, c.max) << c.kind << " level " << c.level;
    }
    // Close in, reach plus jitter falls under the floor, which holds.
    for (int i = 0; i < 200; ++i) EXPECT_EQ(enemies::throwSpeedFactor(*s.combat, 1.0f, {-2, 2}, 20.0f), 20.0f);
    for (int i = 0; i < 200; ++i) EXPECT_EQ(enemies::throwSpeedFactor(*s.combat, 0.0f, {-10, 9}, 10.0f), 10.0f);
}

TEST(MissileReach, IsTheHorizontalDistanceAndZeroWhenTheThrowerIsStraightAbove) {
    EXPECT_FLOAT_EQ(enemies::reachTo({3, 4, 0}, {3, 4, 0}, {0, 0, 0}), 3.0f);
    EXPECT_FLOAT_EQ(enemies::reachTo({-1, 0, 0}, {0, 0, 0}, {-6, 0, 0}), 5.0f);
    // The end point is level with the archer but the thrower stands far higher: no real reach.
    EXPECT_EQ(enemies::reachTo({1, 0, 0}, {0, 10, 0}, {0, 0, 0}), 0.0f);
}

TEST(CrossbowAim, TheAngleFromTheVerticalToTheArcher) {
    struct Case {
        Vec3 root, archer;
        float angle;
    };
    const Case cases[] = {
        {{10, 0.5f, 0}, {0, 0, 0}, 87.14f},  // far right, slightly above: the upper body near 0
        {{5, 5, 0}, {0, 0, 0}, 45.0f},       // 45 degrees above him
        {{5, -5, 0}, {0, 0, 0}, 45.0f},      // 45 degrees below him: the same angle
        {{5, 0, 0}, {0, 0, 0}, 90.0f},       // exactly level: a level aim, not into the ground
        {{-5, 0, 0}, {0, 0, 0}, 90.0f},
        {{0, 0, 0}, {0, 0, 0}, 0.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(enemies::aimAngle(c.root, c.archer), c.angle, 0.01f);
}

TEST_F(Missiles, TheCrossbowBoltsSpeedGrowsWithTheDistanceAndItsAimSnapsAndReturns) {
    tuning.crossbow.attackSpeed = 0.5f;
    standingArcher({0, 0});
    struct Case {
        float x;       // where the crossbowman stands, the archer at 0
        float factor;  // 4 x the distance, at least 10
    };
    const Case cases[] = {{3.0f, 12.0f}, {2.0f, 10.0f}, {-3.0f, 10.0f}, {8.0f, 32.0f}};
    const content::SoldierKindTuning& k = tuning.crossbow;
    const float launch = Vec2{k.releaseEnd.x - k.release.x, k.releaseEnd.y - k.release.y}.length();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        const int before = flying("EnemyArrowCampaign");
        Spawned s = spawn("CrossBowCampaignOnGround", {c.x, 0.1f}, 1, 6.0f);
        auto* crossbow = dynamic_cast<enemies::ScrossBowController*>(s.controller);
        ASSERT_NE(crossbow, nullptr);
        ASSERT_EQ(crossbow->upperBody.get(), s.upper);
        s.controller->currentState = "Run";
        runUntil([&] { return flying("EnemyArrowCampaign") > before; }, 100);
        GameObject* bolt = missiles("EnemyArrowCampaign").back();
        EXPECT_NEAR(bolt->getComponent<Rigidbody2D>()->velocity().length(), launch * c.factor * 6.0f, 0.01f);
        // Nearly level: the angle is close to 90 and the upper body close to 0, held to the end.
        const float a = enemies::aimAngle({c.x, 0.1f, 0}, {0, 0, 0});
        EXPECT_NEAR(s.upper->transform().eulerAngles().z, 90.0f - a, 0.01f);
        EXPECT_EQ(s.controller->currentState, "Attack");
        runUntil([&] { return !s.controller->IsAttacking; }, 100);
        EXPECT_NEAR(s.upper->transform().eulerAngles().z, 0.0f, 1e-4f);
        EXPECT_EQ(s.controller->currentState, "Idle");
        s.root->setActive(false);
    }
}

TEST_F(Missiles, ACrossbowmanOnTheArchersGroundShootsStraightAtHimNotIntoTheGround) {
    tuning.crossbow.attackSpeed = 0.5f;
    standingArcher({-6, 0});
    Spawned s = spawn("CrossBowCampaignOnGround", {4, 0});
    runUntil([&] { return flying("EnemyArrowCampaign") > 0; }, 100);
    EXPECT_NEAR(s.upper->transform().eulerAngles().z, 0.0f, 1e-4f);
    const Vec2 v = missiles("EnemyArrowCampaign").back()->getComponent<Rigidbody2D>()->velocity();
    EXPECT_NEAR(v.y, 0.0f, 1e-4f);
    EXPECT_LT(v.x, 0.0f);
}

TEST_F(Missiles, TheCrossbowmanAimsFromHisCarrierAndTurnsToTheArcherBelow) {
    tuning.crossbow.attackSpeed = 0.5f;
    standingArcher({0, 0});
    Spawned s = spawn("CrossBowCampaignOnSky", {5, 5});
    ASSERT_NE(s.root->getComponentInChildren<EnemyController>()->carrier(), nullptr);
    runUntil([&] { return flying("EnemyArrowCampaign") > 0; }, 100);
    EXPECT_NEAR(s.upper->transform().eulerAngles().z, 45.0f, 0.01f);
    // Turned 45 degrees, the crossbow that faced left points down at the archer.
    const Vec2 v = missiles("EnemyArrowCampaign").back()->getComponent<Rigidbody2D>()->velocity();
    EXPECT_NEAR(std::atan2(v.y, v.x) * kRadToDeg, -135.0f, 0.5f);
}

}  // namespace
}  // namespace soldiertest
