/*
 * Estimates text size from a small table of character advances and picks which measurer layout
 * gets. Widths add up byte by byte within a line, and the widest line counts. The height is the
 * line count times the same line height that callers can ask for.
 */
#include "platform/render/text_metrics.h"

#include "platform/core/registry.h"

#include <algorithm>

namespace platform {

namespace {

// Advance of one character as a fraction of the font size (DejaVu Sans).
float advance(unsigned char c, FontStyle style) {
    float a = 0.63f;
    if (c == ' ') a = 0.32f;
    else if (c == 'i' || c == 'l' || c == 'j' || c == '.' || c == ',' || c == ':' || c == ';' || c == '!' ||
             c == '\'' || c == '|')
        a = 0.30f;
    else if (c == 'm' || c == 'w' || c == 'M' || c == 'W') a = 0.92f;
    else if (c >= 'A' && c <= 'Z') a = 0.72f;
    else if (c >= '0' && c <= '9') a = 0.64f;
    else if (c >= 0x80) a = 0.0f;  // continuation bytes; the lead byte carries the width
    // Overrides the 0 set just above, so a two-byte character counts once: 0.7 for its lead byte
    // plus 0 for the next.
    if (c >= 0xC0) a = 0.7f;
    return style == FontStyle::Bold ? a * 1.08f : a;
}

}  // namespace

Vec2 EstimatedTextMetrics::measure(std::string_view utf8, float size, FontStyle style) const {
    float widest = 0.0f, line = 0.0f;
    int lines = 1;
    for (const char ch : utf8) {
        if (ch == '\n') {
            widest = std::max(widest, line);
            line = 0.0f;
            ++lines;
            continue;
        }
        line += advance(static_cast<unsigned char>(ch), style) * size;
    }
    // The last line has no '\n' to close it, so its width is compared here.
    widest = std::max(widest, line);
    // Empty text still counts as one line. "Hi" at size 20 in a non-bold style gives (0.72 + 0.30)
    // * 20 = 20.4 wide and 23.4 high.
    return {widest, lineHeight(size, style) * static_cast<float>(lines)};
}

float EstimatedTextMetrics::lineHeight(float size, FontStyle) const { return size * 1.17f; }

const TextMetrics& textMetrics() {
    // Looked up on every call, so a measurer published later replaces the estimate.
    if (const TextMetrics* published = AppRegistry::get().service<TextMetrics>()) return *published;
    static const EstimatedTextMetrics estimate;
    return estimate;
}

}  // namespace platform
