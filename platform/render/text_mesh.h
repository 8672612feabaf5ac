#pragma once
// World-space text (damage pop-ups, labels over figures): a string with a size in
// world units, colour and alignment, centred on the object's origin by default.

#include "platform/render/renderer.h"

#include <string>

namespace platform {

class TextMesh : public Renderer {
public:
    TextMesh() = default;
    explicit TextMesh(std::string text) : text_(std::move(text)) {}

    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    // Character height in world units.
    float fontSize() const { return fontSize_; }
    void setFontSize(float size) { fontSize_ = size; }
    TextAlign alignment() const { return align_; }
    void setAlignment(TextAlign align) { align_ = align; }
    TextVerticalAlign verticalAlignment() const { return verticalAlign_; }
    void setVerticalAlignment(TextVerticalAlign align) { verticalAlign_ = align; }
    FontStyle fontStyle() const { return style_; }
    void setFontStyle(FontStyle style) { style_ = style; }
    // Outline around the glyphs, in world units; 0: none.
    void setOutline(float width, Color color) {
        outlineWidth_ = width;
        outlineColor_ = color;
    }

    void draw(DrawList& list, const RenderView& view) override;

private:
    std::string text_;
    float fontSize_ = 0.5f;
    TextAlign align_ = TextAlign::Center;
    TextVerticalAlign verticalAlign_ = TextVerticalAlign::Middle;
    FontStyle style_ = FontStyle::Regular;
    float outlineWidth_ = 0.0f;
    Color outlineColor_ = Color::black();
};

}  // namespace platform
