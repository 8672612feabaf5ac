#pragma once
// Textures the game generates in code (RGBA pixels, no image files). The store
// hands out ids for the draw list; the backend uploads a texture on first use
// and again whenever its version changes.

#include "platform/render/draw_list.h"

#include <cstdint>
#include <vector>

namespace platform {

struct GeneratedTexture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // row-major from the top row, 0xAARRGGBB, straight alpha
    std::uint32_t version = 0;          // rises with every change of the pixels
    bool smooth = true;                 // linear filtering when scaled
};

class TextureStore {
public:
    // A new texture of the given size filled with a colour (0xAARRGGBB).
    TextureId create(int width, int height, std::uint32_t fill = 0);
    TextureId create(int width, int height, std::vector<std::uint32_t> pixels);
    // Replaces the pixels (same size or a new one) and bumps the version.
    void update(TextureId id, int width, int height, std::vector<std::uint32_t> pixels);
    void release(TextureId id);

    // Null for an unknown or released id.
    const GeneratedTexture* find(TextureId id) const;
    // Pixel access for generators; call touch() afterwards so the backend re-uploads.
    GeneratedTexture* edit(TextureId id);
    void touch(TextureId id);

    // Ids are 1..capacity(); released slots stay null.
    std::size_t capacity() const { return textures_.size(); }

private:
    std::vector<GeneratedTexture> textures_;  // slot id-1
    std::vector<bool> live_;
};

// Packs a colour into the stores' 0xAARRGGBB form.
std::uint32_t packArgb(Color color);

}  // namespace platform
