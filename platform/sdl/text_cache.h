#pragma once
// Rendered strings kept as textures, so a label costs one texture draw a frame
// and is rendered by SDL2_ttf only when it first appears. Glyphs are rendered
// white and tinted when drawn, so one texture serves every colour and fade.
// Sizes snap to a ladder of steps about 6 % apart and the texture is scaled to
// the exact size, so a growing pop-up does not re-render every frame. Strings
// not drawn for a while are dropped.

#include "platform/render/draw_list.h"
#include "platform/sdl/font_library.h"

#include <SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>

namespace platform::sdl {

struct CachedText {
    SDL_Texture* fill = nullptr;
    SDL_Texture* outline = nullptr;  // the glyphs grown by outlinePixels, or null
    int width = 0;                   // of the fill texture, in pixels
    int height = 0;
    int outlinePixels = 0;
    int pixelSize = 0;  // the size it was rendered at
    std::uint64_t lastUsedFrame = 0;
};

class TextCache {
public:
    static constexpr std::uint64_t kKeepFrames = 180;
    static constexpr std::size_t kMaxEntries = 768;

    TextCache(SDL_Renderer* renderer, const FontLibrary& fonts);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The pixel size a text of this many device pixels is rendered at.
    static int snappedPixelSize(float devicePixels);

    // The texture(s) for a run at a device pixel size, rendering them on a miss;
    // null when the text cannot be rendered. wrapPixels > 0 wraps lines at that
    // width (in rendered pixels).
    const CachedText* get(const TextRun& run, int pixelSize, int outlinePixels, int wrapPixels);
    // Ends a frame: forgets strings that were not drawn for kKeepFrames frames.
    void endFrame();
    // Forgets every string (the system is short of memory); they render again on use.
    void clear();

    std::size_t size() const { return entries_.size(); }
    // How many strings were rendered by the font library so far.
    std::uint64_t renders() const { return renders_; }

private:
    bool render(const TextRun& run, int pixelSize, int outlinePixels, int wrapPixels, CachedText& out);
    void dropOldest();
    static void destroy(CachedText& entry);

    SDL_Renderer* renderer_;
    const FontLibrary& fonts_;
    std::unordered_map<std::string, CachedText> entries_;
    std::string key_;  // lookup scratch
    std::uint64_t frame_ = 1;
    std::uint64_t renders_ = 0;
};

}  // namespace platform::sdl
