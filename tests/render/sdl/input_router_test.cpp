#include "platform/core/camera.h"
#include "platform/core/engine.h"
#include "platform/sdl/input_router.h"

#include <gtest/gtest.h>

#include <vector>

using namespace platform;
using platform::sdl::InputRouter;
using platform::sdl::LetterBox;

namespace {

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

struct Routed {
    Input input;
    InputRouter router;
    explicit Routed(Vec2 window) { router.setLetterBox(LetterBox({1280, 720}, window)); }
    void send(const SDL_Event& e) { router.handle(e, input); }
};

}  // namespace

TEST(InputRouter, TheMouseIsThePointerAndFingerZero) {
    Routed r({1920, 1080});
    r.send(mouseButton(SDL_MOUSEBUTTONDOWN, 960, 270));
    r.input.sample();
    ASSERT_TRUE(r.input.mouseButtonDown());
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

TEST(InputRouter, IgnoresPressesOnBarsOtherButtonsAndMouseEventsMadeFromTouches) {
    Routed r({1000, 1000});  // bars above and below the picture
    r.send(mouseButton(SDL_MOUSEBUTTONDOWN, 500, 100));
    r.send(mouseButton(SDL_MOUSEBUTTONDOWN, 500, 500, 0, SDL_BUTTON_RIGHT));
    r.send(mouseButton(SDL_MOUSEBUTTONDOWN, 500, 500, SDL_TOUCH_MOUSEID));
    r.send(finger(SDL_FINGERDOWN, 9, 0.5f, 0.95f));
    r.input.sample();
    EXPECT_EQ(r.input.touchCount(), 0);
    EXPECT_FALSE(r.input.mouseButton());

    // A finger that went down on the picture keeps reporting over a bar, at the edge.
    r.send(finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f));
    r.input.sample();
    r.send(finger(SDL_FINGERMOTION, 3, 0.5f, 0.01f));
    r.input.sample();
    ASSERT_EQ(r.input.touchCount(), 1);
    EXPECT_EQ(r.input.touch(0).position, (Vec2{640, 720}));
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
    for (int frame = 0; frame < 4; ++frame) r.input.sample();
    EXPECT_EQ(r.input.touchCount(), 0);
    EXPECT_FALSE(r.input.mouseButton());
}

TEST(InputRouter, TheSameTouchGivesTheSameWorldPointAtAnyWindowSize) {
    Engine engine;
    GameObject& cameraObject = engine.createObject("Main Camera");
    cameraObject.setTag("MainCamera");
    cameraObject.transform().setPosition({3, -1, -10});
    cameraObject.addComponent<Camera>().setOrthographicSize(5);
    Camera* camera = engine.mainCamera();
    ASSERT_NE(camera, nullptr);

    // A third of the way across the picture and a quarter down, in each window.
    std::vector<Vec3> worldPoints;
    for (const Vec2 window : {Vec2{1280, 720}, Vec2{2560, 1440}, Vec2{800, 800}, Vec2{2400, 800}}) {
        const LetterBox box({1280, 720}, window);
        const Rect p = box.picture();
        Input input;
        InputRouter router;
        router.setLetterBox(box);
        router.handle(finger(SDL_FINGERDOWN, 1, (p.x + p.width / 3.0f) / window.x, (p.y + p.height / 4.0f) / window.y),
                      input);
        input.sample();
        ASSERT_EQ(input.touchCount(), 1);
        worldPoints.push_back(camera->screenToWorld(input.touch(0).position));
    }
    for (const Vec3& w : worldPoints) {
        EXPECT_NEAR(w.x, worldPoints[0].x, 1e-3f);
        EXPECT_NEAR(w.y, worldPoints[0].y, 1e-3f);
    }
    // A third across 17.78 units centred on 3; a quarter down 10 units centred on -1.
    EXPECT_NEAR(worldPoints[0].x, 3.0f - 8.8889f + 17.7778f / 3.0f, 1e-3f);
    EXPECT_NEAR(worldPoints[0].y, -1.0f + 2.5f, 1e-3f);
}
