#pragma once
// A captured frame: 0xAARRGGBB pixels, rows from the top, as the renderer drew them.

#include "platform/core/color.h"

#include <cstdint>
#include <vector>

namespace platform::sdl {

struct PixelBuffer {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    // The pixel at (x, y), y from the top; transparent black outside the buffer.
    std::uint32_t at(int x, int y) const {
        return contains(x, y) ? pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                       static_cast<std::size_t>(x)]
                              : 0u;
    }
    Color colorAt(int x, int y) const {
        const std::uint32_t p = at(x, y);
        return {static_cast<float>((p >> 16) & 0xFF) / 255.0f, static_cast<float>((p >> 8) & 0xFF) / 255.0f,
                static_cast<float>(p & 0xFF) / 255.0f, static_cast<float>(p >> 24) / 255.0f};
    }
};

}  // namespace platform::sdl
