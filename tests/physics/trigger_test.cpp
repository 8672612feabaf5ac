// Trigger areas: entering fires once per entry, for every pair with a moving side.

#include "physics_scene.h"

#include "platform/physics/polygon_collider2d.h"

#include <gtest/gtest.h>

using namespace physicstest;

namespace {

struct WalkCase {
    const char* name;
    BodyType walker;
};

class WalkIntoStopPoint : public testing::TestWithParam<WalkCase> {};

TEST_P(WalkIntoStopPoint, EntersOnceAndBothSidesHearOfIt) {
    Scene scene;
    GameObject& archer = scene.boxBody("archer", {0, 0}, GetParam().walker);
    archer.addComponent<Walker>(5.0f);
    GameObject& stop = scene.staticBox("stop", {3, 0}, {0.5f, 4}, true);
    stop.setTag("StopPoint");

    scene.step(100);  // walks through the area and well past it

    // A one-entry vector checks the name and the count together: a second entry during the walk
    // would fail here.
    EXPECT_EQ(log(archer).triggers, std::vector<std::string>{"stop"});
    EXPECT_EQ(log(stop).triggers, std::vector<std::string>{"archer"});
    EXPECT_TRUE(log(archer).contacts.empty());
    EXPECT_GT(at(archer).x, 5.0f);  // a trigger does not block
}

INSTANTIATE_TEST_SUITE_P(Bodies, WalkIntoStopPoint,
                         testing::Values(WalkCase{"Dynamic", BodyType::Dynamic}, WalkCase{"Kinematic", BodyType::Kinematic}),
                         [](const auto& info) { return std::string(info.param.name); });

// Box2D makes no contact between two bodies unless one of them is dynamic, so this pair has to be
// found by other means. The boxes close at 6 units per second from 4 apart and pass through each
// other within the 1.2 s.
TEST(Trigger, KinematicBodiesTriggerEachOther) {
    Scene scene;
    GameObject& a = scene.boxBody("a", {0, 0}, BodyType::Kinematic);
    a.getComponent<BoxCollider2D>()->setTrigger(true);
    GameObject& b = scene.boxBody("b", {4, 0}, BodyType::Kinematic);
    body(a).setVelocity({3, 0});
    body(b).setVelocity({-3, 0});
    scene.step(60);
    EXPECT_EQ(log(a).triggers, std::vector<std::string>{"b"});
    EXPECT_EQ(log(b).triggers, std::vector<std::string>{"a"});
}

TEST(Trigger, StaticAgainstStaticNeverFires) {
    Scene scene;
    GameObject& a = scene.staticBox("a", {0, 0}, {1, 1}, true);
    scene.staticBox("b", {0.2f, 0}, {1, 1}, false);
    scene.step(5);
    EXPECT_TRUE(log(a).triggers.empty());
}

// The stop point is entered while walking; the archer then changes body type
// inside it. Staying inside is not a second entry.
TEST(Trigger, SwitchingBodyTypeInsideTheAreaDoesNotEnterAgain) {
    for (BodyType from : {BodyType::Dynamic, BodyType::Kinematic}) {
        SCOPED_TRACE(from == BodyType::Dynamic ? "dynamic to kinematic" : "kinematic to dynamic");
        Scene scene;
        GameObject& archer = scene.boxBody("archer", {0, 0}, from);
        body(archer).setVelocity({5, 0});
        GameObject& stop = scene.staticBox("stop", {2, 0}, {3, 4}, true);
        // Stopping keeps the archer inside the area for the steps that follow. Box2D drops a
        // body's contacts when its type changes, so the memory of who is inside cannot rest on
        // those contacts.
        log(archer).onTrigger = [&](Collider2D&) {
            Rigidbody2D& rb = body(archer);
            rb.setVelocity({0, 0});
            rb.setKinematic(!rb.isKinematic());
        };
        ASSERT_TRUE(scene.stepUntil([&] { return !log(archer).triggers.empty(); }));
        scene.step(30);
        EXPECT_EQ(log(archer).triggers.size(), 1u);
        EXPECT_EQ(log(stop).triggers.size(), 1u);
        // The handler flips the type each time it runs, so a type that ends up flipped also speaks
        // against a second entry.
        EXPECT_NE(body(archer).isKinematic(), from == BodyType::Kinematic);
    }
}

TEST(Trigger, SwitchedOffColliderIsNotEnteredAndEntersAgainWhenBack) {
    Scene scene;
    GameObject& walker = scene.boxBody("walker", {0, 0}, BodyType::Kinematic);
    GameObject& area = scene.staticBox("area", {0, 0}, {2, 2}, true);
    auto& collider = *area.getComponent<BoxCollider2D>();

    scene.step();
    ASSERT_EQ(log(walker).triggers.size(), 1u);

    // Switching off takes the shape out of the world and ends the overlap, so the pair is
    // forgotten and the later return counts as new.
    collider.setEnabled(false);
    scene.step(3);
    EXPECT_FALSE(collider.hasShape());
    EXPECT_EQ(log(walker).triggers.size(), 1u);

    collider.setEnabled(true);  // still overlapping: a fresh entry
    scene.step();
    EXPECT_EQ(log(walker).triggers.size(), 2u);

    // The same by way of the whole object: inactive and active again gives the third entry.
    area.setActive(false);
    scene.step(2);
    area.setActive(true);
    scene.step();
    EXPECT_EQ(log(walker).triggers.size(), 3u);
}

TEST(Trigger, TriggerSwitchTurnsAnAreaIntoAWall) {
    // The game's wall boxes start as triggers and become solid for bouncing arrows.
    Scene scene;
    GameObject& wall = scene.staticBox("wall", {3, 0}, {0.5f, 4}, true);
    GameObject& first = scene.boxBody("first", {0, 0}, BodyType::Dynamic, {0.5f, 0.5f});
    body(first).setVelocity({8, 0});
    scene.step(40);
    EXPECT_GT(at(first).x, 4.0f);
    EXPECT_EQ(log(first).triggers.size(), 1u);
    EXPECT_TRUE(log(first).contacts.empty());

    wall.getComponent<BoxCollider2D>()->setTrigger(false);
    GameObject& second = scene.boxBody("second", {0, 0}, BodyType::Dynamic, {0.5f, 0.5f});
    body(second).setVelocity({8, 0});
    scene.step(40);
    // Each box reaches 0.25 from its centre towards the other, so the second body is stopped near
    // x = 2.5. The first is far ahead by then and cannot be what it hit.
    EXPECT_LT(at(second).x, 3.0f);
    EXPECT_TRUE(log(second).triggers.empty());
    ASSERT_EQ(log(second).contacts.size(), 1u);
    EXPECT_EQ(log(second).contacts[0].other, "wall");
}

TEST(Trigger, ChildColliderTellsItsObjectAndTheBodyObject) {
    Scene scene;
    GameObject& archer = scene.object("archer", {0, 0});
    archer.addComponent<Rigidbody2D>(BodyType::Kinematic).setVelocity({4, 0});
    archer.addComponent<EventLog>();
    GameObject& feet = scene.engine.createObject("feet", &archer.transform());
    feet.transform().setLocalPosition({0, -0.5f, 0});
    // The archer has no collider of its own: the circle on its child is part of the archer's body.
    // An entry therefore goes both to the object that holds the collider and to the one that holds
    // the body, once each.
    feet.addComponent<CircleCollider2D>(0.25f).setTrigger(true);
    feet.addComponent<EventLog>();
    scene.staticBox("stop", {2, -0.5f}, {0.5f, 0.5f}, false);

    scene.step(40);
    EXPECT_EQ(log(feet).triggers, std::vector<std::string>{"stop"});
    EXPECT_EQ(log(archer).triggers, std::vector<std::string>{"stop"});
    EXPECT_EQ(feet.getComponent<CircleCollider2D>()->attachedRigidbody(), &body(archer));
}

TEST(Trigger, StaticAreaMovedByCodeIsEnteredWhereItNowStands) {
    // The campaign moves its stop point on after each wave.
    Scene scene;
    GameObject& archer = scene.boxBody("archer", {0, 0}, BodyType::Dynamic);
    archer.addComponent<Walker>(5.0f);
    GameObject& stop = scene.staticBox("stop", {2, 0}, {0.5f, 4}, true);
    int entries = 0;
    log(archer).onTrigger = [&](Collider2D& other) {
        ++entries;
        // The area moves from inside the handler, from 2 to 6 and then from 6 to 10. Its place in
        // the physics world has to follow, and the archer, ending near 8, does not reach the third
        // spot.
        other.transform().translate({4, 0, 0});
    };
    scene.step(80);  // 8 units walked: stop points at 2 and 6
    EXPECT_EQ(entries, 2);
    EXPECT_NEAR(at(stop).x, 10.0f, 1e-4f);
}

TEST(Trigger, AreaMovedOntoASleepingBodyWakesItAndIsEntered) {
    Scene scene;
    GameObject& crate = scene.boxBody("crate", {0, 0}, BodyType::Dynamic);
    GameObject& area = scene.staticBox("area", {10, 0}, {2, 2}, true);
    // Box2D puts a body to sleep after about half a second at rest and does not update contacts
    // between a sleeping body and a static one. The moved area must therefore wake the crate, or
    // the entry would go unnoticed.
    ASSERT_TRUE(scene.stepUntil([&] { return !body(crate).isAwake(); }, 200));
    area.transform().setPosition({0.5f, 0, 0});
    scene.step(2);
    EXPECT_EQ(log(crate).triggers, std::vector<std::string>{"area"});
    EXPECT_EQ(log(area).triggers, std::vector<std::string>{"crate"});
}

TEST(Trigger, SwitchedOffBodyTakesItsCollidersOutUntilItIsBack) {
    Scene scene;
    GameObject& walker = scene.boxBody("walker", {0, 0}, BodyType::Kinematic);
    GameObject& area = scene.staticBox("area", {0, 0}, {2, 2}, true);
    scene.step();
    body(walker).setEnabled(false);
    EXPECT_FALSE(walker.getComponent<BoxCollider2D>()->hasShape());
    // The point lies within both boxes, so getting the area back shows that the walker's collider
    // left the queries although only its body was switched off.
    EXPECT_EQ(scene.physics.overlapPoint({0.4f, 0.4f}), area.getComponent<BoxCollider2D>());
    scene.step(2);
    body(walker).setEnabled(true);
    scene.step();
    EXPECT_EQ(log(walker).triggers.size(), 2u);
    EXPECT_EQ(walker.getComponent<BoxCollider2D>()->attachedRigidbody(), &body(walker));
}

TEST(Trigger, ManyPieceOutlineEntersOnce) {
    // A concave outline is several Box2D shapes; the pair still meets once.
    for (BodyType type : {BodyType::Dynamic, BodyType::Kinematic}) {
        Scene scene;
        GameObject& cart = scene.object("cart", {0, 0});
        cart.addComponent<Rigidbody2D>(type).setVelocity({4, 0});
        auto& outline = cart.addComponent<PolygonCollider2D>(
            std::vector<Vec2>{{-1, -0.5f}, {1, -0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {-0.5f, 0.5f}, {-1, 0.5f}});
        // Guards the point of the test: the notch at {0, 0} has to split the outline, since a
        // single piece could not report the same pair twice.
        ASSERT_GT(outline.pieceCount(), 2u);
        cart.addComponent<EventLog>();
        GameObject& area = scene.staticBox("area", {3, 0}, {1, 3}, true);
        GameObject& wall = scene.staticBox("wall", {8, 0}, {1, 3}, false);
        scene.step(100);
        // The pieces can reach the area at different steps, yet what counts is the pair of
        // colliders, so the cart is told once. The same holds for the dynamic cart's contact with
        // the wall.
        EXPECT_EQ(log(cart).triggers, std::vector<std::string>{"area"});
        EXPECT_EQ(log(area).triggers.size(), 1u);
        const std::size_t wallContacts = type == BodyType::Dynamic ? 1u : 0u;  // kinematic meets static through triggers only
        EXPECT_EQ(log(cart).contacts.size(), wallContacts);
        EXPECT_EQ(log(wall).contacts.size(), wallContacts);
    }
}

}  // namespace
