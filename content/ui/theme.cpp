/*
 * Turns the theme's JSON into a filled Theme. loadTheme reads the file's text and parseTheme
 * passes it to readTuning with a callback, which wraps the root in a ThemeFields and lets fill
 * copy the sections out by dotted path. ThemeFields holds the root and the palette, and the
 * palette is read first because colours are resolved against it. Text styles and the notice's
 * button may be given by name, and such names are looked up in the JSON itself, not in the Theme
 * being filled.
 */
#include "content/ui/theme.h"

#include "content/data/json_fields.h"
#include "platform/data/data_reader.h"

namespace content {

using platform::Color;
using platform::DataField;
using platform::Vec2;
using platform::ui::TextStyle;

namespace {

// Upper bound for every length read through size and for offsets in either direction.
constexpr float kMaxCanvas = 4000.0f;  // canvas units; the reference canvas is 1280 x 720

// Reads the parts of the theme, resolving palette colours and named text styles.
class ThemeFields {
public:
    // The palette has to be in place before the first colour call, since each one passes it to
    // readColour.
    explicit ThemeFields(const DataField& root) : root_(root) { palette_ = readPalette(root_.child("palette")); }

    Color colour(const std::string& path) { return readColour(root_.child(path), palette_); }
    float number(const std::string& path, float min, float max) {
        return static_cast<float>(root_.numberAt(path, min, max));
    }
    float size(const std::string& path) { return number(path, 0.0f, kMaxCanvas); }
    // For values that are a fraction, from 0 to 1, rather than canvas units.
    float share(const std::string& path) { return number(path, 0.0f, 1.0f); }
    Vec2 sizes(const std::string& path) { return {size(path + ".x"), size(path + ".y")}; }
    // The one reader here that admits negative numbers, so a part can be moved either way on both
    // axes.
    Vec2 offset(const std::string& path) {
        return {number(path + ".x", -kMaxCanvas, kMaxCanvas), number(path + ".y", -kMaxCanvas, kMaxCanvas)};
    }

    // A text style: the name of one under "text", {"like": name, "size": n} for the same look
    // at another size, or the whole style.
    TextStyle text(const std::string& path, int depth = 0) {
        TextStyle style;
        const DataField value = root_.child(path);
        if (depth > 8) value.fail("names styles that name each other in a ring");
        if (value.json().is_string()) return named(path, value.string(), depth);
        if (value.json().is_object() && value.has("like")) {
            // The base may itself be a name or another "like", so it is resolved in full before
            // the new size is applied. The size comes from this object, not from the base.
            const TextStyle base = named(path + ".like", value.stringAt("like"), depth);
            return resized(base, number(path + ".size", 1.0f, 400.0f));
        }
        // Anything that is neither a name nor a "like" object must be a whole style, so its kind
        // is checked before its fields are read.
        value.expectObject();
        style.size = number(path + ".size", 1.0f, 400.0f);
        style.color = colour(path + ".colour");
        style.style = root_.booleanAt(path + ".bold") ? platform::FontStyle::Bold : platform::FontStyle::Regular;
        style.outlineWidth = number(path + ".outline", 0.0f, 50.0f);
        style.outlineColor = colour(path + ".outlineColour");
        return style;
    }

    ButtonLook button(const std::string& path) {
        ButtonLook look;
        look.face = colour(path + ".face");
        look.cornerRadius = size(path + ".corner");
        look.caption = text(path + ".caption");
        return look;
    }

    // A button look by its name under "buttons".
    ButtonLook namedButton(const std::string& path) {
        const std::string name = root_.stringAt(path);
        // The checks run left to right: contains is asked only once "buttons" is known to be an
        // object. "round" is refused because that entry is read by round into a different type
        // with other fields.
        const bool known = root_.has("buttons") && root_.child("buttons").json().is_object() &&
                           root_.child("buttons").json().contains(name) && name != "round";
        if (!known) root_.child(path).fail("\"" + name + "\" is not a button look of \"buttons\"");
        // Reads the entry again from its own section, so the result does not depend on whether
        // fill has already read the buttons.
        return button("buttons." + name);
    }

    RoundButtonLook round(const std::string& path) {
        RoundButtonLook look;
        look.face = colour(path + ".face");
        look.captionShare = share(path + ".captionShare");
        look.iconInset = share(path + ".iconInset");
        look.badge = colour(path + ".badge");
        // Read one by one as shares; sizes would admit values up to 4000.
        look.badgeSize = {share(path + ".badgeSize.x"), share(path + ".badgeSize.y")};
        look.badgeOffset = offset(path + ".badgeOffset");
        look.badgeCorner = share(path + ".badgeCorner");
        look.text = text(path + ".text");
        look.countShare = share(path + ".countShare");
        look.countInset = size(path + ".countInset");
        return look;
    }

    PanelLook panel(const std::string& path) {
        PanelLook look;
        look.dim = colour(path + ".dim");
        look.card = colour(path + ".card");
        look.cornerRadius = size(path + ".corner");
        look.trimInset = size(path + ".trimInset");
        look.trim = colour(path + ".trim");
        look.trimCornerRadius = size(path + ".trimCorner");
        look.titleTop = size(path + ".titleTop");
        look.titleHeight = size(path + ".titleHeight");
        look.titleSideInset = size(path + ".titleSideInset");
        return look;
    }

    BarLook bar(const std::string& path) {
        BarLook look;
        look.back = colour(path + ".back");
        look.cornerShare = share(path + ".cornerShare");
        look.fill = colour(path + ".fill");
        look.fillInset = size(path + ".fillInset");
        look.text = text(path + ".text");
        look.textShare = share(path + ".textShare");
        look.textInset = size(path + ".textInset");
        return look;
    }

    CellLook cell(const std::string& path) {
        CellLook look;
        look.back = colour(path + ".back");
        look.cornerRadius = size(path + ".corner");
        // The JSON groups the three icon insets in one object, while the look keeps them as
        // separate fields.
        look.iconSide = size(path + ".iconInset.side");
        look.iconTop = size(path + ".iconInset.top");
        look.iconBottom = size(path + ".iconInset.bottom");
        look.countHeight = size(path + ".countHeight");
        look.countInset = size(path + ".countInset");
        look.count = text(path + ".count");
        return look;
    }

    CounterLook counter(const std::string& path) {
        CounterLook look;
        look.back = colour(path + ".back");
        look.cornerShare = share(path + ".cornerShare");
        look.iconShare = share(path + ".iconShare");
        look.iconInsetShare = share(path + ".iconInsetShare");
        look.amount = text(path + ".amount");
        look.amountShare = share(path + ".amountShare");
        look.amountRightShare = share(path + ".amountRightShare");
        return look;
    }

    NoticeLook notice(const std::string& path) {
        NoticeLook look;
        look.size = sizes(path + ".size");
        look.title = text(path + ".title");
        look.text = text(path + ".text");
        look.textSideInset = size(path + ".textSideInset");
        // The notice gives only the name of a button look here; its size and bottom distance are
        // its own.
        look.button = namedButton(path + ".button");
        look.buttonSize = sizes(path + ".buttonSize");
        look.buttonBottom = size(path + ".buttonBottom");
        return look;
    }

    LoadingLook loading(const std::string& path) {
        LoadingLook look;
        look.screen = colour(path + ".screen");
        look.title = text(path + ".title");
        look.titleSize = sizes(path + ".titleSize");
        look.titleOffset = offset(path + ".titleOffset");
        // The bar's colours and corner are flat keys of the loading section in the JSON, but go
        // into the nested bar look.
        look.bar.track = colour(path + ".barTrack");
        look.bar.fill = colour(path + ".barFill");
        look.bar.cornerRadius = size(path + ".barCorner");
        look.barSize = sizes(path + ".barSize");
        look.barOffset = offset(path + ".barOffset");
        look.percent = text(path + ".percent");
        look.percentSize = sizes(path + ".percentSize");
        look.percentOffset = offset(path + ".percentOffset");
        return look;
    }

private:
    // Looks a style up under "text" and reads it one level deeper. A name with a dot is refused
    // because it is joined into a dotted path, where "a.b" would mean field b inside a. The
    // failure is reported at the place that used the name, not at "text".
    TextStyle named(const std::string& path, const std::string& name, int depth) {
        const bool known = root_.has("text") && root_.child("text").json().is_object() &&
                           root_.child("text").json().contains(name) && name.find('.') == std::string::npos;
        if (!known) root_.child(path).fail("\"" + name + "\" is not a style of \"text\"");
        return text("text." + name, depth + 1);
    }

    DataField root_;
    Palette palette_;
};

// Copies every section by hand, so a new field of Theme keeps its default until a line is added
// here. The order of the lines is free, as no read uses a value already stored in t.
void fill(ThemeFields& f, Theme& t) {
    t.text.label = f.text("text.label");
    t.text.hint = f.text("text.hint");
    t.text.title = f.text("text.title");
    t.text.winTitle = f.text("text.winTitle");
    t.text.loseTitle = f.text("text.loseTitle");
    t.text.plainTitle = f.text("text.plainTitle");
    t.text.plainText = f.text("text.plainText");
    t.text.gameName = f.text("text.gameName");
    t.text.tagline = f.text("text.tagline");

    t.buttons.neutral = f.button("buttons.neutral");
    t.buttons.go = f.button("buttons.go");
    t.buttons.danger = f.button("buttons.danger");
    t.buttons.ad = f.button("buttons.ad");
    t.buttons.claim = f.button("buttons.claim");
    t.buttons.plain = f.button("buttons.plain");
    t.buttons.play = f.button("buttons.play");
    t.buttons.round = f.round("buttons.round");

    t.sizes.button = f.size("sizes.button");
    t.sizes.compactButton = f.size("sizes.compactButton");
    t.sizes.plainButton = f.sizes("sizes.plainButton");
    t.sizes.playButton = f.sizes("sizes.playButton");

    t.colours.plainScreen = f.colour("colours.plainScreen");
    t.colours.focusRing = f.colour("colours.focusRing");
    t.colours.shade = f.colour("colours.shade");

    t.panel = f.panel("panel");
    t.healthBar = f.bar("healthBar");
    t.cell = f.cell("cell");
    t.counter = f.counter("counter");
    t.notice = f.notice("notice");
    t.loading = f.loading("loading");
}

}  // namespace

// Carries over the face, corner and caption; whatever else the platform's style holds keeps its
// default.
platform::ui::ButtonStyle ButtonLook::style() const {
    platform::ui::ButtonStyle s;
    s.face = face;
    s.cornerRadius = cornerRadius;
    s.text = caption;
    return s;
}

TextStyle resized(const TextStyle& style, float size) {
    TextStyle out = style;
    out.size = size;
    // Keeps the outline in proportion to the letters: size 40 with outline 4, resized to 20, gets
    // outline 2. A base size of zero would divide by zero, so the outline is then left as it was.
    if (style.size > 0.0f) out.outlineWidth = style.outlineWidth * (size / style.size);
    return out;
}

combat::TuningResult<Theme> parseTheme(const std::string& jsonText, const std::string& fileName) {
    // The ThemeFields lives only for this callback; building it reads the palette, and fill then
    // writes straight into the result's theme.
    return combat::readTuning<Theme>(jsonText, fileName, [](const DataField& root, Theme& theme) {
        ThemeFields fields(root);
        fill(fields, theme);
    });
}

combat::TuningResult<Theme> loadTheme(const std::filesystem::path& file) {
    std::string text;
    combat::TuningResult<Theme> result;
    // A file that cannot be read returns early, with the error filled in by the reader and no
    // parsing tried.
    if (!platform::readDataFileText(file, text, result.error)) return result;
    // Only the last part of the path is passed on as the file's name, without its folders.
    return parseTheme(text, file.filename().string());
}

}  // namespace content
