/*
 * Turns text runs into SDL textures and keeps them in a map whose key holds the text, size,
 * outline, wrap width, style and alignment. get() answers from the map, or makes room, renders and
 * stores the result, and stamps the entry with the current frame number. endFrame() advances that
 * number and sweeps out stale entries, while dropOldest() uses the same stamps to hold the map to
 * its limit. The cache owns the textures and frees them by hand, so the renderer must outlive it.
 */
#include "platform/sdl/text_cache.h"

#include "platform/core/log.h"

#include <algorithm>
#include <cmath>

namespace platform::sdl {

namespace {

constexpr float kSizeStep = 1.06f;
constexpr int kExactBelow = 24;  // small text is rendered at its own size

template <class T>
void appendBytes(std::string& key, T value) {
    key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// Takes over the surface and frees it whether or not a texture comes out; the null of a failed
// render passes straight through.
SDL_Texture* toTexture(SDL_Renderer* renderer, SDL_Surface* surface) {
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

int wrapAlign(TextAlign align) {
    switch (align) {
        case TextAlign::Left: return TTF_WRAPPED_ALIGN_LEFT;
        case TextAlign::Center: return TTF_WRAPPED_ALIGN_CENTER;
        case TextAlign::Right: return TTF_WRAPPED_ALIGN_RIGHT;
    }
    return TTF_WRAPPED_ALIGN_LEFT;
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, const FontLibrary& fonts) : renderer_(renderer), fonts_(fonts) {
    entries_.reserve(kMaxEntries);
    key_.reserve(256);
}

TextCache::~TextCache() {
    for (auto& [key, entry] : entries_) destroy(entry);
}

void TextCache::destroy(CachedText& entry) {
    if (entry.fill) SDL_DestroyTexture(entry.fill);
    if (entry.outline) SDL_DestroyTexture(entry.outline);
    entry.fill = entry.outline = nullptr;
}

int TextCache::snappedPixelSize(float devicePixels) {
    // The negated test also catches NaN, and get() refuses the resulting 0.
    if (!(devicePixels > 0.0f)) return 0;
    if (devicePixels < static_cast<float>(kExactBelow)) return std::max(1, static_cast<int>(std::lround(devicePixels)));
    // Rounds to the nearest whole power of kSizeStep. For 102 pixels the logarithms give 79.37, so
    // 79 steps, and 1.06^79 rounds to 100; 103 pixels gives 79.54, so 80 steps and a size of 106.
    const float steps = std::round(std::log(devicePixels) / std::log(kSizeStep));
    const int snapped = static_cast<int>(std::lround(std::pow(kSizeStep, steps)));
    return std::clamp(snapped, kExactBelow, FontLibrary::kMaxPixelSize);
}

// The returned pointer survives growth of the map, which does not move its elements, but not the
// removal of its entry by clear(), a sweep, or a later get() that finds the map full.
const CachedText* TextCache::get(const TextRun& run, int pixelSize, int outlinePixels, int wrapPixels) {
    if (pixelSize <= 0 || run.text.empty()) return nullptr;
    // The key is built in a member so its buffer is reused between lookups. The numbers after the
    // text have fixed widths and need no separators.
    key_.assign(run.text);
    key_.push_back('\0');
    appendBytes(key_, pixelSize);
    appendBytes(key_, outlinePixels);
    appendBytes(key_, wrapPixels);
    appendBytes(key_, static_cast<std::uint8_t>(run.style));
    appendBytes(key_, static_cast<std::uint8_t>(run.align));
    if (auto it = entries_.find(key_); it != entries_.end()) {
        // Failed entries are stamped as well, so they stay remembered for as long as they are
        // asked for.
        it->second.lastUsedFrame = frame_;
        return it->second.fill ? &it->second : nullptr;
    }
    if (entries_.size() >= kMaxEntries) dropOldest();
    CachedText entry;
    render(run, pixelSize, outlinePixels, wrapPixels, entry);
    entry.lastUsedFrame = frame_;
    // A failed render is remembered too, so a bad string is not retried every frame.
    auto [it, inserted] = entries_.emplace(key_, entry);
    return it->second.fill ? &it->second : nullptr;
}

// On failure out.fill stays null, which is the mark get() checks.
bool TextCache::render(const TextRun& run, int pixelSize, int outlinePixels, int wrapPixels, CachedText& out) {
    TTF_Font* font = fonts_.font(pixelSize, run.style);
    if (!font) return false;
    ++renders_;
    const bool multiline = wrapPixels > 0 || run.text.find('\n') != std::string::npos;
    const SDL_Color white{255, 255, 255, 255};
    // Fill and outline share this, so both break and align their lines alike. A wrap width of 0
    // breaks at newlines only.
    auto draw = [&]() -> SDL_Surface* {
        if (!multiline) return TTF_RenderUTF8_Blended(font, run.text.c_str(), white);
        TTF_SetFontWrappedAlign(font, wrapAlign(run.align));
        return TTF_RenderUTF8_Blended_Wrapped(font, run.text.c_str(), white,
                                              static_cast<std::uint32_t>(std::max(0, wrapPixels)));
    };
    out.fill = toTexture(renderer_, draw());
    if (!out.fill) {
        Log::warning(std::string("Text could not be rendered: ") + TTF_GetError());
        return false;
    }
    SDL_QueryTexture(out.fill, nullptr, nullptr, &out.width, &out.height);
    out.pixelSize = pixelSize;
    if (outlinePixels > 0) {
        TTF_SetFontOutline(font, outlinePixels);
        out.outline = toTexture(renderer_, draw());
        // The outline is a setting of the font itself; left on, it would thicken the next fill
        // drawn with this font.
        TTF_SetFontOutline(font, 0);
        // A failed outline does not fail the text: the fill is kept and outlinePixels stays 0.
        if (out.outline) out.outlinePixels = outlinePixels;
    }
    return true;
}

// Scans the whole map, which is bounded by kMaxEntries, and runs only when a new string meets a
// full cache.
void TextCache::dropOldest() {
    auto oldest = entries_.end();
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (oldest == entries_.end() || it->second.lastUsedFrame < oldest->second.lastUsedFrame) oldest = it;
    }
    if (oldest == entries_.end()) return;
    destroy(oldest->second);
    entries_.erase(oldest);
}

void TextCache::clear() {
    for (auto& [key, entry] : entries_) destroy(entry);
    entries_.clear();
}

void TextCache::endFrame() {
    ++frame_;
    if (frame_ % 30 != 0) return;  // a sweep now and then is enough
    for (auto it = entries_.begin(); it != entries_.end();) {
        // A string last used in frame 1 survives the sweep at 180, being 179 frames old, and goes
        // at 210.
        if (frame_ - it->second.lastUsedFrame > kKeepFrames) {
            destroy(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace platform::sdl
