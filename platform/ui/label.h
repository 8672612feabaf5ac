#pragma once
// A text label: a string painted inside its widget's rectangle with a size,
// colour, alignment and style, optionally wrapped, outlined, or shrunk to fit.
// The backend paints it with the game's font (DejaVu Sans). The text run it hands
// the draw list is kept between frames and rebuilt only when the text or the
// style changes, so a steady label allocates nothing, however long its text.

#include "platform/ui/graphic.h"

#include <string>

namespace platform::ui {

class Label : public Graphic {
public:
    Label() : Graphic(false) {}
    explicit Label(std::string text) : Graphic(false), text_(std::move(text)) {}

    const std::string& text() const { return text_; }
    void setText(std::string text) {
        text_ = std::move(text);
        runStale_ = true;
    }
    // Character height in layout units.
    float fontSize() const { return fontSize_; }
    void setFontSize(float size) { fontSize_ = size > 0.0f ? size : 0.0f; }
    TextAlign alignment() const { return align_; }
    void setAlignment(TextAlign align) {
        align_ = align;
        runStale_ = true;
    }
    TextVerticalAlign verticalAlignment() const { return verticalAlign_; }
    void setVerticalAlignment(TextVerticalAlign align) {
        verticalAlign_ = align;
        runStale_ = true;
    }
    FontStyle fontStyle() const { return style_; }
    void setFontStyle(FontStyle style) {
        style_ = style;
        runStale_ = true;
    }
    bool wrap() const { return wrap_; }
    void setWrap(bool on) {
        wrap_ = on;
        runStale_ = true;
    }
    void setOutline(float width, Color color) {
        outlineWidth_ = width;
        outlineColor_ = color;
    }
    // When set, a text too wide (or tall) for the rectangle is drawn smaller, down
    // to minimumSize; 0 turns it off.
    float minimumSize() const { return minimumSize_; }
    void setShrinkToFit(float minimumSize) { minimumSize_ = minimumSize; }

    // The size the text is drawn at in a rectangle of this size.
    float fittedSize(Vec2 box) const;

    void draw(DrawList& list, const GraphicContext& context) const override;

private:
    std::string text_;
    float fontSize_ = 28.0f;
    TextAlign align_ = TextAlign::Center;
    TextVerticalAlign verticalAlign_ = TextVerticalAlign::Middle;
    FontStyle style_ = FontStyle::Regular;
    bool wrap_ = false;
    float outlineWidth_ = 0.0f;
    Color outlineColor_ = Color::black();
    float minimumSize_ = 0.0f;
    // What draw() last handed over; its place, size and colours follow the frame.
    mutable TextRun run_;
    mutable bool runStale_ = true;
};

}  // namespace platform::ui
