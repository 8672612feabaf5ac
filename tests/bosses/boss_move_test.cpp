// The bosses' shared walk and fight-range probe: when the mover drives the body and when it
// leaves it alone, and which archers the probe finds.

#include "boss_world.h"

#include "enemies/bosses/boss_check_move.h"
#include "enemies/bosses/boss_move.h"

namespace bosstest {
namespace {

// Adds a hand-wired mover to the plain enemies of the battlefield, so the walk is tested without a
// boss controller steering it.
class BossMoves : public BossWorld {
protected:
    // A plain enemy with the mover on it; its body is kinematic, so only the mover sets its speed.
    enemies::BossMove& moverOn(Enemy& e) {
        auto& move = e.object->addComponent<enemies::BossMove>();
        // With the facing of -1 that SetUp gives, this speed becomes the -5 expected in the moving
        // cases.
        move.moveSpeed = 5.0f;
        move.SetUp();
        return move;
    }
};

TEST_F(BossMoves, TheMoverDrivesTheBodyOnlyWhileBothFightersLive) {
    struct Case {
        const char* name;
        bool IsStop;
        bool baka;
        bool bossDead;
        bool archerDead;
        Vec2 expected;  // from (2, 3)
    };
    // Example: a body at (2, 3) that is driven gets x = -1 * 5 = -5 and keeps y = 3. A dead
    // fighter takes precedence over IsStop, so the last case keeps x = 2 instead of dropping to 0.
    const Case cases[] = {
        {"moving: left at its speed, vertical kept", false, false, false, false, {-5.0f, 3.0f}},
        {"moving with baka: the same", false, true, false, false, {-5.0f, 3.0f}},
        {"stopped: horizontal speed gone", true, false, false, false, {0.0f, 3.0f}},
        {"stopped with baka: left alone", true, true, false, false, {2.0f, 3.0f}},
        {"boss dead: left alone", false, false, true, false, {2.0f, 3.0f}},
        {"archer dead: left alone", false, false, false, true, {2.0f, 3.0f}},
        {"stopped, archer dead: left alone", true, false, false, true, {2.0f, 3.0f}},
    };
    // One archer serves all the cases; his dead flag is rewritten in each, so a death does not
    // carry over.
    BossArcher& archer = archerAt({-20, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Enemy e = enemy({0, 5}, true);
        enemies::BossMove& move = moverOn(e);
        EXPECT_EQ(move.facingDirection, -1);
        ASSERT_EQ(move.rb.get(), e.controller->rb.get());
        move.IsStop = c.IsStop;
        move.baka = c.baka;
        e.controller->IsEnemyDead = c.bossDead;
        archer.s.dead = c.archerDead;
        // Both parts start non-zero and differ from the driven speed, which keeps the three
        // results apart: driven is (-5, 3), stopped is (0, 3) and left alone is (2, 3).
        e.controller->rb->setVelocity({2.0f, 3.0f});
        frame();
        EXPECT_FLOAT_EQ(e.controller->rb->velocity().x, c.expected.x);
        EXPECT_FLOAT_EQ(e.controller->rb->velocity().y, c.expected.y);
        engine().destroy(*e.object);
        frame();
    }
}

TEST_F(BossMoves, SetUpFacesLeftAndFindsTheControllerOnTheBossOrAbove) {
    Enemy e = enemy({0, 5}, true);
    // The mover sits on a child without a controller of its own, so SetUp has to look further up
    // the hierarchy to find one.
    GameObject& child = engine().createObject("mover", &e.object->transform());
    auto& move = child.addComponent<enemies::BossMove>();
    // Starting from the opposite facing proves that SetUp writes -1 rather than leaving a default
    // in place.
    move.facingDirection = 1;
    move.SetUp();
    EXPECT_EQ(move.facingDirection, -1);
    EXPECT_EQ(move.enemyController.get(), e.controller);
    EXPECT_EQ(move.rb.get(), e.controller->rb.get());
}

TEST_F(BossMoves, TheProbeFindsTheArcherOnlyInsideItsCircleAndOnItsLayers) {
    struct Case {
        const char* name;
        Vec2 archerFeet;
        bool withPoint;        // the circle around a point ahead of the boss, or around the boss
        std::uint32_t layers;  // what it looks for
        bool found;
    };
    const std::uint32_t archerLayers = tuning.shared.field.archerLayers();
    // The circle ahead is centred on x = -4 with radius 2, so its far edge is at -6. The archer's
    // body zone is 0.46 wide: at -6.1 it reaches to -5.87 and overlaps, at -6.6 it ends at -6.37
    // and does not.
    const Case cases[] = {
        {"inside the circle ahead", {-4.0f, 0.0f}, true, archerLayers, true},
        {"at its rim, zones just overlapping", {-6.1f, 0.0f}, true, archerLayers, true},
        {"beyond the circle", {-6.6f, 0.0f}, true, archerLayers, false},
        {"behind the boss, out of the circle ahead", {2.5f, 0.0f}, true, archerLayers, false},
        {"around the boss himself", {1.5f, 0.0f}, false, archerLayers, true},
        {"on layers it does not look for", {-4.0f, 0.0f}, true, bit(tuning.shared.field.enemyBody), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& boss = engine().createObject("boss");
        auto& probe = boss.addComponent<enemies::BossCheckMove>();
        if (c.withPoint) {
            GameObject& point = engine().createObject("checkPoint", &boss.transform());
            point.transform().setLocalPosition({-4.0f, 1.0f, 0.0f});
            // Without this assignment the probe centres its circle on its own object, which the
            // fifth case relies on.
            probe.checkPoint = &point;
        }
        probe.checkRange = 2.0f;
        probe.playerLayer = c.layers;
        BossArcher& archer = archerAt(c.archerFeet);
        frame();
        EXPECT_EQ(probe.IsOnRangeFight, c.found);
        engine().destroy(boss);
        // The archer goes as well as the boss, otherwise the next case could find the one left
        // over from this case.
        engine().destroy(archer.gameObject());
        frame();
    }
}

}  // namespace
}  // namespace bosstest
