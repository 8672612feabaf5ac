/*
 * Reads colours from JSON in their three forms: hex text, a palette name, or an object adding an
 * alpha. Both text forms go through fromText, so a plain string and an object's "colour" follow
 * the same rules.
 */
#include "content/data/json_fields.h"

#include <optional>

namespace content {

namespace {

using platform::DataField;

std::string problemFor(const Palette& palette) {
    return palette.empty() ? "must be a colour \"#rrggbb\" or \"#rrggbbaa\""
                           : "must be a colour \"#rrggbb\", \"#rrggbbaa\" or the name of a palette colour";
}

std::optional<platform::Color> fromText(const std::string& text, const Palette& palette) {
    // Hex is tried first, so a palette name that is itself a valid hex colour would never be
    // looked up.
    if (auto hex = platform::parseHexColor(text)) return hex;
    if (auto it = palette.find(text); it != palette.end()) return it->second;
    return std::nullopt;
}

}  // namespace

platform::Color readColour(const DataField& field, const Palette& palette) {
    if (field.json().is_string()) {
        if (auto colour = fromText(field.string(), palette)) return *colour;
        field.fail(problemFor(palette));
    }
    // Numbers, lists, null and the like end here.
    if (!field.json().is_object()) field.fail(problemFor(palette));
    const DataField name = field.child("colour");
    const std::optional<platform::Color> colour = fromText(name.string(), palette);
    if (!colour) name.fail(problemFor(palette));
    return colour->withAlpha(static_cast<float>(field.numberAt("alpha", 0.0, 1.0)));
}

Palette readPalette(const DataField& field) {
    Palette palette;
    field.expectObject();
    for (const auto& [name, value] : field.members()) {
        // Entries are read without a palette, so one cannot refer to another by name.
        if (!value.json().is_string()) value.fail(problemFor({}));
        palette.emplace(name, readColour(value));
    }
    return palette;
}

}  // namespace content
