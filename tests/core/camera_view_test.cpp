// The main camera on screens of every landscape shape: the view always holds the whole
// 16:9 field, takes the screen's shape, and a world point keeps its screen point.

#include "platform/core/camera.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace platform;

namespace {

struct Shape {
    const char* name;
    Vec2 screen;  // in reference pixels, as the host sets it from the window
};

const std::vector<Shape> kShapes = {
    {"4:3", {1280, 960}},        {"16:10", {1280, 800}},     {"16:9", {1280, 720}},
    {"19.5:9", {1560, 720}},     {"21:9", {1680, 720}},      {"16:9 at twice the pixels", {2560, 1440}},
    {"21:9 at a quarter", {420, 180}}, {"square", {1280, 1280}},
};

struct CameraScene {
    Engine engine;
    Camera* camera = nullptr;
    CameraScene() {
        GameObject& object = engine.createObject("Main Camera");
        object.setTag(std::string(kMainCameraTag));
        object.transform().setPosition({4, -0.5f, -10});
        camera = &object.addComponent<Camera>();
        camera->setOrthographicSize(6.5f);
    }
};

}  // namespace

TEST(CameraView, HoldsTheWholeFieldAndMatchesTheScreensShape) {
    CameraScene scene;
    const Vec2 field = scene.camera->fieldHalfExtents();
    EXPECT_NEAR(field.x, 6.5f * 16.0f / 9.0f, 1e-4f);
    EXPECT_FLOAT_EQ(field.y, 6.5f);
    for (const Shape& s : kShapes) {
        scene.engine.setScreenSize(s.screen);
        const Vec2 half = scene.camera->halfExtents();
        EXPECT_GE(half.x, field.x - 1e-4f) << s.name;
        EXPECT_GE(half.y, field.y - 1e-4f) << s.name;
        EXPECT_TRUE(std::abs(half.x - field.x) < 1e-4f || std::abs(half.y - field.y) < 1e-4f)
            << s.name << ": the view grows only on the side where the screen has room";
        EXPECT_NEAR(half.x / half.y, s.screen.x / s.screen.y, 1e-4f) << s.name;
        // The screen's corners are the view's corners.
        const Vec3 low = scene.camera->screenToWorld({0, 0});
        const Vec3 high = scene.camera->screenToWorld(s.screen);
        EXPECT_NEAR(low.x, 4.0f - half.x, 1e-3f) << s.name;
        EXPECT_NEAR(low.y, -0.5f - half.y, 1e-3f) << s.name;
        EXPECT_NEAR(high.x, 4.0f + half.x, 1e-3f) << s.name;
        EXPECT_NEAR(high.y, -0.5f + half.y, 1e-3f) << s.name;
    }
}

TEST(CameraView, AWorldPointAndItsScreenPointRoundTripOnEveryShape) {
    CameraScene scene;
    const std::vector<Vec3> points = {{4, -0.5f, 0}, {-7.5f, 5.9f, 0}, {15.5f, -7.0f, 0}, {0.25f, 0.125f, 0}};
    for (const Shape& s : kShapes) {
        scene.engine.setScreenSize(s.screen);
        // The view's centre is the screen's centre on every shape.
        const Vec2 centre = scene.camera->worldToScreen({4, -0.5f, 0});
        EXPECT_NEAR(centre.x, s.screen.x * 0.5f, 1e-2f) << s.name;
        EXPECT_NEAR(centre.y, s.screen.y * 0.5f, 1e-2f) << s.name;
        for (const Vec3& p : points) {
            const Vec3 back = scene.camera->screenToWorld(scene.camera->worldToScreen(p));
            EXPECT_NEAR(back.x, p.x, 1e-3f) << s.name;
            EXPECT_NEAR(back.y, p.y, 1e-3f) << s.name;
        }
    }
}

TEST(CameraView, ADragOfSomeReferencePixelsIsTheSameWorldDistanceOnEveryShape) {
    // The archer's pull is read in world units, so the same finger movement on the
    // field must be the same pull on a 4:3 tablet and on a 21:9 phone.
    CameraScene scene;
    for (const Shape& s : kShapes) {
        scene.engine.setScreenSize(s.screen);
        const float pixelsPerReference = s.screen.y >= s.screen.x * 9.0f / 16.0f ? s.screen.x / 1280.0f : s.screen.y / 720.0f;
        const Vec3 a = scene.camera->screenToWorld(s.screen * 0.5f);
        const Vec3 b = scene.camera->screenToWorld(s.screen * 0.5f + Vec2{100, 60} * pixelsPerReference);
        EXPECT_NEAR(b.x - a.x, 100.0f * 13.0f / 720.0f, 1e-3f) << s.name;
        EXPECT_NEAR(b.y - a.y, 60.0f * 13.0f / 720.0f, 1e-3f) << s.name;
    }
}
