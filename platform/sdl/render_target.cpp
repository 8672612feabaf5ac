/*
 * Implements the two render targets, each owning its renderer and the window or surface it draws
 * on. The factory functions create the window or surface first and the renderer second, release
 * the first if the second fails, and report the reason through error with a null result. A window
 * is captured by reading pixels back from the renderer, an offscreen target by averaging blocks of
 * its surface.
 */
#include "platform/sdl/render_target.h"

#include <algorithm>
#include <cmath>

namespace platform::sdl {

namespace {

// Takes ownership of both handles. The renderer is destroyed before the window it was created for.
// Capture has to come before present, because SDL treats the back buffer as invalid once it has
// been presented.
class WindowTarget final : public RenderTarget {
public:
    WindowTarget(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {}
    ~WindowTarget() override {
        SDL_DestroyRenderer(renderer_);
        SDL_DestroyWindow(window_);
    }
    SDL_Renderer* renderer() const override { return renderer_; }
    Vec2 outputSize() const override {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        return {static_cast<float>(w), static_cast<float>(h)};
    }
    Vec2 inputSize() const override {
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        return {static_cast<float>(w), static_cast<float>(h)};
    }
    bool isWindow() const override { return true; }
    bool capture(PixelBuffer& out) const override {
        int w = 0, h = 0;
        if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return false;
        out.width = w;
        out.height = h;
        out.pixels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
        // The null rectangle reads the whole target, and the pitch of w * 4 bytes matches the
        // tightly packed vector.
        return SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, out.pixels.data(), w * 4) == 0;
    }
    void present() override { SDL_RenderPresent(renderer_); }

private:
    SDL_Window* window_;
    SDL_Renderer* renderer_;
};

// Draws into a surface k_ times larger than the picture on each axis. The renderer writes straight
// into the surface's memory, so the surface is freed last.
class OffscreenTarget final : public RenderTarget {
public:
    OffscreenTarget(SDL_Surface* surface, SDL_Renderer* renderer, int supersample)
        : surface_(surface), renderer_(renderer), k_(supersample) {}
    ~OffscreenTarget() override {
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    SDL_Renderer* renderer() const override { return renderer_; }
    Vec2 outputSize() const override { return {static_cast<float>(surface_->w), static_cast<float>(surface_->h)}; }
    Vec2 inputSize() const override {
        return {static_cast<float>(surface_->w / k_), static_cast<float>(surface_->h / k_)};
    }
    bool isWindow() const override { return false; }
    bool capture(PixelBuffer& out) const override {
        out.width = surface_->w / k_;
        out.height = surface_->h / k_;
        out.pixels.assign(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height), 0);
        // Some surfaces have valid pixels only while locked, so the lock must span the whole
        // averaging loop.
        if (SDL_MUSTLOCK(surface_)) SDL_LockSurface(surface_);
        const auto* base = static_cast<const std::uint8_t*>(surface_->pixels);
        const std::uint32_t samples = static_cast<std::uint32_t>(k_ * k_);
        for (int y = 0; y < out.height; ++y) {
            for (int x = 0; x < out.width; ++x) {
                std::uint32_t r = 0, g = 0, b = 0;
                for (int sy = 0; sy < k_; ++sy) {
                    // The pitch counts bytes and may include padding, so the row is found from a
                    // byte pointer before the cast. With k_ = 2, y = 3 and sy = 1 this is surface
                    // row 7.
                    const auto* row = reinterpret_cast<const std::uint32_t*>(
                        base + static_cast<std::ptrdiff_t>(y * k_ + sy) * surface_->pitch);
                    for (int sx = 0; sx < k_; ++sx) {
                        const std::uint32_t p = row[x * k_ + sx];
                        r += (p >> 16) & 0xFF;
                        g += (p >> 8) & 0xFF;
                        b += p & 0xFF;
                    }
                }
                // With k_ = 2 and samples 255, 255, 0, 0 the sum is 510, and (510 + 2) / 4 gives
                // 128 where plain division would give 127.
                const auto half = samples / 2;  // round to nearest
                // Alpha is forced to opaque, so whatever alpha the surface holds does not reach
                // the captured frame.
                out.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(out.width) +
                           static_cast<std::size_t>(x)] = 0xFF000000u | ((r + half) / samples) << 16 |
                                                          ((g + half) / samples) << 8 | ((b + half) / samples);
            }
        }
        if (SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
        return true;
    }
    void present() override {}  // the surface is the picture

private:
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
    int k_;
};

// Rounds to the nearest pixel and never goes below 1, so a zero or negative size still gives a
// usable dimension.
int toPixels(float v) { return std::max(1, static_cast<int>(std::lround(v))); }

}  // namespace

std::unique_ptr<RenderTarget> createWindowTarget(const std::string& title, Vec2 size, std::string& error) {
    // A phone keeps the game in landscape; a desktop ignores this.
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    // High density is allowed, so the renderer may have more pixels than the window has points.
    // That is why outputSize and inputSize ask SDL separately.
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, toPixels(size.x),
                                          toPixels(size.y), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        error = std::string("Window could not be created: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(window, 320, 180);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // The fallback does not ask for vsync, so callers cannot count on present to pace the frames.
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        error = std::string("Renderer could not be created: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        return nullptr;
    }
    return std::make_unique<WindowTarget>(window, renderer);
}

std::unique_ptr<RenderTarget> createOffscreenTarget(Vec2 size, std::string& error, int supersample) {
    // The lower bound keeps the divisions by k_ valid; the upper one limits the surface to 16
    // times the picture's pixels.
    supersample = std::clamp(supersample, 1, 4);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, toPixels(size.x) * supersample, toPixels(size.y) * supersample,
                                                          32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        error = std::string("Offscreen surface could not be created: ") + SDL_GetError();
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        error = std::string("Software renderer could not be created: ") + SDL_GetError();
        SDL_FreeSurface(surface);
        return nullptr;
    }
    // From here the target owns both the surface and the renderer.
    return std::make_unique<OffscreenTarget>(surface, renderer, supersample);
}

}  // namespace platform::sdl
