// Overlap circles, points and rays against layer masks.

#include "physics_scene.h"

#include "platform/core/log.h"
#include "platform/physics/polygon_collider2d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

using namespace physicstest;

namespace {

// Layer indexes, not masks: `bit` turns one into the mask a filter takes, so `bit(kHead)` is 1 <<
// 8 = 256, and masks combine with `|`.
constexpr int kHead = 8, kBody = 9, kLegs = 10;
// Holds for layers 0 to 31 only, since shifting a 32-bit value further is undefined.
constexpr std::uint32_t bit(int layer) { return 1u << layer; }

// An enemy of three stacked parts on their own layers, like the game's hit zones.
class EnemyParts : public testing::Test {
protected:
    // Must stay declared before the three parts, whose initializers build their objects in it.
    Scene scene;
    // The parts stack without gaps, each spanning x -0.5 to 0.5: head y 1 to 2, torso y 0 to 1,
    // legs y -1 to 0. Only the legs are solid, which lets the tests tell a trigger filter from a
    // layer filter.
    GameObject& head = scene.staticBox("head", {0, 1.5f}, {1, 1}, true, kHead);
    GameObject& torso = scene.staticBox("body", {0, 0.5f}, {1, 1}, true, kBody);
    GameObject& legs = scene.staticBox("legs", {0, -0.5f}, {1, 1}, false, kLegs);

    // Runs the query into a fixed array and returns the names sorted, so the expectations don't
    // depend on the order in which colliders are found. `room` is the size the query is told about
    // and must not exceed the 8 slots of the array.
    std::vector<std::string> allNames(Vec2 center, float radius, QueryFilter filter, std::size_t room = 8) {
        std::array<Collider2D*, 8> found{};
        const int n = scene.physics.overlapCircleAll(center, radius, std::span(found.data(), room), filter);
        std::vector<std::string> names;
        for (int i = 0; i < n; ++i) names.push_back(found[static_cast<std::size_t>(i)]->gameObject().name());
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(EnemyParts, FirstHitOnlyFindsTheAskedLayers) {
    struct Case {
        Vec2 center;
        std::uint32_t mask;
        const char* expected;  // null: nothing
    };
    // With a radius of 0.2, the circle at (0.6, 1.5) covers x 0.4 to 0.8 and so crosses the head's
    // edge at 0.5, but its lowest point, y 1.3, stays above the torso's top at 1. The circle at
    // (0, 1) covers y 0.8 to 1.2 and never gets down to the legs. An empty mask accepts no layer,
    // even from the middle of the torso.
    const Case cases[] = {
        {{0.6f, 1.5f}, bit(kHead), "head"},
        {{0.6f, 1.5f}, bit(kBody), nullptr},          // the circle only reaches the head
        {{0.0f, 1.0f}, bit(kBody), "body"},           // touches head and body: the mask decides
        {{0.0f, 1.0f}, bit(kLegs), nullptr},
        {{0.0f, -0.5f}, kAllLayers, "legs"},
        {{3.0f, 0.0f}, kAllLayers, nullptr},
        {{0.0f, 0.5f}, 0u, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "at " << c.center.x << "," << c.center.y << " mask " << c.mask);
        Collider2D* found = scene.physics.overlapCircle(c.center, 0.2f, QueryFilter::layers(c.mask));
        if (c.expected) {
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(found->gameObject().name(), c.expected);
        } else {
            EXPECT_EQ(found, nullptr);
        }
    }
}

TEST_F(EnemyParts, AllHitsListEachColliderOnceWithinTheRoomGiven) {
    // This circle covers y -0.7 to 1.7 and so touches all three parts; what the next calls leave
    // out is due to the filter or the room.
    EXPECT_EQ(allNames({0, 0.5f}, 1.2f, {}), (std::vector<std::string>{"body", "head", "legs"}));
    EXPECT_EQ(allNames({0, 0.5f}, 1.2f, QueryFilter::layers(bit(kHead) | bit(kLegs))),
              (std::vector<std::string>{"head", "legs"}));
    // The second argument turns triggers off, leaving the solid legs.
    EXPECT_EQ(allNames({0, 0.5f}, 1.2f, QueryFilter::layers(kAllLayers, false)), std::vector<std::string>{"legs"});
    // Three colliders match but two fit. Only the count is checked, as which two are returned is
    // not part of the expectation.
    EXPECT_EQ(allNames({0, 0.5f}, 1.2f, {}, 2).size(), 2u);
    EXPECT_TRUE(allNames({5, 5}, 1.0f, {}).empty());
    // The centre lies on the seam of torso and legs, so it is the negative radius that makes the
    // result empty.
    EXPECT_TRUE(allNames({0, 0}, -1.0f, {}).empty());
}

TEST_F(EnemyParts, QueriesFollowLayerChangesAndSwitchedOffColliders) {
    // No step runs between the change and the queries, so a new layer has to count at once. The
    // same goes for switching the legs off below.
    head.setLayer(kLegs);
    EXPECT_EQ(scene.physics.overlapCircle({0.6f, 1.5f}, 0.2f, QueryFilter::layers(bit(kHead))), nullptr);
    EXPECT_NE(scene.physics.overlapCircle({0.6f, 1.5f}, 0.2f, QueryFilter::layers(bit(kLegs))), nullptr);
    legs.getComponent<BoxCollider2D>()->setEnabled(false);
    EXPECT_EQ(scene.physics.overlapCircle({0, -0.5f}, 0.2f), nullptr);
}

TEST_F(EnemyParts, PointQueries) {
    EXPECT_EQ(scene.physics.overlapPoint({0.4f, 1.9f}), head.getComponent<BoxCollider2D>());
    // The head ends at x 0.5, so this point misses it by 0.1.
    EXPECT_EQ(scene.physics.overlapPoint({0.6f, 1.9f}), nullptr);
    EXPECT_TRUE(head.getComponent<BoxCollider2D>()->overlapPoint({0.4f, 1.9f}));
    std::array<Collider2D*, 4> found{};
    EXPECT_EQ(scene.physics.overlapPointAll({0, 1.0f}, found), 2);  // on the seam of head and body
}

TEST_F(EnemyParts, RayFindsTheClosestAcceptedCollider) {
    struct Case {
        Vec2 origin, direction;
        float distance;
        QueryFilter filter;
        const char* expected;
        float hitDistance;
    };
    // Expected distances run from the origin to the first face met: from x -5 to the side at -0.5
    // is 4.5, and from y 5 down to the tops at 2, 1 and 0 is 3, 4 and 5. They are world units
    // whatever the direction's length. A zero direction hits nothing, and `hitDistance` is not
    // read where no hit is expected.
    const Case cases[] = {
        {{-5, 0.5f}, {1, 0}, 10, {}, "body", 4.5f},
        {{-5, 0.5f}, {2, 0}, 10, {}, "body", 4.5f},  // the direction need not be a unit vector
        {{-5, 0.5f}, {1, 0}, 4, {}, nullptr, 0},     // too short
        {{-5, 0.5f}, {1, 0}, 10, QueryFilter::layers(bit(kHead)), nullptr, 0},
        {{0, 5}, {0, -1}, 10, {}, "head", 3.0f},
        {{0, 5}, {0, -1}, 10, QueryFilter::layers(kAllLayers, false), "legs", 5.0f},  // triggers skipped
        {{0, 5}, {0, -1}, 10, QueryFilter::layers(bit(kLegs) | bit(kBody)), "body", 4.0f},
        {{0, 5}, {0, 0}, 10, {}, nullptr, 0},
        {{0, 1.5f}, {1, 0}, 10, {}, "head", 0.0f},  // starts inside
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.origin.x << "," << c.origin.y);
        const RaycastHit2D hit = scene.physics.raycast(c.origin, c.direction, c.distance, c.filter);
        if (!c.expected) {
            EXPECT_FALSE(hit);
            continue;
        }
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit.collider->gameObject().name(), c.expected);
        EXPECT_NEAR(hit.distance, c.hitDistance, 0.02f);
    }
    const RaycastHit2D down = scene.physics.raycast({0, 5}, {0, -1}, 10);
    EXPECT_NEAR(down.point.y, 2.0f, 0.02f);
    EXPECT_NEAR(down.normal.y, 1.0f, 1e-4f);
    // The fraction is the share of the asked length: 3 of 10.
    EXPECT_NEAR(down.fraction, 0.3f, 0.01f);
}

// Each call would find the box if its bad value were an ordinary one: the box surrounds the
// origin, and the rays from x -3 would meet it after 2.5.
TEST(Queries, UnusableInputFindsNothing) {
    Scene scene;
    scene.staticBox("box", {0, 0}, {1, 1}, false);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_EQ(scene.physics.overlapCircle({nan, 0}, 1), nullptr);
    EXPECT_EQ(scene.physics.overlapCircle({0, 0}, nan), nullptr);
    EXPECT_EQ(scene.physics.overlapPoint({0, inf}), nullptr);
    EXPECT_FALSE(scene.physics.raycast({nan, 0}, {1, 0}, 5));
    EXPECT_FALSE(scene.physics.raycast({-3, 0}, {1, 0}, nan));
    EXPECT_FALSE(scene.physics.raycast({-3, 0}, {1, 0}, -1));
    EXPECT_TRUE(scene.physics.raycast({-3, 0}, {1, 0}, inf));  // an endless ray is a long one
}

TEST(Queries, StartInsideCanBeSwitchedOff) {
    PhysicsSettings settings = Scene::noGravity();
    // Has to be set before the scene is built, since the world takes its settings in the
    // constructor. With the default settings, a ray starting inside the head reports it at
    // distance 0.
    settings.queriesStartInColliders = false;
    Scene scene(settings);
    scene.staticBox("a", {0, 0}, {1, 1}, false);
    scene.staticBox("b", {3, 0}, {1, 1}, false);
    const RaycastHit2D hit = scene.physics.raycast({0, 0}, {1, 0}, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject().name(), "b");
}

TEST(Queries, ConcavePolygonLeavesItsNotchEmpty) {
    Scene scene;
    GameObject& shield = scene.object("shield", {0, 0});
    // A U shape: the notch between the arms is outside the collider.
    auto& polygon = shield.addComponent<PolygonCollider2D>(
        std::vector<Vec2>{{-1, -1}, {1, -1}, {1, 1}, {0.5f, 1}, {0.5f, -0.5f}, {-0.5f, -0.5f}, {-0.5f, 1}, {-1, 1}});
    // Box2D polygons are convex, so a U can only be made of several pieces.
    EXPECT_GT(polygon.pieceCount(), 1u);
    EXPECT_EQ(scene.physics.overlapPoint({0, 0.5f}), nullptr);
    EXPECT_EQ(scene.physics.overlapPoint({0.75f, 0.5f}), &polygon);
    EXPECT_EQ(scene.physics.overlapPoint({0, -0.75f}), &polygon);
    // The circle reaches x -0.3 to 0.3 and down to y 0.2, staying clear of the arms at ±0.5 and
    // the base at -0.5.
    EXPECT_EQ(scene.physics.overlapCircle({0, 0.5f}, 0.3f), nullptr);
}

TEST(Queries, LargeConvexPolygonIsSplitAndStaysWhole) {
    Scene scene;
    std::vector<Vec2> ring;
    for (int i = 0; i < 14; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / 14.0f;
        ring.push_back({2.0f * std::cos(a), 2.0f * std::sin(a)});
    }
    auto& rock = scene.object("rock", {0, 0}).addComponent<PolygonCollider2D>(ring);
    EXPECT_GT(rock.pieceCount(), 1u);  // more corners than one Box2D polygon holds
    // Points at the centre and near the rim on different sides, so that a piece lost in the split
    // would show up as a hole.
    for (Vec2 p : {Vec2{0, 0}, Vec2{1.8f, 0}, Vec2{0, -1.8f}, Vec2{-1.2f, 1.2f}}) {
        EXPECT_EQ(scene.physics.overlapPoint(p), &rock) << p.x << "," << p.y;
    }
    // About 2.12 from the centre, just beyond the corners at 2.
    EXPECT_EQ(scene.physics.overlapPoint({1.5f, 1.5f}), nullptr);
    std::array<Collider2D*, 4> found{};
    EXPECT_EQ(scene.physics.overlapCircleAll({0, 0}, 3.0f, found), 1);  // one collider, however many pieces
}

TEST(Queries, ShapelessCollidersAreWarnedAboutAndTouchNothing) {
    Scene scene;
    // Created before the colliders so that it also catches warnings logged while they are being
    // added.
    LogCapture capture;
    GameObject& flat = scene.object("flat", {0, 0});
    // Three ways to have no area: a box without height, corners on one line, and a circle scaled
    // to nothing.
    flat.addComponent<BoxCollider2D>(Vec2{2, 0});
    flat.addComponent<PolygonCollider2D>(std::vector<Vec2>{{0, 0}, {1, 1}, {2, 2}});
    GameObject& squashed = scene.object("squashed", {3, 0});
    squashed.transform().setLocalScale({0, 0, 1});
    squashed.addComponent<CircleCollider2D>(1.0f);
    scene.step();
    EXPECT_EQ(scene.physics.overlapCircle({0, 0}, 3.0f), nullptr);
    EXPECT_EQ(scene.physics.overlapCircle({3, 0}, 0.5f), nullptr);
    EXPECT_FALSE(capture.lines().empty());
}

}  // namespace
