// Contacts between solid colliders, and the layer matrix that decides who meets.

#include "physics_scene.h"

#include <gtest/gtest.h>

using namespace physicstest;

namespace {

// The arrow's tip starts at x = 0.3 and the enemy's left face at 3.5. They close the gap of 3.2 at
// 15 + 2 = 17, so they meet after about 0.19 seconds.
TEST(Contact, ArrowHittingAWalkingEnemyTellsBothSidesWithThePoint) {
    Scene scene;
    GameObject& enemy = scene.boxBody("enemy", {4, 0}, BodyType::Kinematic, {1, 2});
    enemy.addComponent<Walker>(-2.0f);
    GameObject& arrow = scene.boxBody("arrow", {0, 0.25f}, BodyType::Dynamic, {0.6f, 0.1f});
    body(arrow).setVelocity({15, 0});

    ASSERT_TRUE(scene.stepUntil([&] { return !log(arrow).contacts.empty(); }, 50));
    ASSERT_EQ(log(arrow).contacts.size(), 1u);
    ASSERT_EQ(log(enemy).contacts.size(), 1u);

    const Collision2D& onArrow = log(arrow).contacts[0].collision;
    const Collision2D& onEnemy = log(enemy).contacts[0].collision;
    // Each side gets its own view: gameObject, rigidbody and collider name the other party, while
    // otherCollider is the receiver's own.
    EXPECT_EQ(onArrow.gameObject, &enemy);
    EXPECT_EQ(onArrow.rigidbody, &body(enemy));
    EXPECT_EQ(onArrow.otherCollider, arrow.getComponent<BoxCollider2D>());
    EXPECT_EQ(onEnemy.gameObject, &arrow);
    EXPECT_EQ(onEnemy.collider, arrow.getComponent<BoxCollider2D>());

    ASSERT_GE(onArrow.contactCount, 1);
    ASSERT_EQ(onArrow.contactCount, onEnemy.contactCount);
    const ContactPoint2D& p = onArrow.contacts[0];
    // On the enemy's left face, at the arrow's height.
    const float enemyLeft = onArrow.gameObject->transform().position().x - 0.5f;
    EXPECT_NEAR(p.point.x, enemyLeft, 0.1f);
    // The arrow is 0.1 high, so a contact at either corner of its tip lies 0.05 from its centre
    // line, just inside the tolerance.
    EXPECT_NEAR(p.point.y, 0.25f, 0.06f);
    // Each side's normal points from the other towards itself.
    EXPECT_NEAR(p.normal.x, -1.0f, 1e-4f);
    EXPECT_NEAR(onEnemy.contacts[0].normal.x, 1.0f, 1e-4f);
    EXPECT_EQ(onEnemy.contacts[0].point, p.point);
    // Closing speed: the enemy comes at 2, the arrow at 15.
    EXPECT_NEAR(onArrow.relativeVelocity.x, -17.0f, 0.5f);
    // The value is the other side's velocity minus the receiver's own: -2 - 15 = -17 for the arrow
    // and 15 - (-2) = 17 for the enemy.
    EXPECT_NEAR(onEnemy.relativeVelocity.x, 17.0f, 0.5f);

    scene.step(10);  // resting against it is not a new contact
    EXPECT_EQ(log(arrow).contacts.size(), 1u);
}

TEST(Contact, StickingArrowFollowsTheEnemyItHit) {
    // On a hit the arrow stops, turns kinematic and hangs on the enemy it struck.
    Scene scene;
    GameObject& enemy = scene.boxBody("enemy", {4, 0}, BodyType::Kinematic, {1, 2});
    enemy.addComponent<Walker>(-2.0f);
    GameObject& arrow = scene.boxBody("arrow", {0, 0}, BodyType::Dynamic, {0.6f, 0.1f});
    body(arrow).setVelocity({15, 0});
    log(arrow).onContact = [&](const Collision2D& c) {
        arrow.transform().setParent(&c.gameObject->transform());
        // A kinematic body still moves by its velocity, so without this the arrow would go on
        // flying instead of hanging where it struck.
        body(arrow).setVelocity({0, 0});
        body(arrow).setAngularVelocity(45.0f);  // still turning: it turns where it hangs
        body(arrow).setKinematic(true);
        arrow.getComponent<BoxCollider2D>()->setEnabled(false);
    };
    ASSERT_TRUE(scene.stepUntil([&] { return !log(arrow).contacts.empty(); }, 50));
    const float offset = at(arrow).x - at(enemy).x;
    scene.step(25);
    EXPECT_NEAR(at(arrow).x - at(enemy).x, offset, 0.05f);
    EXPECT_NEAR(body(arrow).position().x - at(enemy).x, offset, 0.1f);  // the body came along
    // Proves the enemy really walked on from x = 4; had it stood still, an unchanged offset would
    // say nothing about following.
    EXPECT_LT(at(enemy).x, 3.0f);
}

// Box2D pairs two bodies for contact only when at least one is dynamic, so this kinematic box runs
// at the ground without an event.
TEST(Contact, MovingStaticColliderWithoutABodyIsNotAContact) {
    Scene scene;
    GameObject& a = scene.boxBody("a", {0, 0}, BodyType::Kinematic);
    body(a).setVelocity({3, 0});
    scene.staticBox("ground", {2, 0}, {1, 1}, false);
    scene.step(60);
    EXPECT_TRUE(log(a).contacts.empty());  // kinematic meets static only through triggers
}

struct MatrixCase {
    // Becomes part of the generated test's name, so it must be unique and hold only characters
    // GoogleTest accepts there.
    const char* name;
    int arrowLayer, wallLayer;
    bool disableSameLayer;  // switch off the layer with itself instead of the pair
    bool expectHit;
};

class LayerMatrix : public testing::TestWithParam<MatrixCase> {};

TEST_P(LayerMatrix, DecidesWhetherAnArrowMeetsAWall) {
    const MatrixCase& c = GetParam();
    for (bool wallIsTrigger : {false, true}) {
        SCOPED_TRACE(wallIsTrigger ? "trigger wall" : "solid wall");
        // A fresh scene per wall kind keeps the matrix settings and logs of one round out of the
        // next.
        Scene scene;
        if (c.disableSameLayer) {
            scene.physics.setLayersCollide(c.arrowLayer, c.arrowLayer, false);
        } else {
            // Fixed at 8 and 9 whatever the case's layers are. That lets the case 9, 8 check that
            // order does not matter, and 8, 10 check that other pairs are left alone.
            scene.physics.setLayersCollide(8, 9, false);
        }
        GameObject& wall = scene.staticBox("wall", {3, 0}, {0.5f, 4}, wallIsTrigger, c.wallLayer);
        GameObject& arrow = scene.boxBody("arrow", {0, 0}, BodyType::Dynamic, {0.5f, 0.5f}, c.arrowLayer);
        body(arrow).setVelocity({8, 0});
        scene.step(40);
        const std::size_t events = log(arrow).contacts.size() + log(arrow).triggers.size();
        // A solid wall logs a contact and a trigger wall a trigger, so the sum serves both rounds.
        // Exactly one also rules out repeated events.
        EXPECT_EQ(events, c.expectHit ? 1u : 0u);
        EXPECT_EQ(log(wall).contacts.size() + log(wall).triggers.size(), events);
        // Only a solid wall can stop the arrow: it stays left of x = 3 on a hit and flies past
        // when the pair is ignored. A trigger lets it through either way.
        if (!wallIsTrigger) {
            EXPECT_EQ(at(arrow).x < 3.0f, c.expectHit);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Pairs, LayerMatrix,
                         testing::Values(MatrixCase{"IgnoredPair", 8, 9, false, false},
                                         MatrixCase{"IgnoredPairOtherWay", 9, 8, false, false},
                                         MatrixCase{"UntouchedPair", 8, 10, false, true},
                                         MatrixCase{"IgnoredSelfPair", 5, 5, true, false},
                                         MatrixCase{"SelfRuleLeavesOthers", 5, 6, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The walker stands inside the area throughout, so each further entry can come only from the rules
// changing around it. The steps between switching off and on let the world see the pair part
// before it meets again.
TEST(LayerMatrixChanges, ApplyToCollidersAlreadyInTheWorld) {
    Scene scene;
    GameObject& walker = scene.boxBody("walker", {0, 0}, BodyType::Kinematic, {1, 1}, 3);
    scene.staticBox("area", {0, 0}, {2, 2}, true, 4);
    scene.step();
    ASSERT_EQ(log(walker).triggers.size(), 1u);

    scene.physics.setLayersCollide(3, 4, false);
    scene.step(2);
    scene.physics.setLayersCollide(3, 4, true);  // meeting again after a break is a new entry
    scene.step();
    EXPECT_EQ(log(walker).triggers.size(), 2u);

    walker.setLayer(7);  // a layer change is picked up at the next step
    // Layer 7 is cut off from 4 before the next step, so the walker parts from the area. Going
    // back to layer 3, which still meets 4, makes the third entry.
    scene.physics.setLayersCollide(7, 4, false);
    scene.step(2);
    walker.setLayer(3);
    scene.step();
    EXPECT_EQ(log(walker).triggers.size(), 3u);
}

// Each change is read back with the layers swapped, which fails if only one row of the table was
// updated.
TEST(CollisionMatrixTable, StaysSymmetric) {
    CollisionMatrix m;
    EXPECT_TRUE(m.collides(0, 31));
    m.setCollides(2, 7, false);
    EXPECT_FALSE(m.collides(7, 2));
    // Replaces the whole row: layer 4 now meets only itself and 9. So 0 and 4, which met by
    // default, no longer do, seen from layer 0's side too.
    m.setMask(4, (1u << 4) | (1u << 9));
    EXPECT_TRUE(m.collides(9, 4));
    EXPECT_FALSE(m.collides(0, 4));
    EXPECT_EQ(m.mask(4), (1u << 4) | (1u << 9));
    // Layers run from 0 to 31; a number outside that range collides with nothing.
    EXPECT_FALSE(m.collides(-1, 0));
    EXPECT_FALSE(m.collides(0, 32));
}

}  // namespace
