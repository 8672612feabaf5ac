/*
 * Checks poses in the object tree, look-up of objects and components, layer limits and the mapping
 * between screen and world. No test here runs a frame: each reads its results straight after the
 * setters, so a changed pose or active state must show at once. Poses are compared through
 * expectNear.
 */
#include "recorder.h"

#include "platform/core/camera.h"
#include "platform/core/log.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Rotations go through float arithmetic, so each axis may be off by 1e-4. A failure is reported at
// these lines, not at the caller's.
void expectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(Transforms, ChildFollowsParentPositionRotationAndScale) {
    Engine engine;
    auto& parent = engine.createObject("parent");
    auto& child = engine.createObject("child", &parent.transform());
    child.transform().setLocalPosition({1, 0, 0});
    parent.transform().setPosition({10, 5, 0});
    expectNear(child.transform().position(), {11, 5, 0});
    parent.transform().setLocalEulerAngles({0, 0, 90});
    // A quarter turn about z carries the child's offset (1, 0) to (0, 1), so it lands at (10, 5 +
    // 1).
    expectNear(child.transform().position(), {10, 6, 0});
    parent.transform().setLocalScale({2, 2, 1});
    // The scale applies to the offset before the rotation: (1, 0) becomes (2, 0), then (0, 2),
    // which gives (10, 7).
    expectNear(child.transform().position(), {10, 7, 0});
    expectNear(child.transform().eulerAngles(), {0, 0, 90});
}

TEST(Transforms, HalfTurnAboutYMirrorsLeftRight) {
    Engine engine;
    auto& body = engine.createObject("body");
    auto& hand = engine.createObject("hand", &body.transform());
    hand.transform().setLocalPosition({1, 2, 0});
    // Half a turn about y negates x and leaves y alone, so the offset (1, 2, 0) becomes (-1, 2,
    // 0).
    body.transform().setLocalEulerAngles({0, 180, 0});
    expectNear(hand.transform().position(), {-1, 2, 0});
    expectNear(body.transform().right(), {-1, 0, 0});
    expectNear(body.transform().up(), {0, 1, 0});
}

TEST(Transforms, ReparentingKeepsTheWorldPose) {
    Engine engine;
    auto& a = engine.createObject("a");
    a.transform().setPosition({5, 0, 0});
    a.transform().setLocalEulerAngles({0, 0, 30});
    auto& b = engine.createObject("b");
    b.transform().setPosition({7, 3, 0});
    // The local pose must be worked out anew for the world pose to stay: under a parent turned by
    // 30 degrees, an unturned object needs a local turn of -30.
    b.transform().setParent(&a.transform());
    expectNear(b.transform().position(), {7, 3, 0});
    expectNear(b.transform().eulerAngles(), {0, 0, 0});
    b.transform().setParent(nullptr);
    expectNear(b.transform().position(), {7, 3, 0});
}

TEST(Transforms, InverseTransformPointUndoesTransformPoint) {
    Engine engine;
    auto& o = engine.createObject("o");
    o.transform().setPosition({3, -2, 0});
    // Turns about two axes and an uneven scale make the order matter: the inverse has to undo the
    // steps in reverse order to return to the same point.
    o.transform().setLocalEulerAngles({0, 180, 45});
    o.transform().setLocalScale({2, 0.5f, 1});
    const Vec3 p{1.5f, 4, 0};
    expectNear(o.transform().inverseTransformPoint(o.transform().transformPoint(p)), p);
}

TEST(SceneObjects, FindByNameTagAndPathSeesActiveObjectsOnly) {
    Engine engine;
    auto& root = engine.createObject("Archer");
    root.setTag("Player");
    auto& body = engine.createObject("Body", &root.transform());
    engine.createObject("Bow", &body.transform());
    auto& hidden = engine.createObject("Hidden");
    hidden.setTag("Player");
    // It shares the tag with the root, so a tag search that failed to skip inactive objects would
    // find two.
    hidden.setActive(false);

    EXPECT_EQ(engine.find("Archer"), &root);
    EXPECT_EQ(engine.find("Hidden"), nullptr);
    EXPECT_EQ(engine.findWithTag("Player"), &root);
    std::vector<GameObject*> players;
    engine.findObjectsWithTag("Player", players);
    EXPECT_EQ(players.size(), 1u);
    // The path starts below the object it is asked on and names one child per level.
    ASSERT_NE(root.transform().find("Body/Bow"), nullptr);
    EXPECT_EQ(root.transform().find("Body/Nothing"), nullptr);
    EXPECT_TRUE(root.compareTag("Player"));
}

TEST(SceneObjects, ComponentLookUpOnBelowAndAbove) {
    Engine engine;
    struct Marker : Component {
        explicit Marker(int v) : value(v) {}
        int value;
    };
    auto& root = engine.createObject("root");
    auto& mid = engine.createObject("mid", &root.transform());
    auto& leaf = engine.createObject("leaf", &mid.transform());
    root.addComponent<Marker>(1);
    leaf.addComponent<Marker>(3);

    // Only the root (1) and the leaf (3) carry a marker, so the value tells which way a search
    // went. The plain look-up stays on the object itself.
    EXPECT_EQ(mid.getComponent<Marker>(), nullptr);
    EXPECT_EQ(mid.getComponentInChildren<Marker>()->value, 3);
    EXPECT_EQ(mid.getComponentInParent<Marker>()->value, 1);
    // The search upwards begins with the object itself, so the leaf's own 3 comes before the
    // root's 1.
    EXPECT_EQ(leaf.getComponentInParent<Marker>()->value, 3);
    std::vector<Marker*> all;
    root.getComponentsInChildren<Marker>(all);
    EXPECT_EQ(all.size(), 2u);

    leaf.setActive(false);
    // An inactive object is passed over unless the caller asks for inactive ones with true.
    EXPECT_EQ(mid.getComponentInChildren<Marker>(), nullptr);
    EXPECT_NE(mid.getComponentInChildren<Marker>(true), nullptr);
}

TEST(SceneObjects, LayersOutsideTheRangeAreRefused) {
    Engine engine;
    LogCapture log;
    auto& o = engine.createObject("o");
    o.setLayer(31);
    // One past the highest layer: the call is logged and the earlier 31 stays.
    o.setLayer(32);
    EXPECT_EQ(o.layer(), 31);
    EXPECT_TRUE(log.contains("outside 0..31"));
}

TEST(Cameras, ScreenToWorldThroughTheMainCamera) {
    Engine engine;  // 1280 x 720 reference pixels
    auto& cam = engine.createObject("Main Camera");
    cam.setTag("MainCamera");
    auto& camera = cam.addComponent<Camera>();
    // The size is half the height of the view, which is thus 10 units high and 10 * 16 / 9, about
    // 17.78, wide.
    camera.setOrthographicSize(5.0f);
    cam.transform().setPosition({2, 1, -10});
    ASSERT_EQ(engine.mainCamera(), &camera);
    expectNear(camera.screenToWorld({640, 360}), {2, 1, 0});
    // Pixel (0, 0) is the lower left corner: x is 2 - 8.89 = -6.89 and y is 1 - 5 = -4. The point
    // lies on z = 0, not at the camera's depth of -10.
    expectNear(camera.screenToWorld({0, 0}), {2 - 5 * 16.0f / 9.0f, -4, 0});
    const Vec2 back = camera.worldToScreen({3, 2, 0});
    expectNear(camera.screenToWorld(back), {3, 2, 0});
}

}  // namespace
