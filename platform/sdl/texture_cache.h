#pragma once
// The SDL textures of the game's generated textures: uploaded on first use and
// again whenever the store's version of a texture changes.

#include "platform/render/texture_store.h"

#include <SDL.h>

#include <vector>

namespace platform::sdl {

class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The up-to-date SDL texture for an id; null for no texture or an unknown id.
    SDL_Texture* get(TextureId id, const TextureStore& store);
    std::size_t uploads() const { return uploads_; }

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        std::uint32_t version = 0;
        int width = 0;
        int height = 0;
    };
    SDL_Renderer* renderer_;
    std::vector<Entry> entries_;  // slot id-1
    std::size_t uploads_ = 0;
};

}  // namespace platform::sdl
