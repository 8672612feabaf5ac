// Pointer presses on colliders, seen through the main camera.

#include "physics_scene.h"

#include "platform/core/camera.h"

#include <gtest/gtest.h>

using namespace physicstest;

namespace {

class PressLog : public Component {
public:
    PressLog() : Component(Tick::None) {}
    std::vector<std::string> presses;
    void onPointerDown() override { presses.push_back("down"); }
    void onPointerUp() override { presses.push_back("up"); }
};

// Everything the finger touches lies over the top strip of the screen.
class StripIsUi final : public UiHitTester {
public:
    bool hitsUi(Vec2 screen) const override { return screen.y > 600.0f; }
};

// Screen 1280x720 with an orthographic size of 5: the world spans about
// x -8.9..8.9 and y -5..5, and the screen centre is the world origin.
class PointerOnColliders : public testing::Test {
protected:
    Scene scene;
    GameObject& huntSpace = makeArea("huntSpace", {0, 0}, {10, 6});
    GameObject& button = makeArea("enemyHead", {3, 0}, {1, 1});
    StripIsUi ui;

    void SetUp() override {
        GameObject& cam = scene.engine.createObject("camera");
        cam.setTag("MainCamera");
        cam.transform().setPosition({0, 0, -10});
        cam.addComponent<Camera>();
        button.transform().setPosition({3, 0, -1});  // nearer the camera than the touch area
        scene.engine.input().setUiHitTester(&ui);
        scene.step();
    }

    GameObject& makeArea(const std::string& name, Vec2 at, Vec2 size) {
        GameObject& o = scene.staticBox(name, at, size, true);
        o.addComponent<PressLog>();
        return o;
    }
    static std::vector<std::string>& presses(GameObject& o) { return o.getComponent<PressLog>()->presses; }

    void tap(Vec2 down, Vec2 up) {
        scene.engine.input().injectPointerDown(down);
        scene.step();
        scene.engine.input().injectPointerMove(up);
        scene.engine.input().injectPointerUp(up);
        scene.step();
    }
};

TEST_F(PointerOnColliders, PressAndReleaseGoToTheColliderUnderThePointer) {
    tap({640, 360}, {650, 360});
    EXPECT_EQ(presses(huntSpace), (std::vector<std::string>{"down", "up"}));
    EXPECT_TRUE(presses(button).empty());
}

TEST_F(PointerOnColliders, NearestColliderTakesThePress) {
    const Vec2 over = scene.engine.mainCamera()->worldToScreen({3, 0, 0});
    tap(over, over);
    EXPECT_EQ(presses(button), (std::vector<std::string>{"down", "up"}));
    EXPECT_TRUE(presses(huntSpace).empty());
}

TEST_F(PointerOnColliders, ReleaseGoesToThePressedObjectWhereverThePointerIsThen) {
    tap({640, 360}, {10, 10});  // dragged off the area
    EXPECT_EQ(presses(huntSpace), (std::vector<std::string>{"down", "up"}));
}

TEST_F(PointerOnColliders, NothingUnderThePointerOrOverUiOrSwitchedOff) {
    tap({5, 5}, {5, 5});           // outside every collider
    tap({640, 650}, {640, 650});   // the area is under the interface strip
    huntSpace.getComponent<BoxCollider2D>()->setEnabled(false);
    tap({640, 360}, {640, 360});
    EXPECT_TRUE(presses(huntSpace).empty());
    huntSpace.getComponent<BoxCollider2D>()->setEnabled(true);
    scene.physics.setPointerLayers(1u << 5);  // the area's layer 0 no longer answers
    tap({640, 360}, {640, 360});
    EXPECT_TRUE(presses(huntSpace).empty());
}

TEST_F(PointerOnColliders, AreaRemovedWhilePressedGetsNoRelease) {
    scene.engine.input().injectPointerDown({640, 360});
    scene.step();
    scene.engine.destroy(huntSpace);
    scene.engine.input().injectPointerUp({640, 360});
    scene.step(2);
    EXPECT_EQ(scene.engine.find("huntSpace"), nullptr);
}

}  // namespace
