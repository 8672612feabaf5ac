/*
 * Feeds hand-built SDL events to a headless host and checks how it pauses, quits, measures text,
 * reports missing fonts and fits the screen to the window. An OffscreenScene supplies the engine
 * and host; events go in through handleEvent and results are read from either side. Pausing,
 * quitting and resizing show at once, but touches reach the engine's input only when a frame runs,
 * so the touch test runs frames before it reads counts.
 */
#include "offscreen_scene.h"

#include "platform/render/text_metrics.h"

#include <gtest/gtest.h>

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

    // SDL announces one trip to the background with two events. The host must fold them into a
    // single pause, or the listener would hear true twice and the comparison at the end would
    // fail.
    scene.host->handleEvent(appEvent(SDL_APP_WILLENTERBACKGROUND));
    scene.host->handleEvent(appEvent(SDL_APP_DIDENTERBACKGROUND));
    EXPECT_TRUE(scene.host->paused());
    EXPECT_FALSE(scene.host->runFrame());
    EXPECT_EQ(scene.engine.time().frameCount, frames);

    scene.host->handleEvent(appEvent(SDL_APP_DIDENTERFOREGROUND));
    EXPECT_FALSE(scene.host->paused());
    EXPECT_TRUE(scene.host->runFrame());
    // The touch count is read only after this second frame, which leaves room for a cancelled
    // touch to show as ended for one frame.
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
    // Measured before a host exists, so this is the fallback's answer. It has to be kept for the
    // comparison after the inner scope has destroyed the scene.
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

// A window that is resized (a phone turned, a desktop window dragged) reports its new size;
// the host then fits the engine's screen to the window's shape again, before the next frame.
// (A real window needs SDL's video subsystem, whose drivers keep memory the leak checker
// reports; the headless surface stands in for it, with the screen knocked out of shape.)
TEST(SdlHost, ASizeChangeFitsTheScreenToTheWindowAgain) {
    // For 420 x 180 the height limits the scale: 180 / 720 = 0.25, so the screen is 420 / 0.25 =
    // 1680 wide. With 5 units of view above the centre, 5 * 420 / 180 = 11.6667 lie to each side.
    struct Case {
        Vec2 window;
        Vec2 screen;
        Vec2 viewHalf;
    };
    const Case cases[] = {
        {{420, 180}, {1680, 720}, {11.6667f, 5.0f}},   // 21:9
        {{320, 240}, {1280, 960}, {8.8889f, 6.6667f}},  // 4:3
        {{320, 180}, {1280, 720}, {8.8889f, 5.0f}},
    };
    for (const Case& c : cases) {
        OffscreenScene scene(c.window);
        ASSERT_TRUE(scene.host);
        EXPECT_EQ(scene.engine.screenSize(), c.screen) << "fitted when the host starts";
        scene.engine.setScreenSize({1280, 720});
        SDL_Event resized{};
        resized.type = SDL_WINDOWEVENT;
        resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
        resized.window.data1 = static_cast<Sint32>(c.window.x);
        resized.window.data2 = static_cast<Sint32>(c.window.y);
        scene.host->handleEvent(resized);
        EXPECT_EQ(scene.engine.screenSize(), c.screen);
        EXPECT_NEAR(scene.camera->halfExtents().x, c.viewHalf.x, 1e-2f);
        EXPECT_NEAR(scene.camera->halfExtents().y, c.viewHalf.y, 1e-2f);
        // The window's far corner is the screen's far corner: presses there reach the view's edge.
        const Vec2 corner = scene.host->inputFit().toScreen({c.window.x, 0.0f});
        // Window y runs down and screen y runs up, so window point (420, 0), the top-right corner,
        // must land on screen point (1680, 720).
        EXPECT_NEAR(corner.x, c.screen.x, 1e-2f);
        EXPECT_NEAR(corner.y, c.screen.y, 1e-2f);
    }
}
