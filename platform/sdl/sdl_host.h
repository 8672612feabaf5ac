#pragma once
// Runs an engine on SDL: opens a window (or, headless, a software surface),
// publishes the real font measurer, sets the engine's screen to the window's
// shape, feeds events into the engine's input through the screen fit, runs frames on the frame clock and paints each
// frame's draw list. Sending the app to the background (or minimising the
// window) pauses it: no frames run, held touches are cancelled, and the first
// frame after coming back counts as zero seconds.

#include "platform/core/engine.h"
#include "platform/render/render_system.h"
#include "platform/sdl/draw_list_painter.h"
#include "platform/sdl/font_library.h"
#include "platform/sdl/frame_clock.h"
#include "platform/sdl/input_router.h"
#include "platform/sdl/screen_fit.h"
#include "platform/sdl/render_target.h"

#include <SDL.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace platform::sdl {

struct HostSettings {
    bool headless = false;              // software surface, no window, no display needed
    Vec2 size{1280.0f, 720.0f};         // window or surface size in pixels
    std::string title = "Bowfall";
    std::filesystem::path fontFolder = FontLibrary::kDefaultFolder;
    double fixedFrameSeconds = 0.0;     // > 0: every frame lasts this long (headless, screenshots)
};

class SdlHost {
public:
    // Null (and the reason in error) when SDL, the fonts or the target fail.
    static std::unique_ptr<SdlHost> create(Engine& engine, const HostSettings& settings, std::string& error);
    ~SdlHost();
    SdlHost(const SdlHost&) = delete;
    SdlHost& operator=(const SdlHost&) = delete;

    bool isWindowed() const { return target_->isWindow(); }
    bool quitRequested() const { return quit_; }
    bool paused() const { return clock_.paused(); }
    // Called with true when the app pauses and false when it resumes (audio).
    void setPauseListener(std::function<void(bool)> listener) { pauseListener_ = std::move(listener); }

    // Handles every pending SDL event.
    void pumpEvents();
    void handleEvent(const SDL_Event& event);

    // Runs one engine frame and paints it into the target; false while paused.
    // A headless run that keeps no picture of this frame can skip the painting
    // (the software rasteriser is by far the slowest part of a frame).
    bool runFrame(bool paint = true);
    // Copies the painted frame (call before present()).
    bool capture(PixelBuffer& out) const { return target_->capture(out); }
    void present() { target_->present(); }
    // Waits a little while paused, so a sleeping app does not spin.
    void idle();
    // Keeps a window without vertical sync near 60 frames a second; returns at
    // once with vsync or headless.
    void pace();

    // Screen points -> output pixels, and window points -> screen points.
    const ScreenFit& pictureFit() const { return pictureFit_; }
    const ScreenFit& inputFit() const { return inputFit_; }
    DrawListPainter& painter() { return *painter_; }
    const FontLibrary& fonts() const { return *fonts_; }
    InputRouter& inputRouter() { return router_; }
    RenderTarget& target() { return *target_; }

private:
    SdlHost(Engine& engine, const HostSettings& settings);
    // Fits the screen to the window again (the window may have been resized).
    void updateScreen();
    void setBackground(bool background);
    void setMinimised(bool minimised);
    void pauseChanged(bool wasPaused);

    Engine& engine_;
    RenderSystem& render_;
    HostSettings settings_;
    Uint32 subsystems_ = 0;
    bool ttf_ = false;
    std::unique_ptr<FontLibrary> fonts_;
    std::unique_ptr<RenderTarget> target_;
    std::unique_ptr<DrawListPainter> painter_;
    InputRouter router_;
    FrameClock clock_;
    ScreenFit pictureFit_;
    ScreenFit inputFit_;
    std::function<void(bool)> pauseListener_;
    bool quit_ = false;
    bool background_ = false;
    bool minimised_ = false;
    Uint64 lastPresent_ = 0;
};

}  // namespace platform::sdl
