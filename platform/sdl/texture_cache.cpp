/*
 * Mirrors generated pixel textures as SDL textures, one slot per id. get() compares the slot's
 * version with the store's and uploads again when they differ, keeping the same SDL texture if the
 * size is unchanged. The cache owns what it returns, so callers must not destroy it, and the
 * renderer must outlive the cache.
 */
#include "platform/sdl/texture_cache.h"

#include "platform/core/log.h"

#include <string>

namespace platform::sdl {

TextureCache::~TextureCache() {
    for (Entry& e : entries_) {
        if (e.texture) SDL_DestroyTexture(e.texture);
    }
}

SDL_Texture* TextureCache::get(TextureId id, const TextureStore& store) {
    if (id == kNoTexture) return nullptr;
    const GeneratedTexture* source = store.find(id);
    if (id > entries_.size()) entries_.resize(id);
    Entry& entry = entries_[id - 1];
    // A texture gone from the store, or empty, has its SDL copy freed here, on the next request
    // for its id.
    if (!source || source->width <= 0 || source->height <= 0) {
        if (entry.texture) SDL_DestroyTexture(entry.texture);
        entry = {};
        return nullptr;
    }
    if (entry.texture && entry.version == source->version) return entry.texture;
    if (!entry.texture || entry.width != source->width || entry.height != source->height) {
        if (entry.texture) SDL_DestroyTexture(entry.texture);
        entry.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, source->width,
                                          source->height);
        if (!entry.texture) {
            Log::error(std::string("Texture could not be created: ") + SDL_GetError());
            entry = {};
            return nullptr;
        }
        entry.width = source->width;
        entry.height = source->height;
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    }
    SDL_SetTextureScaleMode(entry.texture, source->smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    // The last argument is the row length in bytes, at 4 per ARGB8888 pixel.
    SDL_UpdateTexture(entry.texture, nullptr, source->pixels.data(), source->width * 4);
    entry.version = source->version;
    ++uploads_;
    return entry.texture;
}

}  // namespace platform::sdl
