/*
 * Opens DejaVu faces on first request and caches each by style and clamped pixel size. The
 * constructor opens one regular font as a trial, and that font stays in the cache. measure and
 * lineHeight fetch fonts through the same font() call and fall back to EstimatedTextMetrics when
 * it returns null. The cache owns the handles until the destructor closes them, so cached fonts
 * must not be closed by callers.
 */
#include "platform/sdl/font_library.h"

#include "platform/core/log.h"

#include <algorithm>
#include <cmath>

namespace platform::sdl {

namespace {
constexpr const char* kRegularFile = "DejaVuSans.ttf";
constexpr const char* kBoldFile = "DejaVuSans-Bold.ttf";
}  // namespace

FontLibrary::FontLibrary(std::filesystem::path folder) : folder_(std::move(folder)) {
    std::error_code ec;
    if (!std::filesystem::exists(folder_ / kRegularFile, ec)) {
        error_ = "Font not found: " + (folder_ / kRegularFile).string() + " (install fonts-dejavu-core)";
        return;
    }
    // A missing bold file is not an error: fileFor then picks the regular file and font() thickens
    // it.
    boldFileMissing_ = !std::filesystem::exists(folder_ / kBoldFile, ec);
    ok_ = font(24, FontStyle::Regular) != nullptr;
    if (!ok_) error_ = std::string("Font could not be opened: ") + TTF_GetError();
}

FontLibrary::~FontLibrary() {
    // TTF_CloseFont needs SDL_ttf still initialised, so the library must be destroyed before
    // TTF_Quit.
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
}

std::filesystem::path FontLibrary::fileFor(FontStyle style) const {
    return folder_ / (style == FontStyle::Bold && !boldFileMissing_ ? kBoldFile : kRegularFile);
}

TTF_Font* FontLibrary::font(int pixelSize, FontStyle style) const {
    // Clamping before the key is built lets requests for 512 and 600 share one entry.
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    const std::pair<int, int> key{static_cast<int>(style), pixelSize};
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(fileFor(style).string().c_str(), pixelSize);
    if (!font) {
        Log::error(std::string("Font could not be opened: ") + TTF_GetError());
        return nullptr;
    }
    // Without the bold file, let the library embolden the regular face.
    if (style == FontStyle::Bold && boldFileMissing_) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    fonts_.emplace(key, font);
    return font;
}

Vec2 FontLibrary::measure(std::string_view utf8, float size, FontStyle style) const {
    const int pixels = std::max(1, static_cast<int>(std::lround(size)));
    TTF_Font* f = font(pixels, style);
    if (!f || size <= 0.0f) return EstimatedTextMetrics{}.measure(utf8, size, style);
    // Fonts open at whole pixel sizes, so widths are scaled back: 10.4 opens at 10 and k is 1.04.
    const float k = size / static_cast<float>(pixels);
    float widest = 0.0f;
    int lines = 0;
    std::size_t start = 0;
    // The <= lets empty text count as one line, and "a\n" as two.
    while (start <= utf8.size()) {
        const std::size_t end = std::min(utf8.find('\n', start), utf8.size());
        line_.assign(utf8.substr(start, end - start));
        int w = 0, h = 0;
        if (!line_.empty() && TTF_SizeUTF8(f, line_.c_str(), &w, &h) == 0) widest = std::max(widest, static_cast<float>(w));
        ++lines;
        start = end + 1;
    }
    return {widest * k, lineHeight(size, style) * static_cast<float>(lines)};
}

float FontLibrary::lineHeight(float size, FontStyle style) const {
    const int pixels = std::max(1, static_cast<int>(std::lround(size)));
    TTF_Font* f = font(pixels, style);
    if (!f) return EstimatedTextMetrics{}.lineHeight(size, style);
    return static_cast<float>(TTF_FontLineSkip(f)) * size / static_cast<float>(pixels);
}

}  // namespace platform::sdl
