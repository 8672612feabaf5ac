#include "content/data/json_fields.h"

namespace content {

namespace {

std::string problemFor(const Palette& palette) {
    return palette.empty() ? "must be a colour \"#rrggbb\" or \"#rrggbbaa\""
                           : "must be a colour \"#rrggbb\", \"#rrggbbaa\" or the name of a palette colour";
}

std::optional<platform::Color> fromText(const std::string& text, const Palette& palette) {
    if (auto hex = parseHexColour(text)) return hex;
    if (auto it = palette.find(text); it != palette.end()) return it->second;
    return std::nullopt;
}

}  // namespace

const nlohmann::json* peekField(const nlohmann::json& root, std::string_view path) {
    const nlohmann::json* at = &root;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = path.find('.', start);
        const std::string key(path.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (!at->is_object() || !at->contains(key)) return nullptr;
        at = &(*at)[key];
        if (dot == std::string_view::npos) return at;
        start = dot + 1;
    }
}

std::optional<platform::Color> parseHexColour(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    std::uint32_t value = 0;
    for (std::size_t i = 1; i < text.size(); ++i) {
        const char c = text[i];
        std::uint32_t digit = 0;
        if (c >= '0' && c <= '9') digit = static_cast<std::uint32_t>(c - '0');
        else if (c >= 'a' && c <= 'f') digit = static_cast<std::uint32_t>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F') digit = static_cast<std::uint32_t>(c - 'A' + 10);
        else return std::nullopt;
        value = value * 16 + digit;
    }
    if (text.size() == 7) return platform::Color::hex(value);
    return platform::Color::hex(value >> 8, static_cast<float>(value & 0xFF) / 255.0f);
}

platform::Color readColour(combat::TuningReader& read, const nlohmann::json& root, std::string_view path,
                           const Palette& palette) {
    const nlohmann::json* value = peekField(root, path);
    if (!value || value->is_string()) {
        const std::string text = read.text(path);  // reports a missing field
        if (!read.ok()) return platform::Color::white();
        if (auto colour = fromText(text, palette)) return *colour;
        read.fail(path, problemFor(palette));
        return platform::Color::white();
    }
    if (!value->is_object()) {
        read.fail(path, problemFor(palette));
        return platform::Color::white();
    }
    const std::string at(path);
    const std::string text = read.text(at + ".colour");
    const float alpha = read.number(at + ".alpha", 0.0f, 1.0f);
    if (!read.ok()) return platform::Color::white();
    const auto colour = fromText(text, palette);
    if (!colour) {
        read.fail(at + ".colour", problemFor(palette));
        return platform::Color::white();
    }
    return colour->withAlpha(alpha);
}

Palette readPalette(combat::TuningReader& read, const nlohmann::json& root, std::string_view path) {
    Palette palette;
    const nlohmann::json* entries = read.object(path);
    if (!entries) return palette;
    for (const auto& [name, value] : entries->items()) {
        const std::string at = std::string(path) + "." + name;
        if (!value.is_string()) {
            read.fail(at, problemFor({}));
            return palette;
        }
        palette.emplace(name, readColour(read, root, at));
        if (!read.ok()) return palette;
    }
    return palette;
}

}  // namespace content
