/*
 * Checks the frame, wraps its pixels in a temporary SDL surface and has SDL2_image encode that to
 * disk.
 */
#include "platform/sdl/png_file.h"

#include "platform/core/log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <string>

namespace platform::sdl {

bool writePng(const PixelBuffer& frame, const std::filesystem::path& path) {
    // The count must match exactly, because SDL reads height rows of width * 4 bytes straight from
    // the vector.
    if (frame.width <= 0 || frame.height <= 0 ||
        frame.pixels.size() != static_cast<std::size_t>(frame.width) * static_cast<std::size_t>(frame.height)) {
        Log::error("Screenshot has no pixels: " + path.string());
        return false;
    }
    std::error_code ec;
    // The error code keeps this from throwing; a folder that could not be made shows up as a
    // failed save below.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    // The surface only borrows the pixels; IMG_SavePNG does not write to them.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(frame.pixels.data()),
                                                              frame.width, frame.height, 32, frame.width * 4,
                                                              SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        Log::error(std::string("Screenshot surface: ") + SDL_GetError());
        return false;
    }
    const int result = IMG_SavePNG(surface, path.string().c_str());
    // Frees only the surface header, as the pixels still belong to frame.
    SDL_FreeSurface(surface);
    if (result != 0) {
        Log::error("Screenshot could not be written to " + path.string() + ": " + IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace platform::sdl
