// Bodies and transforms: poses written back after the step, moves by code pushed
// in before it, mirrored and scaled outlines, and a paused clock.

#include "physics_scene.h"

#include "platform/core/log.h"

#include <gtest/gtest.h>

#include <limits>

using namespace physicstest;

namespace {

TEST(PoseSync, FallingBodyMovesItsTransformAndGravityScaleCounts) {
    Scene scene{PhysicsSettings{}};
    GameObject& rock = scene.boxBody("rock", {0, 10}, BodyType::Dynamic);
    GameObject& feather = scene.boxBody("feather", {3, 10}, BodyType::Dynamic);
    GameObject& balloon = scene.boxBody("balloon", {6, 10}, BodyType::Dynamic);
    body(feather).setGravityScale(0.25f);
    body(balloon).setGravityScale(0.0f);
    // Fifty steps of 0.02 s. Box2D changes the velocity before the position, so the rock falls
    // 9.81 * 0.02 * 0.02 * (1 + ... + 50), about 5.00, where the formula gives 4.905. The
    // tolerance of 0.15 covers that gap; a longer step would widen it.
    scene.step(50);  // one second
    EXPECT_NEAR(at(rock).y, 10.0f - 0.5f * 9.81f, 0.15f);
    EXPECT_NEAR(10.0f - at(feather).y, (10.0f - at(rock).y) * 0.25f, 0.05f);
    EXPECT_FLOAT_EQ(at(balloon).y, 10.0f);
    EXPECT_EQ(body(rock).position(), at(rock));
}

TEST(PoseSync, ForcesAndImpulsesPushDynamicBodiesOnly) {
    Scene scene;
    GameObject& crate = scene.boxBody("crate", {0, 0}, BodyType::Dynamic);
    GameObject& wall = scene.boxBody("wall", {5, 0}, BodyType::Kinematic);
    // The mass is set before any push, since an impulse changes velocity by impulse / mass: 4 / 2
    // gives the 2 units per second expected after the first step.
    body(crate).setMass(2.0f);
    EXPECT_FLOAT_EQ(body(crate).mass(), 2.0f);
    body(crate).addForce({4, 0}, ForceMode2D::Impulse);
    body(wall).addForce({4, 0}, ForceMode2D::Impulse);
    scene.step();
    EXPECT_NEAR(body(crate).velocity().x, 2.0f, 1e-4f);
    EXPECT_EQ(body(wall).velocity(), (Vec2{0, 0}));
    // Each step adds 2 / 2 * 0.02 = 0.02 to the velocity, so 50 steps add 1 to the 2 left by the
    // impulse. One addForce call ahead of the loop would count for a single step.
    for (int i = 0; i < 50; ++i) {  // a steady push, re-applied every step as forces are
        body(crate).addForce({2, 0});
        scene.step();
    }
    EXPECT_NEAR(body(crate).velocity().x, 3.0f, 0.01f);
}

TEST(PoseSync, KinematicBodyMovesByItsVelocityAndTeleportsWhenCodeMovesIt) {
    Scene scene{PhysicsSettings{}};
    GameObject& walker = scene.boxBody("walker", {0, 0}, BodyType::Kinematic);
    body(walker).setVelocity({2, 0});
    scene.step(50);
    EXPECT_NEAR(at(walker).x, 2.0f, 1e-4f);
    EXPECT_FLOAT_EQ(at(walker).y, 0.0f);  // gravity leaves it alone

    // The move by code is taken in before the step, and the velocity then acts from the new place:
    // -10 + 2 * 0.02 = -9.96.
    walker.transform().setPosition({-10, 4, 3});
    scene.step();
    EXPECT_NEAR(at(walker).x, -10.0f + 0.04f, 1e-4f);
    EXPECT_NEAR(body(walker).position().y, 4.0f, 1e-5f);
    EXPECT_FLOAT_EQ(walker.transform().position().z, 3.0f);  // depth is the renderer's, kept
    EXPECT_EQ(scene.physics.overlapPoint({-9.6f, 4}), walker.getComponent<BoxCollider2D>());
}

// Covers a collider on a kinematic body and one without a Rigidbody2D. No step runs here, so only
// syncTransforms can carry the two moves over to the queries.
TEST(PoseSync, SyncTransformsMakesCodeMovesVisibleToQueriesAtOnce) {
    Scene scene;
    GameObject& walker = scene.boxBody("walker", {0, 0}, BodyType::Kinematic);
    GameObject& post = scene.staticBox("post", {0, 5}, {1, 1}, false);
    walker.transform().setPosition({20, 0, 0});
    post.transform().setPosition({30, 0, 0});
    EXPECT_NE(scene.physics.overlapPoint({0, 0}), nullptr);  // not pushed in yet
    scene.physics.syncTransforms();
    EXPECT_EQ(scene.physics.overlapPoint({0, 0}), nullptr);
    EXPECT_NE(scene.physics.overlapPoint({20, 0}), nullptr);
    EXPECT_NE(scene.physics.overlapPoint({30, 0}), nullptr);
}

TEST(PoseSync, SpinningBodyTurnsItsObjectAboutZ) {
    Scene scene;
    for (bool mirrored : {false, true}) {
        SCOPED_TRACE(mirrored ? "turned round" : "facing right");
        GameObject& wheel = scene.boxBody(mirrored ? "left" : "right", {mirrored ? 5.0f : 0.0f, 0}, BodyType::Dynamic);
        if (mirrored) wheel.transform().setEulerAngles({0, 180, 0});
        body(wheel).setAngularDrag(0.0f);
        body(wheel).setAngularVelocity(90.0f);
        scene.step(50);
        EXPECT_NEAR(body(wheel).rotation(), 90.0f, 0.5f);
        // Seen on screen both turn counter-clockwise: a point on the object's right
        // (its facing side) ends up above its centre when facing right, below when turned.
        const Vec3 tip = wheel.transform().transformPoint({1, 0, 0});
        // Turned round, the object's local x axis points to world -x; a quarter turn
        // counter-clockwise takes that to -y, so the tip is 1 below the centre. Facing right, +x
        // goes to +y and the tip is 1 above.
        EXPECT_NEAR(tip.y - at(wheel).y, mirrored ? -1.0f : 1.0f, 0.02f);
        EXPECT_NEAR(wheel.transform().eulerAngles().y, mirrored ? 180.0f : 0.0f, 0.01f);
    }
}

TEST(Outline, TurnedRoundObjectMirrorsItsColliderLeftRight) {
    Scene scene;
    GameObject& archer = scene.object("archer", {0, 0});
    archer.addComponent<Rigidbody2D>(BodyType::Kinematic);
    // The box is 0.5 wide with its centre 1 to the right, so it covers x from 0.75 to 1.25, and
    // after the half turn -1.25 to -0.75.
    auto& bow = archer.addComponent<BoxCollider2D>(Vec2{0.5f, 0.5f}, Vec2{1, 0});  // held in front
    scene.step();
    EXPECT_EQ(scene.physics.overlapPoint({1, 0}), &bow);
    archer.transform().setEulerAngles({0, 180, 0});
    scene.step();
    EXPECT_EQ(scene.physics.overlapPoint({1, 0}), nullptr);
    EXPECT_EQ(scene.physics.overlapPoint({-1, 0}), &bow);
    // Turned and tilted: the outline sits wherever the transform puts the bow.
    for (float tilt : {30.0f, 90.0f, -45.0f}) {
        archer.transform().setEulerAngles({0, 180, tilt});
        scene.step();
        const Vec2 held = archer.transform().transformPoint({1, 0, 0}).xy();
        EXPECT_EQ(scene.physics.overlapPoint(held), &bow) << tilt;
        // From its centre the box reaches at most half its diagonal, about 0.35, so a point 0.5
        // away is outside at whatever tilt.
        EXPECT_EQ(scene.physics.overlapPoint(held + Vec2{0.5f, 0}), nullptr) << tilt;
    }
}

TEST(Outline, ScaleAndOffsetChangesReshapeTheCollider) {
    Scene scene;
    GameObject& post = scene.staticBox("post", {0, 0}, {1, 1}, false);
    auto& box = *post.getComponent<BoxCollider2D>();
    EXPECT_EQ(scene.physics.overlapPoint({0.9f, 0}), nullptr);
    post.transform().setLocalScale({2, 1, 1});
    scene.step();
    EXPECT_EQ(scene.physics.overlapPoint({0.9f, 0}), &box);
    post.transform().setLocalScale({-2, 1, 1});  // a mirror by scale
    // The scale applies to the offset as well: 1 * -2 puts the centre at -2 and the box covers -3
    // to -1. No step follows, so the setter itself has to bring the shape up to date, with the
    // scale set just above.
    box.setOffset({1, 0});
    EXPECT_EQ(scene.physics.overlapPoint({-2.5f, 0}), &box);
    box.setSize({0.1f, 0.1f});
    EXPECT_EQ(scene.physics.overlapPoint({-2.5f, 0}), nullptr);

    GameObject& coin = scene.object("coin", {5, 0});
    auto& circle = coin.addComponent<CircleCollider2D>(0.5f);
    // 0.5 * 3 gives a radius of 1.5 and a reach to x = 6.5; the x scale of 1 alone would stop at
    // 5.5, short of the point asked for.
    coin.transform().setLocalScale({1, 3, 1});  // a circle grows with its larger axis
    scene.step();
    EXPECT_EQ(scene.physics.overlapPoint({6.4f, 0}), &circle);
}

TEST(Clock, TimeScaleZeroStopsPhysics) {
    Scene scene{PhysicsSettings{}};
    GameObject& rock = scene.boxBody("rock", {0, 10}, BodyType::Dynamic);
    GameObject& walker = scene.boxBody("walker", {0, 0}, BodyType::Kinematic);
    body(walker).setVelocity({1, 0});
    scene.step(5);
    const Vec2 rockAt = at(rock), walkerAt = at(walker);
    const std::uint64_t steps = scene.physics.stepCount();
    scene.engine.setTimeScale(0.0f);
    scene.step(100);
    // The count itself stands still, so a paused clock runs no steps at all rather than steps of
    // zero length.
    EXPECT_EQ(scene.physics.stepCount(), steps);
    EXPECT_EQ(at(rock), rockAt);
    EXPECT_EQ(at(walker), walkerAt);
    scene.engine.setTimeScale(1.0f);
    scene.step();
    EXPECT_LT(at(rock).y, rockAt.y);
}

TEST(PoseSync, BrokenTransformDoesNotReachBox2D) {
    Scene scene;
    LogCapture capture;
    GameObject& walker = scene.boxBody("walker", {1, 0}, BodyType::Kinematic);
    GameObject& post = scene.staticBox("post", {5, 0}, {1, 1}, false);
    scene.step();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    walker.transform().setPosition({nan, 0, 0});
    post.transform().setPosition({0, nan, 0});
    scene.step(3);
    // NaN equals nothing, itself included, so this check also fails if the bad value got into the
    // body. The last good pose stays in force, for queries too.
    EXPECT_EQ(body(walker).position(), (Vec2{1, 0}));
    EXPECT_NE(scene.physics.overlapPoint({1, 0}), nullptr);
    EXPECT_FALSE(capture.lines().empty());
    walker.transform().setPosition({-4, 0, 0});  // a good position again is taken up
    scene.step();
    EXPECT_EQ(scene.physics.overlapPoint({-4, 0}), walker.getComponent<BoxCollider2D>());
}

TEST(Lifecycle, ColliderMovedUnderAnotherParentJoinsThatParentsBody) {
    Scene scene;
    GameObject& cart = scene.boxBody("cart", {0, 0}, BodyType::Kinematic);
    GameObject& crate = scene.staticBox("crate", {0, 2}, {0.5f, 0.5f}, false);
    auto& box = *crate.getComponent<BoxCollider2D>();
    scene.step();
    EXPECT_EQ(box.attachedRigidbody(), nullptr);

    crate.transform().setParent(&cart.transform());
    body(cart).setVelocity({5, 0});
    scene.step(10);
    EXPECT_EQ(box.attachedRigidbody(), &body(cart));
    EXPECT_NEAR(at(crate).x, 1.0f, 1e-4f);
    EXPECT_EQ(scene.physics.overlapPoint({1, 2}), &box);

    // Letting go keeps the world position: the crate stays at x = 1 while the cart drives on to 2.
    // If the local position were kept instead, the crate would jump back to x = 0.
    crate.transform().setParent(nullptr);
    scene.step(10);
    EXPECT_EQ(box.attachedRigidbody(), nullptr);
    EXPECT_NEAR(at(crate).x, 1.0f, 1e-4f);  // left behind
    EXPECT_EQ(scene.physics.overlapPoint({1, 2}), &box);
}

TEST(Lifecycle, BodiesAndCollidersLeaveTheWorldWithTheirObjects) {
    Scene scene;
    for (int i = 0; i < 10; ++i) {
        GameObject& o = scene.boxBody("crate", {float(i), 0}, i % 2 ? BodyType::Dynamic : BodyType::Kinematic);
        scene.engine.createObject("part", &o.transform()).addComponent<CircleCollider2D>(0.2f);
        scene.staticBox("floor", {float(i), -2}, {1, 0.2f}, false);
    }
    scene.step();
    // Each crate and each floor has a Box2D body of its own, 10 + 10. The ten circles sit on child
    // objects and join the body of the crate above them, so they add none.
    EXPECT_EQ(scene.physics.box2dBodyCount(), 20);
    while (GameObject* o = scene.engine.find("crate")) scene.engine.destroy(*o);
    scene.step();
    EXPECT_EQ(scene.physics.box2dBodyCount(), 10);
    while (GameObject* o = scene.engine.find("floor")) scene.engine.destroy(*o);
    scene.step();
    EXPECT_EQ(scene.physics.box2dBodyCount(), 0);
}

TEST(Lifecycle, ComponentsBuiltInATemplateJoinTheWorldWhenItIsDone) {
    Scene scene;
    Template arrow = [](GameObject& root) {
        root.addComponent<BoxCollider2D>(Vec2{0.6f, 0.1f});  // the collider comes first
        root.addComponent<Rigidbody2D>().setVelocity({3, 0});
        root.addComponent<EventLog>();
    };
    GameObject& a = scene.engine.instantiate(arrow, {0, 0, 0});
    // No step has run yet: instantiate alone must settle which body the collider belongs to,
    // although the collider was added first. The count of 1 shows that no separate static body was
    // left behind.
    EXPECT_EQ(a.getComponent<BoxCollider2D>()->attachedRigidbody(), &body(a));
    EXPECT_EQ(scene.physics.box2dBodyCount(), 1);
    scene.step(50);
    EXPECT_NEAR(at(a).x, 3.0f, 1e-3f);
}

}  // namespace
