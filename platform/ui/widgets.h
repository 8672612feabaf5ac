#pragma once
// Builders for the common widgets, so content code makes a whole button, slider
// or scroll view in one call from a place and a style. Each returns the main
// component; its parts are children named after their role ("Label", "Fill",
// "Handle", "Viewport", "Content").

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/panel_animator.h"
#include "platform/ui/place.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/slider.h"

#include <string>

namespace platform::ui {

struct TextStyle {
    float size = 28.0f;
    Color color = Color::white();
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    FontStyle style = FontStyle::Regular;
    float outlineWidth = 0.0f;
    Color outlineColor = Color::black();
};

struct ButtonStyle {
    Color face = Color::hex(0x3B7DD8);
    float cornerRadius = 14.0f;
    ColorBlock colors;
    TextStyle text{28.0f, Color::white(), TextAlign::Center, TextVerticalAlign::Middle, FontStyle::Bold};
};

struct SliderStyle {
    Color track = Color::hex(0x2A2F3A);
    Color fill = Color::hex(0x5FBF4A);
    Color handle = Color::white();
    float handleWidth = 0.0f;  // 0: no handle (a progress bar)
    float cornerRadius = 8.0f;
};

struct ScrollbarStyle {
    Color track = Color::hex(0x12161E, 0.9f);
    Color handle = Color::hex(0xD0D6E0);
    float cornerRadius = 6.0f;
};

// A screen canvas at the reference resolution (1280 x 720).
Canvas& createCanvas(Engine& engine, std::string name, int sortingOrder = 0);

// An empty widget (a layout node) under a canvas or another widget.
GameObject& createWidget(GameObject& parent, std::string name, const Place& place);

Image& createImage(GameObject& parent, std::string name, const Place& place, Color color, float cornerRadius = 0.0f);
Label& createLabel(GameObject& parent, std::string name, const Place& place, std::string text,
                   const TextStyle& style = {});
void applyTextStyle(Label& label, const TextStyle& style);

// A rounded face with a caption child "Label".
Button& createButton(GameObject& parent, std::string name, const Place& place, std::string caption,
                     const ButtonStyle& style = {});

// Track, "Fill" and, with a handle width, "Handle" (an interactable slider);
// without one the slider is a display only.
Slider& createSlider(GameObject& parent, std::string name, const Place& place, const SliderStyle& style = {},
                     float min = 0.0f, float max = 1.0f, float value = 0.0f);

Scrollbar& createScrollbar(GameObject& parent, std::string name, const Place& place, SlideDirection direction,
                           const ScrollbarStyle& style = {});

// A clipped "Viewport" filling the view with a "Content" child pinned to its
// top-left corner (size it, or give it a LayoutGroup that fits its children).
ScrollView& createScrollView(GameObject& parent, std::string name, const Place& place, bool horizontal,
                             bool vertical, Color background);

// A panel with a background image; `animated` adds the standard open/close animator.
Panel& createPanel(GameObject& parent, std::string name, const Place& place, Color background,
                   float cornerRadius = 0.0f, bool animated = false);

}  // namespace platform::ui
