#pragma once
// The few numbers the campaign level's controls are laid out from (assets/campaign/hud.json).

#include "platform/core/math.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace content {

struct HudLayout {
    float margin = 0.0f;
    float bannerHeight = 0.0f;
    float buttonSize = 0.0f;
    float gap = 0.0f;
    platform::Vec2 healthBar;
    float fillSpeed = 0.0f;
    float boosterCoolDown = 0.0f;
    platform::Vec2 panel;
};

struct HudLayoutLoad {
    std::optional<HudLayout> layout;
    std::string error;
};

HudLayoutLoad parseHudLayout(std::string_view jsonText, std::string_view fileName);
HudLayoutLoad loadHudLayout(const std::filesystem::path& file);

}  // namespace content
