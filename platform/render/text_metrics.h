#pragma once
// Text measurement for layout (labels that fit, pop-ups that centre). The font
// backend publishes the real measurer as an AppRegistry service; headless runs
// fall back to an estimate of the DejaVu Sans advances.

#include "platform/core/math.h"
#include "platform/render/draw_list.h"

#include <string_view>

namespace platform {

class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    // Width and height in reference pixels of a single line or of '\n'-separated lines.
    virtual Vec2 measure(std::string_view utf8, float size, FontStyle style) const = 0;
    // Distance between the baselines of two lines.
    virtual float lineHeight(float size, FontStyle style) const = 0;
};

// Average advances of DejaVu Sans, good to a few percent for Latin text.
class EstimatedTextMetrics final : public TextMetrics {
public:
    Vec2 measure(std::string_view utf8, float size, FontStyle style) const override;
    float lineHeight(float size, FontStyle style) const override;
};

// The published measurer, or the estimate when no font backend runs.
const TextMetrics& textMetrics();

}  // namespace platform
