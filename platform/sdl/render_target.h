#pragma once
// Where frames are painted: a window on the display, or a software surface in
// memory for headless runs (the same SDL_Renderer drawing either way).

#include "platform/core/math.h"
#include "platform/sdl/pixel_buffer.h"

#include <SDL.h>

#include <memory>
#include <string>

namespace platform::sdl {

class RenderTarget {
public:
    virtual ~RenderTarget() = default;
    virtual SDL_Renderer* renderer() const = 0;
    // Pixels the renderer draws into.
    virtual Vec2 outputSize() const = 0;
    // The coordinates input events arrive in (window points; differs from the
    // output size on high-density displays).
    virtual Vec2 inputSize() const = 0;
    virtual bool isWindow() const = 0;
    // Copies what has been drawn since the last present, in input-size pixels.
    virtual bool capture(PixelBuffer& out) const = 0;
    virtual void present() = 0;
};

// A resizable landscape window with an accelerated renderer (software when none).
std::unique_ptr<RenderTarget> createWindowTarget(const std::string& title, Vec2 size, std::string& error);
// A software surface of the given size. SDL's software renderer places
// triangle corners on whole pixels, so thin alpha fringes would vanish: the
// surface is drawn at `supersample` times the size and averaged down when
// captured, which gives the edges their smoothness back.
std::unique_ptr<RenderTarget> createOffscreenTarget(Vec2 size, std::string& error, int supersample = 2);

}  // namespace platform::sdl
