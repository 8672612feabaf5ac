/*
 * Reads the measures of the campaign level's controls from JSON, each within a fixed range. The
 * file loader passes its text on to the parser, and the outcome holds a layout only when the error
 * text is empty.
 */
#include "content/campaign/hud_layout.h"

#include "platform/data/data_reader.h"

namespace content {

namespace {

// Narrows the reader's number to the float the layout stores, after the range check.
float number(const platform::DataField& read, std::string_view key, float min, float max) {
    return static_cast<float>(read.numberAt(key, min, max));
}

}  // namespace

HudLayoutLoad parseHudLayout(std::string_view jsonText, std::string_view fileName) {
    HudLayoutLoad load;
    HudLayout h;
    load.error = platform::readDataText(jsonText, fileName, [&](const platform::DataField& r) {
        h.margin = number(r, "margin", 0.0f, 200.0f);
        h.bannerHeight = number(r, "bannerHeight", 0.0f, 300.0f);
        h.buttonSize = number(r, "buttonSize", 40.0f, 240.0f);
        h.gap = number(r, "gap", 0.0f, 100.0f);
        // Both parts of the size are read under dotted keys, each with its own range.
        h.healthBar = {number(r, "healthBar.x", 60.0f, 1000.0f), number(r, "healthBar.y", 10.0f, 120.0f)};
        h.fillSpeed = number(r, "fillSpeed", 0.1f, 100.0f);
        h.boosterCoolDown = number(r, "boosterCoolDown", 0.0f, 600.0f);
        h.panel = {number(r, "panel.x", 300.0f, 1280.0f), number(r, "panel.y", 300.0f, 720.0f)};
    });
    if (load.error.empty()) load.layout = h;
    return load;
}

HudLayoutLoad loadHudLayout(const std::filesystem::path& file) {
    HudLayoutLoad load;
    std::string text;
    // On failure the error is already filled in and the layout stays empty.
    if (!platform::readDataFileText(file, text, load.error)) return load;
    return parseHudLayout(text, file.filename().string());
}

}  // namespace content
