/*
 * Sets up an engine with one orthographic camera over black and a headless SDL host of a chosen
 * window size, so that tests can add shapes and compare painted colours. A test calls frame()
 * first, which refills the shared pixel buffer; atWorld() then goes through the camera to a screen
 * point, and atReference() through the host's input fit to a window pixel. Both read the last
 * capture, so a shape added later is seen only after another frame().
 */
#pragma once
// A small scene rendered by the SDL host into an offscreen surface, with helpers
// to read the pixel under a world or screen point.

#include "platform/core/camera.h"
#include "platform/core/engine.h"
#include "platform/render/render_system.h"
#include "platform/render/shape_renderer.h"
#include "platform/sdl/sdl_host.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace rendertest {

using namespace platform;

struct Rgb {
    int r, g, b;
};

// Drops the alpha byte: 0xFF204060 becomes {32, 64, 96}.
inline Rgb rgb(std::uint32_t argb) {
    return {static_cast<int>((argb >> 16) & 0xFF), static_cast<int>((argb >> 8) & 0xFF), static_cast<int>(argb & 0xFF)};
}

// The tolerance is inclusive and applies to each channel separately: with the default 3, a red of
// 100 matches 103 but not 104.
inline ::testing::AssertionResult near(Rgb actual, Rgb expected, int tolerance = 3) {
    if (std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
        std::abs(actual.b - expected.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << actual.r << ", " << actual.g << ", " << actual.b << "), wanted ("
                                         << expected.r << ", " << expected.g << ", " << expected.b << ")";
}

class OffscreenScene {
public:
    explicit OffscreenScene(Vec2 size = {320, 180}) {
        RenderSystem::ensure(engine);
        GameObject& cameraObject = engine.createObject("Main Camera");
        cameraObject.setTag("MainCamera");
        cameraObject.transform().setPosition({0, 0, -10});
        camera = &cameraObject.addComponent<Camera>();
        camera->setOrthographicSize(5);
        camera->setBackgroundColor(Color::black());
        sdl::HostSettings settings;
        settings.headless = true;
        settings.size = size;
        settings.fixedFrameSeconds = 1.0 / 60;
        std::string error;
        host = sdl::SdlHost::create(engine, settings, error);
        // EXPECT does not stop the test, so host may still be null afterwards; tests assert it
        // before calling frame().
        EXPECT_TRUE(host) << error;
    }

    ShapeRenderer& shape(Vec2 at, VectorShape s, std::string_view layer = "Default", int order = 0) {
        GameObject& object = engine.createObject("shape");
        object.transform().setPosition({at.x, at.y, 0});
        ShapeRenderer& r = object.addComponent<ShapeRenderer>(std::move(s));
        r.setSortingLayerName(layer);
        r.setOrderInLayer(order);
        return r;
    }

    // Runs one frame and captures what it painted.
    const sdl::PixelBuffer& frame() {
        // The capture sits between painting and present(), while the frame is still there to read.
        // The returned reference is to the member buffer, so the next call overwrites it.
        host->runFrame();
        host->capture(pixels);
        host->present();
        return pixels;
    }

    std::uint32_t atReference(Vec2 reference) const {
        // Captures are in window pixels: the input fit maps screen points to them.
        const Vec2 p = host->inputFit().toWindow(reference);
        // floor before the cast keeps -0.4 in pixel -1; the cast alone would cut it to pixel 0.
        return pixels.at(static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y)));
    }
    std::uint32_t atWorld(Vec2 world) const { return atReference(camera->worldToScreen({world.x, world.y, 0})); }

    // Declared before host, so it is destroyed after it: the host was created on this engine.
    Engine engine;
    Camera* camera = nullptr;
    std::unique_ptr<sdl::SdlHost> host;
    sdl::PixelBuffer pixels;
};

}  // namespace rendertest
