#pragma once
// World-space text (damage pop-ups, labels over figures): a string in a font size
// and colour on a sorting layer, centred on the object's origin by default. It
// follows the object's position and scale (a pop-up that grows grows its text).
//
// Size: the font's em is fontSize() x characterSize() world units. The font size is
// the number game code thinks in (20 for a plain hit, 38 for a head shot); the
// character size says how many world units one size step is.

#include "platform/render/renderer.h"

#include <string>
#include <string_view>

namespace platform {

class TextMesh : public Renderer {
public:
    TextMesh() = default;
    explicit TextMesh(std::string_view text) { run_.text = text; }

    const std::string& text() const { return run_.text; }
    void setText(std::string_view text) { run_.text.assign(text.data(), text.size()); }
    float fontSize() const { return fontSize_; }
    void setFontSize(float size) { fontSize_ = size > 0.0f ? size : 0.0f; }
    float characterSize() const { return characterSize_; }
    void setCharacterSize(float worldUnitsPerSize) { characterSize_ = worldUnitsPerSize > 0.0f ? worldUnitsPerSize : 0.0f; }
    // The em size in world units.
    float lineHeightInWorld() const { return fontSize_ * characterSize_; }

    TextAlign alignment() const { return run_.align; }
    void setAlignment(TextAlign align) { run_.align = align; }
    TextVerticalAlign verticalAlignment() const { return run_.verticalAlign; }
    void setVerticalAlignment(TextVerticalAlign align) { run_.verticalAlign = align; }
    FontStyle fontStyle() const { return run_.style; }
    void setFontStyle(FontStyle style) { run_.style = style; }
    // Outline around the glyphs, in world units; 0: none.
    void setOutline(float width, Color color) {
        outlineWidth_ = width;
        outlineColor_ = color;
    }

    void draw(DrawList& list, const RenderView& view) override;

private:
    TextRun run_;  // kept between frames so a steady text costs no allocation
    float fontSize_ = 20.0f;
    float characterSize_ = 0.025f;
    float outlineWidth_ = 0.0f;
    Color outlineColor_ = Color::black();
};

}  // namespace platform
