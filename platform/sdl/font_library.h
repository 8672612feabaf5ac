#pragma once
// The game's fonts (DejaVu Sans, regular and bold) opened through SDL2_ttf at the
// pixel sizes asked for, each size opened once. It is also the real text
// measurer the layout code reads through textMetrics(). Needs TTF_Init().

#include "platform/render/text_metrics.h"

#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <string>
#include <utility>

namespace platform::sdl {

class FontLibrary final : public TextMetrics {
public:
    static constexpr const char* kDefaultFolder = "/usr/share/fonts/truetype/dejavu";
    static constexpr int kMaxPixelSize = 512;

    explicit FontLibrary(std::filesystem::path folder = kDefaultFolder);
    ~FontLibrary() override;
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // False when the regular font file could not be opened (the error says why).
    bool ok() const { return ok_; }
    const std::string& error() const { return error_; }

    // The font at a pixel size (clamped to 1..kMaxPixelSize); null when missing.
    TTF_Font* font(int pixelSize, FontStyle style) const;

    Vec2 measure(std::string_view utf8, float size, FontStyle style) const override;
    float lineHeight(float size, FontStyle style) const override;

private:
    std::filesystem::path fileFor(FontStyle style) const;

    std::filesystem::path folder_;
    bool ok_ = false;
    bool boldFileMissing_ = false;
    std::string error_;
    mutable std::map<std::pair<int, int>, TTF_Font*> fonts_;  // (style, pixel size)
    mutable std::string line_;                                 // measuring scratch
};

}  // namespace platform::sdl
