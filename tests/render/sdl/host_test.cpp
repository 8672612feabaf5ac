#include "offscreen_scene.h"

#include "platform/render/text_metrics.h"

#include <gtest/gtest.h>

#include <string>

using namespace platform;
using namespace rendertest;

namespace {

SDL_Event appEvent(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

}  // namespace

TEST(SdlHost, BackgroundPausesFramesAndCancelsHeldTouches) {
    OffscreenScene scene;
    ASSERT_TRUE(scene.host);
    std::vector<bool> heard;
    scene.host->setPauseListener([&](bool paused) { heard.push_back(paused); });
    SDL_Event down{};
    down.type = SDL_FINGERDOWN;
    down.tfinger.fingerId = 4;
    down.tfinger.x = 0.5f;
    down.tfinger.y = 0.5f;
    scene.host->handleEvent(down);
    scene.frame();
    ASSERT_EQ(scene.engine.input().touchCount(), 1);
    const auto frames = scene.engine.time().frameCount;

    scene.host->handleEvent(appEvent(SDL_APP_WILLENTERBACKGROUND));
    scene.host->handleEvent(appEvent(SDL_APP_DIDENTERBACKGROUND));
    EXPECT_TRUE(scene.host->paused());
    EXPECT_FALSE(scene.host->runFrame());
    EXPECT_EQ(scene.engine.time().frameCount, frames);

    scene.host->handleEvent(appEvent(SDL_APP_DIDENTERFOREGROUND));
    EXPECT_FALSE(scene.host->paused());
    EXPECT_TRUE(scene.host->runFrame());
    scene.host->runFrame();
    EXPECT_EQ(scene.engine.input().touchCount(), 0) << "the touch held when the app left was cancelled";
    EXPECT_EQ(heard, (std::vector<bool>{true, false})) << "one pause and one resume, however many events";
}

TEST(SdlHost, MinimisedWindowPausesUntilRestored) {
    OffscreenScene scene;
    ASSERT_TRUE(scene.host);
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_MINIMIZED;
    scene.host->handleEvent(e);
    EXPECT_TRUE(scene.host->paused());
    e.window.event = SDL_WINDOWEVENT_RESTORED;
    scene.host->handleEvent(e);
    EXPECT_FALSE(scene.host->paused());
}

TEST(SdlHost, QuitAndCloseEndTheRun) {
    for (const Uint32 type : {static_cast<Uint32>(SDL_QUIT), static_cast<Uint32>(SDL_APP_TERMINATING)}) {
        OffscreenScene scene;
        ASSERT_TRUE(scene.host);
        scene.host->handleEvent(appEvent(type));
        EXPECT_TRUE(scene.host->quitRequested());
    }
}

TEST(SdlHost, PublishesTheFontMeasurerWhileItLives) {
    const Vec2 estimate = textMetrics().measure("Bowfall", 40, FontStyle::Bold);
    {
        OffscreenScene scene;
        ASSERT_TRUE(scene.host);
        const Vec2 real = textMetrics().measure("Bowfall", 40, FontStyle::Bold);
        EXPECT_NE(&textMetrics(), static_cast<const TextMetrics*>(nullptr));
        EXPECT_NEAR(real.x, estimate.x, estimate.x * 0.2f) << "the estimate is close to the real font";
        EXPECT_GT(textMetrics().measure("Bowfall\nBowfall", 40, FontStyle::Bold).y, real.y * 1.9f);
    }
    EXPECT_EQ(textMetrics().measure("Bowfall", 40, FontStyle::Bold), estimate) << "back to the estimate";
}

TEST(SdlHost, MissingFontsAreReportedNotCrashed) {
    Engine engine;
    sdl::HostSettings settings;
    settings.headless = true;
    settings.fontFolder = "/nonexistent/fonts";
    std::string error;
    EXPECT_EQ(sdl::SdlHost::create(engine, settings, error), nullptr);
    EXPECT_NE(error.find("DejaVuSans.ttf"), std::string::npos) << error;
}

// A window that is resized (a phone turned, a desktop window dragged) fits the screen to its
// new shape: the engine's screen, the camera's view and the input mapping all follow.
TEST(SdlHost, ResizingTheWindowFitsTheScreenToItsNewShape) {
    const char* driver = SDL_getenv("SDL_VIDEODRIVER");
    if (!driver || std::string(driver) != "offscreen") GTEST_SKIP() << "needs SDL's offscreen video driver for a window";
    Engine engine;
    RenderSystem::ensure(engine);
    GameObject& cameraObject = engine.createObject("Main Camera");
    cameraObject.setTag("MainCamera");
    cameraObject.transform().setPosition({0, 0, -10});
    Camera& camera = cameraObject.addComponent<Camera>();
    camera.setOrthographicSize(5);
    sdl::HostSettings settings;
    settings.size = {640, 360};
    settings.fixedFrameSeconds = 1.0 / 60;
    std::string error;
    auto host = sdl::SdlHost::create(engine, settings, error);
    ASSERT_TRUE(host) << error;
    ASSERT_TRUE(host->isWindowed());
    SDL_Window* window = SDL_RenderGetWindow(host->target().renderer());
    ASSERT_NE(window, nullptr);

    struct Case {
        int width, height;
        Vec2 screen;
        Vec2 viewHalf;
    };
    const Case cases[] = {
        {840, 360, {1680, 720}, {11.6667f, 5.0f}},   // 21:9
        {640, 480, {1280, 960}, {8.8889f, 6.6667f}},  // 4:3
        {640, 360, {1280, 720}, {8.8889f, 5.0f}},
    };
    for (const Case& c : cases) {
        SDL_SetWindowSize(window, c.width, c.height);
        host->pumpEvents();
        EXPECT_NEAR(engine.screenSize().x, c.screen.x, 0.5f) << c.width << "x" << c.height;
        EXPECT_NEAR(engine.screenSize().y, c.screen.y, 0.5f) << c.width << "x" << c.height;
        EXPECT_NEAR(camera.halfExtents().x, c.viewHalf.x, 1e-2f) << c.width << "x" << c.height;
        EXPECT_NEAR(camera.halfExtents().y, c.viewHalf.y, 1e-2f) << c.width << "x" << c.height;
        // The window's far corner is the screen's far corner: presses there reach the view's edge.
        const Vec2 corner = host->inputFit().toScreen({static_cast<float>(c.width), 0.0f});
        EXPECT_NEAR(corner.x, c.screen.x, 0.5f);
        EXPECT_NEAR(corner.y, c.screen.y, 0.5f);
        EXPECT_TRUE(host->runFrame());
    }
}
