#pragma once
// Paints a sorted draw list with an SDL_Renderer: triangles through
// SDL_RenderGeometryRaw (their alpha fringes give the smooth edges), in batches of
// the meshes in a row that share a texture and a clip, each handed over with just
// the vertices it names (SDL looks at every vertex it is given, once a draw); strings through the text
// cache, generated textures through the texture cache. The picture goes into the
// letter box; the bars stay black.

#include "platform/render/draw_list.h"
#include "platform/render/texture_store.h"
#include "platform/sdl/screen_fit.h"
#include "platform/sdl/text_cache.h"
#include "platform/sdl/texture_cache.h"

#include <SDL.h>

#include <vector>

namespace platform::sdl {

class DrawListPainter {
public:
    DrawListPainter(SDL_Renderer* renderer, const FontLibrary& fonts);

    // Clears the target and paints the list; `box` maps reference pixels to the
    // renderer's output pixels. Does not present.
    void paint(const DrawList& list, const TextureStore& textures, const ScreenFit& box);

    TextCache& texts() { return texts_; }
    TextureCache& textures() { return textures_; }

private:
    // The device-pixel clip of a state: the picture, cut by the state's own clip.
    static SDL_Rect clipFor(const DrawState& state, const ScreenFit& box);
    void setClip(const SDL_Rect& clip);
    // Draws the batch gathered so far.
    void flushBatch(std::span<const DrawVertex> vertices);
    void drawText(const TextRun& run, const ScreenFit& box);

    SDL_Renderer* renderer_;
    TextCache texts_;
    TextureCache textures_;
    std::vector<float> xy_;  // the vertices' positions in device pixels
    std::vector<std::uint32_t> batch_;  // indices of the batch being gathered
    std::uint32_t batchLowest_ = 0;     // ... and the range of vertices they name
    std::uint32_t batchHighest_ = 0;
    std::vector<Uint16> narrowBatch_;   // the batch from its lowest vertex on, when that fits 16 bits
    SDL_Texture* batchTexture_ = nullptr;
    SDL_Rect currentClip_{};
    bool warnedMissingTexture_ = false;
};

}  // namespace platform::sdl
