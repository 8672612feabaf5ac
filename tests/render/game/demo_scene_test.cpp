#include "content/demo/demo_scene.h"
#include "platform/core/camera.h"
#include "platform/render/particle_emitter.h"
#include "platform/sdl/sdl_host.h"

#include <gtest/gtest.h>

#include <string>

using namespace platform;

namespace {

struct Rgb {
    int r, g, b;
};
Rgb rgb(std::uint32_t p) { return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF)}; }

}  // namespace

// The demo shows the game's look at a glance: sky above, earth below, the
// name in the middle of the sky, leaves already in the air.
TEST(DemoScene, LooksLikeTheGame) {
    Engine engine;
    sdl::HostSettings settings;
    settings.headless = true;
    settings.size = {640, 360};
    settings.fixedFrameSeconds = 1.0 / 60;
    std::string error;
    auto host = sdl::SdlHost::create(engine, settings, error);
    ASSERT_TRUE(host) << error;
    {
        Engine::ConstructionScope scope(engine);
        content::buildDemoScene(engine);
    }
    ASSERT_NE(engine.mainCamera(), nullptr);
    const ParticleEmitter* leaves = engine.findObjectOfType<ParticleEmitter>();
    ASSERT_NE(leaves, nullptr);
    EXPECT_GT(leaves->liveCount(), 10) << "the wind is already blowing when the scene appears";

    host->runFrame();
    sdl::PixelBuffer frame;
    ASSERT_TRUE(host->capture(frame));
    const Rgb sky = rgb(frame.at(20, 10)), earth = rgb(frame.at(20, 340));
    EXPECT_GT(sky.b, sky.r + 60) << "blue sky at the top";
    EXPECT_GT(earth.r, earth.b + 30) << "brown earth at the bottom";

    // The title: light, opaque glyph pixels in the upper middle, none on the ground.
    auto lightPixels = [&](int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const Rgb p = rgb(frame.at(x, y));
                if (p.r > 240 && p.g > 230 && p.b > 190 && p.b < 230) ++n;  // the title's cream
            }
        return n;
    };
    EXPECT_GT(lightPixels(200, 55, 440, 115), 500);
    EXPECT_EQ(lightPixels(0, 290, 640, 360), 0);
}
