/*
 * Keeps generated pixel buffers in slots and hands out ids that are the slot index plus one. The
 * texture and live lists grow together, so one index serves both. Releasing a texture only marks
 * its slot free, and a later create takes the first free slot. Version numbers carry on through
 * release and reuse, so a copy cached under the same id can be told to be stale.
 */
#include "platform/render/texture_store.h"

#include "platform/core/log.h"

#include <algorithm>
#include <cmath>

namespace platform {

std::uint32_t packArgb(Color color) {
    // Rounds to the nearest step rather than cutting off: 0.5 gives 127.5, which becomes 128.
    auto channel = [](float v) { return static_cast<std::uint32_t>(std::lround(clamp01(v) * 255.0f)); };
    return channel(color.a) << 24 | channel(color.r) << 16 | channel(color.g) << 8 | channel(color.b);
}

TextureId TextureStore::create(int width, int height, std::uint32_t fill) {
    const auto count = static_cast<std::size_t>(std::max(0, width) * std::max(0, height));
    return create(width, height, std::vector<std::uint32_t>(count, fill));
}

TextureId TextureStore::create(int width, int height, std::vector<std::uint32_t> pixels) {
    GeneratedTexture texture;
    texture.width = std::max(0, width);
    texture.height = std::max(0, height);
    texture.pixels = std::move(pixels);
    // Keeps the buffer at exactly width * height: missing pixels become 0 (transparent), extra
    // ones are dropped.
    texture.pixels.resize(static_cast<std::size_t>(texture.width * texture.height), 0);
    texture.version = 1;
    // Reuse a released slot before growing.
    for (std::size_t i = 0; i < live_.size(); ++i) {
        if (!live_[i]) {
            // Continues the slot's count instead of restarting at 1: a texture released at version
            // 1 leaves 2, and its successor starts at 3.
            texture.version = textures_[i].version + 1;
            textures_[i] = std::move(texture);
            live_[i] = true;
            return static_cast<TextureId>(i + 1);
        }
    }
    // Growing can move the stored textures, so pointers from find() or edit() must not be held
    // across a create.
    textures_.push_back(std::move(texture));
    live_.push_back(true);
    return static_cast<TextureId>(textures_.size());
}

void TextureStore::update(TextureId id, int width, int height, std::vector<std::uint32_t> pixels) {
    // Works on the existing slot, so the id and the smooth flag stay as they were.
    GeneratedTexture* texture = edit(id);
    if (!texture) {
        Log::warning("Texture update for an unknown texture id");
        return;
    }
    texture->width = std::max(0, width);
    texture->height = std::max(0, height);
    texture->pixels = std::move(pixels);
    texture->pixels.resize(static_cast<std::size_t>(texture->width * texture->height), 0);
    ++texture->version;
}

void TextureStore::release(TextureId id) {
    // A second release of the same id stops here and leaves the version alone.
    if (!find(id)) return;
    const std::size_t slot = id - 1;
    live_[slot] = false;
    textures_[slot].pixels = {};
    // A later texture in this slot must not look like the old one to the backend.
    ++textures_[slot].version;
}

const GeneratedTexture* TextureStore::find(TextureId id) const {
    if (id == kNoTexture || id > textures_.size() || !live_[id - 1]) return nullptr;
    return &textures_[id - 1];
}

GeneratedTexture* TextureStore::edit(TextureId id) {
    if (id == kNoTexture || id > textures_.size() || !live_[id - 1]) return nullptr;
    return &textures_[id - 1];
}

void TextureStore::touch(TextureId id) {
    // An unknown or released id is ignored without the warning update() logs.
    if (GeneratedTexture* texture = edit(id)) ++texture->version;
}

}  // namespace platform
