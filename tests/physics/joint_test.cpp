// Fixed joints: welds to another body or to the world.

#include "physics_scene.h"

#include "platform/physics/fixed_joint2d.h"

#include <gtest/gtest.h>

using namespace physicstest;

namespace {


// Runs fixed joints through small scenes and checks poses, contacts and the joint's own connected
// state after a number of steps. A joint that is given no body holds its object to the world, and
// one given a body keeps the offset it had when it connected. Several tests share a fixture with a
// platform and a welded enemy, and each undoes the weld another way. A step lasts 0.02 s, so 50
// steps are one second.
TEST(FixedJoint, WeldToTheWorldHoldsAgainstGravityUntilSwitchedOff) {
    Scene scene{PhysicsSettings{}};
    GameObject& lamp = scene.boxBody("lamp", {0, 5}, BodyType::Dynamic);
    auto& joint = lamp.addComponent<FixedJoint2D>();
    EXPECT_TRUE(joint.isConnected());
    scene.step(50);
    EXPECT_NEAR(at(lamp).y, 5.0f, 0.02f);

    joint.setEnabled(false);
    EXPECT_FALSE(joint.isConnected());
    scene.step(30);
    EXPECT_LT(at(lamp).y, 4.0f);
}

// The game's moving platform carries an enemy held by a weld; the enemy is a child of the platform.
class PlatformCarriesEnemy : public testing::Test {
protected:
    Scene scene{PhysicsSettings{}};
    GameObject& platform = scene.boxBody("platform", {0, 3}, BodyType::Kinematic, {2, 0.3f});
    // The order of these members matters: makeEnemy() uses scene and platform, and joint is then
    // looked up on the finished enemy.
    GameObject& enemy = makeEnemy();
    FixedJoint2D& joint = *enemy.getComponent<FixedJoint2D>();

    GameObject& makeEnemy() {
        GameObject& e = scene.engine.createObject("enemy", &platform.transform());
        // World position (2, 4). The offset is set before the weld is made, because the joint
        // holds whatever offset it finds on connecting.
        e.transform().setLocalPosition({2, 1, 0});  // hangs beside the platform, not on it
        e.addComponent<Rigidbody2D>(BodyType::Dynamic);
        e.addComponent<BoxCollider2D>(Vec2{0.5f, 1.5f});
        e.addComponent<FixedJoint2D>().setConnectedBody(&body(platform));
        return e;
    }
};

TEST_F(PlatformCarriesEnemy, EnemyKeepsItsPlaceWhileThePlatformGlides) {
    body(platform).setVelocity({-3, 0});
    scene.step(100);
    EXPECT_NEAR(at(platform).x, -6.0f, 1e-3f);
    EXPECT_NEAR(at(enemy).x - at(platform).x, 2.0f, 0.02f);
    EXPECT_NEAR(at(enemy).y - at(platform).y, 1.0f, 0.02f);
    EXPECT_NEAR(enemy.transform().localPosition().x, 2.0f, 0.02f);
}

TEST_F(PlatformCarriesEnemy, ReleasedEnemyFallsAndAReenabledJointHoldsTheNewPose) {
    scene.step(5);
    joint.setEnabled(false);  // the drop
    body(enemy).setGravityScale(5);
    scene.step(10);
    // Signed: -1 while the enemy hangs in its first place, above -0.5 once it has fallen below
    // 3.5, so a joint returning to its old offset would fail the last check.
    const float dropped = at(platform).y - at(enemy).y;
    EXPECT_LT(at(enemy).y, 3.5f);

    // Without this the enemy would bring its falling speed into the new weld.
    body(enemy).setVelocity({0, 0});
    body(enemy).setGravityScale(1);
    joint.setEnabled(true);
    scene.step(30);
    EXPECT_NEAR(at(platform).y - at(enemy).y, dropped, 0.02f);
}

TEST_F(PlatformCarriesEnemy, LosingTheConnectedBodyBreaksTheJoint) {
    scene.step(2);
    ASSERT_TRUE(joint.isConnected());
    scene.engine.destroy(body(platform));
    scene.step();
    EXPECT_FALSE(joint.isConnected());
    // A null body also stands for a weld to the world, so only isConnected() tells a broken joint
    // from that one.
    EXPECT_EQ(joint.connectedBody(), nullptr);
    scene.step(20);
    EXPECT_LT(at(enemy).y, 3.5f);  // falls: no weld to the world instead
}

TEST_F(PlatformCarriesEnemy, JointComesBackWithItsBodies) {
    body(platform).setEnabled(false);
    EXPECT_FALSE(joint.isConnected());
    body(platform).setEnabled(true);
    EXPECT_TRUE(joint.isConnected());
    platform.setActive(false);  // the enemy goes with it (a child)
    platform.setActive(true);
    EXPECT_TRUE(joint.isConnected());
    body(platform).setVelocity({0, 2});
    scene.step(25);
    EXPECT_NEAR(at(enemy).y - at(platform).y, 1.0f, 0.02f);
}

TEST(FixedJoint, WeldedBodiesTouchEachOtherOnlyWhenAllowed) {
    for (bool allowed : {false, true}) {
        SCOPED_TRACE(allowed ? "collision enabled" : "collision disabled");
        Scene scene;
        GameObject& rider = scene.boxBody("rider", {0, 0.4f}, BodyType::Dynamic);
        GameObject& horse = scene.boxBody("horse", {0, -0.4f}, BodyType::Kinematic, {2, 1});
        auto& weld = rider.addComponent<FixedJoint2D>();
        weld.setEnableCollision(allowed);
        weld.setConnectedBody(&body(horse));
        scene.step(5);
        EXPECT_EQ(log(rider).contacts.size(), allowed ? 1u : 0u);
        EXPECT_EQ(log(horse).contacts.size(), allowed ? 1u : 0u);
    }
}

}  // namespace
