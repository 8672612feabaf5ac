/*
 * Checks how InputRouter turns SDL mouse, finger and focus events into the engine's pointer and
 * numbered touches. Events are passed through a ScreenFit, which maps window pixels with y down to
 * screen units with y up, and are then held in Input until sample() makes them visible. The router
 * keeps its own record of what is held, so some checks read the router and others read the sampled
 * Input. The last test carries positions on through the camera to world points, for windows of
 * many shapes.
 */
#include "platform/core/camera.h"
#include "platform/core/engine.h"
#include "platform/sdl/input_router.h"

#include <gtest/gtest.h>

#include <vector>

using namespace platform;
using platform::sdl::InputRouter;
using platform::sdl::ScreenFit;

namespace {

// The defaults describe a left click on a real mouse. Passing SDL_TOUCH_MOUSEID as which makes the
// event one that SDL synthesised from a touch.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// SDL gives finger positions as fractions of the window from its top-left corner, not in pixels as
// for the mouse, so fx and fy normally run from 0 to 1.
SDL_Event finger(Uint32 type, SDL_FingerID id, float fx, float fy) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = fx;
    e.tfinger.y = fy;
    return e;
}

SDL_Event focusLost() {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    return e;
}

// Pairs a router with the Input it fills, for a 1280 x 720 reference in the given window. The fit
// is set before the first event because positions depend on it. send() does not sample, so a test
// can queue several events for one frame.
struct Routed {
    Input input;
    InputRouter router;
    explicit Routed(Vec2 window) { router.setScreenFit(ScreenFit({1280, 720}, window)); }
    void send(const SDL_Event& e) { router.handle(e, input); }
};

}  // namespace

TEST(InputRouter, TheMouseIsThePointerAndFingerZero) {
    Routed r({1920, 1080});
    r.send(mouseButton(SDL_MOUSEBUTTONDOWN, 960, 270));
    r.input.sample();
    ASSERT_TRUE(r.input.mouseButtonDown());
    // The scale is 1920 / 1280 = 1.5, so x is 960 / 1.5 = 640. The press is 270 / 1.5 = 180 below
    // the top, and y counts from the bottom: 720 - 180 = 540.
    EXPECT_EQ(r.input.mousePosition(), (Vec2{640, 540}));
    ASSERT_EQ(r.input.touchCount(), 1);
    EXPECT_EQ(r.input.touch(0).fingerId, 0);

    r.send(mouseMotion(1920, 0));  // drag to the corner
    r.input.sample();
    EXPECT_EQ(r.input.touch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(r.input.mousePosition(), (Vec2{1280, 720}));

    r.send(mouseButton(SDL_MOUSEBUTTONUP, 1920, 0));
    r.input.sample();
    EXPECT_TRUE(r.input.mouseButtonUp());
    EXPECT_FALSE(r.router.pointerHeld());
}

TEST(InputRouter, IgnoresOtherButtonsAndMouseEventsMadeFromTouches) {
    Routed r({1000, 1000});
    r.send(mouseButton(SDL_MOUSEBUTTONDOWN, 500, 500, 0, SDL_BUTTON_RIGHT));
    // SDL can report a touch a second time as a mouse event. Routing that copy too would make one
    // finger count as two presses.
    r.send(mouseButton(SDL_MOUSEBUTTONDOWN, 500, 500, SDL_TOUCH_MOUSEID));
    r.input.sample();
    EXPECT_EQ(r.input.touchCount(), 0);
    EXPECT_FALSE(r.input.mouseButton());
}

TEST(InputRouter, PressesAtTheWindowsEdgesCountAndStrayFingersClampToTheScreen) {
    // A square window: the screen is 1280 x 1280 reference pixels, no bars anywhere.
    Routed r({1000, 1000});
    r.send(mouseButton(SDL_MOUSEBUTTONDOWN, 500, 2));
    // The mouse already holds number 0, so this finger becomes number 1. At 0.998 it is 2 pixels
    // from the bottom, and 2 * 1.28 = 2.56 screen units.
    r.send(finger(SDL_FINGERDOWN, 9, 0.5f, 0.998f));
    r.input.sample();
    ASSERT_EQ(r.input.touchCount(), 2);
    EXPECT_TRUE(r.input.mouseButton());
    EXPECT_NEAR(r.input.mousePosition().y, 1280.0f - 2.56f, 1e-3f);
    EXPECT_NEAR(r.input.touchByFinger(1)->position.y, 2.56f, 1e-2f);

    // A finger that leaves the window keeps reporting, at the screen's edge.
    r.send(finger(SDL_FINGERMOTION, 9, 1.2f, -0.1f));
    r.input.sample();
    EXPECT_EQ(r.input.touchByFinger(1)->position, (Vec2{1280, 1280}));
}

TEST(InputRouter, TouchesTakeTheLowestFreeFingerNumber) {
    Routed r({1280, 720});
    r.send(finger(SDL_FINGERDOWN, 1001, 0.1f, 0.5f));
    r.send(finger(SDL_FINGERDOWN, 1002, 0.2f, 0.5f));
    r.input.sample();
    ASSERT_EQ(r.input.touchCount(), 2);
    EXPECT_EQ(r.input.touchByFinger(0)->position, (Vec2{128, 360}));
    EXPECT_EQ(r.input.touchByFinger(1)->position, (Vec2{256, 360}));

    r.send(finger(SDL_FINGERUP, 1001, 0.1f, 0.5f));
    r.input.sample();
    // Number 0 was freed by the lift sampled just before, while 1002 still holds number 1, so the
    // new finger takes 0. At (0.9, 0.25) it lies at 0.9 * 1280 = 1152 across and 720 - 180 = 540
    // up.
    r.send(finger(SDL_FINGERDOWN, 1003, 0.9f, 0.25f));
    r.input.sample();
    const Touch* reused = r.input.touchByFinger(0);
    ASSERT_NE(reused, nullptr);
    EXPECT_EQ(reused->phase, TouchPhase::Began);
    EXPECT_EQ(reused->position, (Vec2{1152, 540}));
    EXPECT_EQ(r.input.touchByFinger(1)->phase, TouchPhase::Stationary);
}

TEST(InputRouter, LosingFocusCancelsWhatIsHeldEvenBeforeItWasSampled) {
    Routed r({1280, 720});
    r.send(finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f));
    r.send(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 100));
    r.send(focusLost());
    EXPECT_EQ(r.router.heldTouches(), 0u);
    EXPECT_FALSE(r.router.pointerHeld());
    // Neither press was sampled before the focus went. Several samples are taken so that a press
    // or release still waiting in Input has frames in which to play out.
    for (int frame = 0; frame < 4; ++frame) r.input.sample();
    EXPECT_EQ(r.input.touchCount(), 0);
    EXPECT_FALSE(r.input.mouseButton());
}

TEST(InputRouter, TheSameSpotOfTheFieldIsTheSameWorldPointOnEveryWindowShape) {
    Engine engine;
    GameObject& cameraObject = engine.createObject("Main Camera");
    cameraObject.setTag("MainCamera");
    // Off the origin on purpose for the checks: a conversion that ignored the camera's position
    // would miss every expected point by 3 across and 1 down.
    cameraObject.transform().setPosition({3, -1, -10});
    cameraObject.addComponent<Camera>().setOrthographicSize(5);
    Camera* camera = engine.mainCamera();
    ASSERT_NE(camera, nullptr);

    struct Case {
        Vec2 window;
        Vec2 viewHalf;  // what the whole window shows, in world units
    };
    const std::vector<Case> cases = {
        {{1280, 720}, {8.8889f, 5.0f}},   {{2560, 1440}, {8.8889f, 5.0f}}, {{1024, 768}, {8.8889f, 6.6667f}},
        {{1920, 1200}, {8.8889f, 5.5556f}}, {{2340, 1080}, {10.8333f, 5.0f}}, {{2520, 1080}, {11.6667f, 5.0f}},
        {{800, 800}, {8.8889f, 8.8889f}},   {{210, 90}, {11.6667f, 5.0f}},
    };
    for (const Case& c : cases) {
        const ScreenFit fit({1280, 720}, c.window);
        // The camera's conversion works from the engine's screen size, so it must match the fit
        // that the router uses before screenToWorld is called.
        engine.setScreenSize(fit.screen());
        InputRouter router;
        router.setScreenFit(fit);
        Input input;
        // A third of the way across the field and a quarter down, where the field sits in this window.
        const Rect field = fit.referenceArea();
        // In the 800 x 800 window the screen is 1280 x 1280 and the field fills y 280 to 1000. The
        // spot is (426.67, 820) there, which is window pixel (266.67, 287.5).
        const Vec2 spot = fit.toWindow({field.x + field.width / 3.0f, field.top() - field.height / 4.0f});
        router.handle(finger(SDL_FINGERDOWN, 1, spot.x / c.window.x, spot.y / c.window.y), input);
        // And the window's top-left and bottom-right corners.
        router.handle(finger(SDL_FINGERDOWN, 2, 0.0f, 0.0f), input);
        // Just short of 1, so the point stays inside the window; the gap is worth far less than
        // the tolerance of 0.02 units.
        router.handle(finger(SDL_FINGERDOWN, 3, 0.9999f, 0.9999f), input);
        input.sample();
        ASSERT_EQ(input.touchCount(), 3);
        const Vec3 w = camera->screenToWorld(input.touchByFinger(0)->position);
        // A third across 17.78 units centred on 3; a quarter down 10 units centred on -1.
        EXPECT_NEAR(w.x, 3.0f - 8.8889f + 17.7778f / 3.0f, 1e-2f) << c.window.x << "x" << c.window.y;
        EXPECT_NEAR(w.y, -1.0f + 2.5f, 1e-2f) << c.window.x << "x" << c.window.y;
        // The edges of the window reach the edges of the view, which hold the field.
        const Vec3 topLeft = camera->screenToWorld(input.touchByFinger(1)->position);
        const Vec3 bottomRight = camera->screenToWorld(input.touchByFinger(2)->position);
        EXPECT_NEAR(topLeft.x, 3.0f - c.viewHalf.x, 2e-2f) << c.window.x << "x" << c.window.y;
        EXPECT_NEAR(topLeft.y, -1.0f + c.viewHalf.y, 2e-2f) << c.window.x << "x" << c.window.y;
        EXPECT_NEAR(bottomRight.x, 3.0f + c.viewHalf.x, 2e-2f) << c.window.x << "x" << c.window.y;
        EXPECT_NEAR(bottomRight.y, -1.0f - c.viewHalf.y, 2e-2f) << c.window.x << "x" << c.window.y;
    }
}
