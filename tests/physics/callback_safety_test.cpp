// What game code may do from inside a contact or trigger callback: the world is
// locked, changes wait until every event of the step has been delivered.

#include "physics_scene.h"

#include "platform/physics/fixed_joint2d.h"

#include <gtest/gtest.h>

using namespace physicstest;

namespace {

// Two arrows fly into one enemy in the same step.
class VolleyIntoEnemy : public testing::Test {
protected:
    Scene scene;
    // Sizes are full widths, so the enemy's left face is at x = 2.5 and spans y from -1.5 to 1.5.
    // Both arrows lead with x = 0.25 and fly at 10, so they have the same 2.25 to cover and strike
    // in the same step.
    GameObject& enemy = scene.boxBody("enemy", {3, 0}, BodyType::Kinematic, {1, 3});
    GameObject& upper = scene.boxBody("upper", {0, 0.8f}, BodyType::Dynamic, {0.5f, 0.2f});
    GameObject& lower = scene.boxBody("lower", {0, -0.8f}, BodyType::Dynamic, {0.5f, 0.2f});

    void SetUp() override {
        body(upper).setVelocity({10, 0});
        body(lower).setVelocity({10, 0});
    }
    bool hit() const { return !log(enemy).contacts.empty(); }
};

// The enemy's handler destroys each arrow as it is reported, yet both contacts still reach the
// enemy: the first removal must not cut the second delivery short. An arrow count of zero also
// needs the enemy's side of each pair to be told before the arrow's.
TEST_F(VolleyIntoEnemy, RemovingTheOtherObjectInsideTheCallbackIsSafe) {
    log(enemy).onContact = [&](const Collision2D& c) { scene.engine.destroy(*c.gameObject); };
    int arrowsTold = 0;
    log(upper).onContact = [&](const Collision2D&) { ++arrowsTold; };
    log(lower).onContact = [&](const Collision2D&) { ++arrowsTold; };
    ASSERT_TRUE(scene.stepUntil([&] { return hit(); }, 50));
    EXPECT_EQ(log(enemy).contacts.size(), 2u);
    // A side already on its way out is not told any more.
    EXPECT_EQ(arrowsTold, 0);
    scene.step(5);
    EXPECT_EQ(scene.engine.find("upper"), nullptr);
    EXPECT_EQ(scene.engine.find("lower"), nullptr);
    EXPECT_EQ(scene.physics.box2dBodyCount(), 1);  // only the enemy is left
}

// The receiver destroys itself first and then the enemy through c, so the second destroy runs
// while the object being called back is already on its way out. The lower arrow, which struck in
// the same step, must survive and owns the one body left.
TEST_F(VolleyIntoEnemy, RemovingItselfAndTheEnemyInsideTheCallbackIsSafe) {
    bool struck = false;
    log(upper).onContact = [&](const Collision2D& c) {
        struck = true;
        scene.engine.destroy(upper);
        scene.engine.destroy(*c.gameObject);
    };
    ASSERT_TRUE(scene.stepUntil([&] { return struck; }, 50));
    scene.step(3);
    EXPECT_EQ(scene.engine.find("enemy"), nullptr);
    EXPECT_NE(scene.engine.find("lower"), nullptr);
    EXPECT_EQ(scene.physics.box2dBodyCount(), 1);
}

TEST_F(VolleyIntoEnemy, ChangesMadeInsideCallbacksWaitForTheEndOfDelivery) {
    bool lockedInside = false;
    bool shapeStillThere = false;
    log(enemy).onContact = [&](const Collision2D& c) {
        // Runs once per arrow, so both flags keep what the last delivery saw, and two objects
        // named spark are made.
        lockedInside = scene.physics.isLocked();
        c.collider->setEnabled(false);
        c.rigidbody->setKinematic(true);
        c.rigidbody->setVelocity({0, 0});
        // The world still holds the shapes until the callbacks are done.
        shapeStillThere = c.collider->hasShape();
        // A new object with a collider and a body, made mid-delivery.
        GameObject& spark = scene.object("spark", c.contacts[0].point);
        spark.addComponent<Rigidbody2D>(BodyType::Kinematic);
        spark.addComponent<CircleCollider2D>(0.1f).setTrigger(true);
    };
    ASSERT_TRUE(scene.stepUntil([&] { return hit(); }, 50));
    EXPECT_TRUE(lockedInside);
    EXPECT_TRUE(shapeStillThere);
    EXPECT_FALSE(scene.physics.isLocked());
    EXPECT_EQ(log(enemy).contacts.size(), 2u);
    // No further step runs before these checks, so the disabled collider, the kinematic switch and
    // the new shape must all have been applied by the time stepUntil returns.
    EXPECT_FALSE(upper.getComponent<BoxCollider2D>()->hasShape());
    EXPECT_TRUE(body(upper).isKinematic());
    GameObject* spark = scene.engine.find("spark");
    ASSERT_NE(spark, nullptr);
    EXPECT_TRUE(spark->getComponent<CircleCollider2D>()->hasShape());
    scene.step(10);
    EXPECT_NEAR(at(upper).x, at(lower).x, 1e-4f);  // both stopped where they struck
}

// Both arrows share one handler. Whichever is told first deactivates the enemy, and the other
// arrow's contact with it is then dropped, which keeps the count at 1.
TEST_F(VolleyIntoEnemy, DeactivatingTheEnemyStopsTheRestOfItsEvents) {
    int told = 0;
    auto putAway = [&](const Collision2D& c) {
        ++told;
        c.gameObject->setActive(false);  // the pool takes the enemy back
    };
    log(upper).onContact = putAway;
    log(lower).onContact = putAway;
    ASSERT_TRUE(scene.stepUntil([&] { return told > 0; }, 50));
    scene.step(3);
    EXPECT_EQ(told, 1);
    // Zero or one, because the enemy may be put away before its own side of the first pair is
    // told.
    EXPECT_LE(log(enemy).contacts.size(), 1u);
    EXPECT_FALSE(enemy.getComponent<BoxCollider2D>()->hasShape());
    EXPECT_FALSE(body(enemy).isSimulated());
    // Outside a callback nothing is locked, so the body and shape must be back at once, without a
    // step.
    enemy.setActive(true);
    EXPECT_TRUE(body(enemy).isSimulated());
    EXPECT_TRUE(enemy.getComponent<BoxCollider2D>()->hasShape());
}

// The 3 by 3 trap covers both rider and horse from the start, so both ends of the joint are
// destroyed from trigger callbacks. The shield has a collider but no body of its own, so the rider
// may be named more than once and destroy has to bear a repeat.
TEST(CallbackSafety, RemovingABodyWithJointsAndChildColliders) {
    Scene scene;
    GameObject& rider = scene.boxBody("rider", {0, 0}, BodyType::Dynamic);
    GameObject& horse = scene.boxBody("horse", {0, -1}, BodyType::Kinematic, {2, 1});
    rider.addComponent<FixedJoint2D>().setConnectedBody(&body(horse));
    GameObject& shield = scene.engine.createObject("shield", &rider.transform());
    shield.addComponent<BoxCollider2D>(Vec2{0.2f, 1.0f}, Vec2{0.6f, 0});
    GameObject& trap = scene.staticBox("trap", {0, 0}, {3, 3}, true);
    log(trap).onTrigger = [&](Collider2D& other) {
        if (other.attachedRigidbody()) scene.engine.destroy(other.attachedRigidbody()->gameObject());
    };
    scene.step(3);
    EXPECT_EQ(scene.engine.find("rider"), nullptr);
    EXPECT_EQ(scene.engine.find("horse"), nullptr);
    EXPECT_EQ(scene.physics.box2dBodyCount(), 1);  // the trap's own static body
}

TEST(CallbackSafety, RemovingOnlyTheBodyLeavesItsCollidersStatic) {
    Scene scene;
    GameObject& crate = scene.boxBody("crate", {0, 0}, BodyType::Kinematic);
    scene.step();
    // Only the Rigidbody2D component goes; the crate and its box stay. With no velocity the crate
    // has not left the origin, so the point query below must find the same collider, now without a
    // body.
    scene.engine.destroy(body(crate));
    scene.step();
    auto* box = crate.getComponent<BoxCollider2D>();
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
    EXPECT_TRUE(box->hasShape());
    EXPECT_EQ(scene.physics.overlapPoint({0, 0}), box);
}

}  // namespace
