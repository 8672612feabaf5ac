#include "content/campaign/hud_layout.h"

#include "combat/tuning_reader.h"

#include <fstream>
#include <sstream>

namespace content {

HudLayoutLoad parseHudLayout(std::string_view jsonText, std::string_view fileName) {
    HudLayoutLoad load;
    const std::string file(fileName);
    const nlohmann::json root = nlohmann::json::parse(jsonText, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        load.error = file + ": not a JSON object";
        return load;
    }
    combat::TuningReader r(file, root);
    HudLayout h;
    h.margin = r.number("margin", 0.0f, 200.0f);
    h.bannerHeight = r.number("bannerHeight", 0.0f, 300.0f);
    h.buttonSize = r.number("buttonSize", 40.0f, 240.0f);
    h.gap = r.number("gap", 0.0f, 100.0f);
    h.healthBar = {r.number("healthBar.x", 60.0f, 1000.0f), r.number("healthBar.y", 10.0f, 120.0f)};
    h.fillSpeed = r.number("fillSpeed", 0.1f, 100.0f);
    h.boosterCoolDown = r.number("boosterCoolDown", 0.0f, 600.0f);
    h.panel = {r.number("panel.x", 300.0f, 1280.0f), r.number("panel.y", 300.0f, 720.0f)};
    if (!r.ok()) {
        load.error = r.error();
        return load;
    }
    load.layout = h;
    return load;
}

HudLayoutLoad loadHudLayout(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {std::nullopt, file.string() + ": cannot be read"};
    std::ostringstream text;
    text << in.rdbuf();
    return parseHudLayout(text.str(), file.filename().string());
}

}  // namespace content
