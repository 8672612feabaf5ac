#pragma once
// Writes a captured frame as a PNG file (SDL2_image).

#include "platform/sdl/pixel_buffer.h"

#include <filesystem>

namespace platform::sdl {

// Creates missing parent folders; false (and a logged reason) on failure.
bool writePng(const PixelBuffer& frame, const std::filesystem::path& path);

}  // namespace platform::sdl
