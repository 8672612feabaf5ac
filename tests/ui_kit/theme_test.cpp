// The shared look: the shipped theme file reads, its named styles resolve, and a bad file is
// refused naming the field and the problem.

#include "content/ui/theme.h"
#include "platform/storage/asset_folder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <sstream>

namespace {

using nlohmann::json;
using platform::Color;

// Checks how the theme is read, from the file on disk down to single fields. loadTheme() takes a
// path and parseTheme() a text with the name to use in errors; both return either a value or an
// error. The shipped file serves twice: parsed into a theme whose styles are compared with known
// values, and as raw JSON that each bad case spoils in its own way. The bad cases therefore rely
// on the shipped file being valid, so that the spoiled field is the one thing to complain about.
json shippedTheme() {
    std::ifstream in(platform::assetPath(content::kThemeFile), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return json::parse(text.str());
}

content::Theme parseShipped() {
    // If the file is refused, the error is recorded and a default theme is returned, so the caller
    // can go on without reading an empty result.
    auto load = content::loadTheme(platform::assetPath(content::kThemeFile));
    EXPECT_TRUE(load.value) << load.error;
    return load.value ? *load.value : content::Theme{};
}

TEST(ThemeTest, TheShippedThemeReadsWithItsPaletteAndNamedStyles) {
    const content::Theme theme = parseShipped();
    const Color cream = Color::hex(0xFFF4D6);
    EXPECT_EQ(theme.text.label.color, cream);
    EXPECT_EQ(theme.text.label.style, platform::FontStyle::Bold);
    EXPECT_FLOAT_EQ(theme.text.label.size, 30.0f);
    // "like" the label at 56: the same colour and weight, the outline grown with the size.
    EXPECT_EQ(theme.text.title.color, cream);
    EXPECT_FLOAT_EQ(theme.text.title.size, 56.0f);
    // The outline grows by the same factor as the size: 2.4 * 56 / 30 = 4.48. The tolerance covers
    // float rounding.
    EXPECT_NEAR(theme.text.title.outlineWidth, 2.4f * 56.0f / 30.0f, 1e-5f);
    EXPECT_EQ(theme.text.title.outlineColor, Color::hex(0x2A1E14));
    // A colour with an alpha share keeps the share as written.
    EXPECT_EQ(theme.panel.card, Color::hex(0x3B2A1E, 0.96f));
    EXPECT_EQ(theme.colours.shade, Color::hex(0x000000, 0.55f));
    // A button's caption may be a named style or one "like" it.
    EXPECT_EQ(theme.buttons.neutral.caption.color, cream);
    EXPECT_FLOAT_EQ(theme.buttons.ad.caption.size, 28.0f);
    // The notice's button is one of the named looks.
    EXPECT_EQ(theme.notice.button.face, theme.buttons.go.face);
}

TEST(ThemeTest, AStyleAtAnotherSizeKeepsItsOutlineShare) {
    platform::ui::TextStyle style;
    style.size = 40.0f;
    style.outlineWidth = 4.0f;
    // The outline is 4 / 40 = 0.1 of the size, and 0.1 * 60 = 6. A style without an outline stays
    // without one at any size.
    const auto bigger = content::resized(style, 60.0f);
    EXPECT_FLOAT_EQ(bigger.size, 60.0f);
    EXPECT_FLOAT_EQ(bigger.outlineWidth, 6.0f);
    style.outlineWidth = 0.0f;
    EXPECT_FLOAT_EQ(content::resized(style, 60.0f).outlineWidth, 0.0f);
}

TEST(ThemeTest, ABadThemeIsRefusedNamingTheFieldAndTheProblem) {
    struct Case {
        const char* what;
        std::function<void(json&)> spoil;
        const char* error;
    };
    // Each entry changes the parsed JSON, not its text, so the document stays well-formed and the
    // refusal has to come from checking the fields. The expected errors are compared in full, so
    // rewording a message means changing it here too.
    const Case cases[] = {
        {"a style without its size", [](json& j) { j["text"]["label"].erase("size"); },
         "theme.json: text.label.size: missing"},
        {"a colour the palette does not have", [](json& j) { j["text"]["hint"]["colour"] = "mauve"; },
         "theme.json: text.hint.colour: must be a colour \"#rrggbb\", \"#rrggbbaa\" or the name of a palette colour"},
        {"a palette colour that is not hex", [](json& j) { j["palette"]["ink"] = "#2A1E1"; },
         "theme.json: palette.ink: must be a colour \"#rrggbb\" or \"#rrggbbaa\""},
        {"an alpha past one", [](json& j) { j["panel"]["dim"]["alpha"] = 1.5; },
         "theme.json: panel.dim.alpha: must be between 0 and 1"},
        {"a style like one that is not there", [](json& j) { j["text"]["title"]["like"] = "heading"; },
         "theme.json: text.title.like: \"heading\" is not a style of \"text\""},
        {"styles that name each other",
         [](json& j) {
             // Each style is replaced by the other's name, so following the names never reaches a
             // style with values of its own. The reader has to notice the ring, or it would go
             // round without end.
             j["text"]["label"] = "hint";
             j["text"]["hint"] = "label";
         },
         "theme.json: text.hint: names styles that name each other in a ring"},
        {"a caption that is neither a name nor a style", [](json& j) { j["buttons"]["go"]["caption"] = 30; },
         "theme.json: buttons.go.caption: must be an object"},
        {"a notice button look that is not there", [](json& j) { j["notice"]["button"] = "shiny"; },
         "theme.json: notice.button: \"shiny\" is not a button look of \"buttons\""},
        {"a share above one", [](json& j) { j["buttons"]["round"]["iconInset"] = 2; },
         "theme.json: buttons.round.iconInset: must be between 0 and 1"},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, so that one case's damage does not carry over into the next.
        json theme = shippedTheme();
        c.spoil(theme);
        const auto load = content::parseTheme(theme.dump(), "theme.json");
        EXPECT_FALSE(load.value) << c.what;
        EXPECT_EQ(load.error, c.error) << c.what;
    }
    // The text breaks off after the colon. Only the start of the error is compared, since rfind()
    // from position 0 can match nowhere else; what follows is left open.
    const auto garbage = content::parseTheme("{\"palette\": ", "theme.json");
    EXPECT_FALSE(garbage.value);
    EXPECT_EQ(garbage.error.rfind("theme.json: not valid JSON", 0), 0u) << garbage.error;
    // A file that cannot be opened is reported under the path as it was given, folder included.
    const auto missing = content::loadTheme("no-such-folder/theme.json");
    EXPECT_FALSE(missing.value);
    EXPECT_EQ(missing.error, "no-such-folder/theme.json: cannot be opened");
}

}  // namespace
