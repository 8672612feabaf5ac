#pragma once
// The numbers the main menu is laid out from (assets/menu/menu.json): where its widgets sit on
// the canvas, the settings panel and the info card, what the info card says, the camera over
// level 1's road behind the menu and the spot where the archer preview stands in that world.

#include "platform/core/math.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace content {

inline constexpr const char* kMenuLayoutFile = "menu/menu.json";

// A widget at a distance from one edge, at a size.
struct EdgePlace {
    float distance = 0.0f;
    platform::Vec2 size;
};

struct MenuLayout {
    float margin = 0.0f;
    EdgePlace gameName;  // from the top edge
    EdgePlace tagline;
    EdgePlace play;      // from the bottom edge
    float playX = 0.0f;  // right of the middle
    EdgePlace dungeon;      // the infinity run's button, from the bottom edge
    float dungeonX = 0.0f;  // right of the middle
    platform::Vec2 dungeonPanel;
    float roundButton = 0.0f;
    float roundCaption = 0.0f;  // the caption's height under a round button
    float roundColumnY = 0.0f;  // the column's middle, up from the screen's middle
    float roundGap = 0.0f;      // between one button's caption and the next button
    float settingsButton = 0.0f;
    float badgeSize = 0.0f;
    float badgeInset = 0.0f;  // from the button's top-right corner (negative: sticks out)
    float badgePollSeconds = 0.0f;
    platform::Vec2 purseCounter;
    float purseGap = 0.0f;
    platform::Vec2 settingsPanel;
    platform::Vec2 settingsSwitch;
    float settingsRowGap = 0.0f;
    float switchIconInset = 0.0f;
    float closeButton = 0.0f;
    platform::Vec2 infoPanel;
    std::string version;
    std::string credits;
    platform::Vec2 camera;  // where the camera looks, world units
    float cameraSize = 0.0f;
    // Where the archer preview stands: his feet, and his height (world units).
    platform::Vec2 archerPreviewFeet;
    float archerPreviewHeight = 0.0f;
};

struct MenuLayoutLoad {
    std::optional<MenuLayout> layout;
    std::string error;  // "<file>: <field>: <problem>" when refused
};

MenuLayoutLoad parseMenuLayout(std::string_view jsonText, std::string_view fileName);
MenuLayoutLoad loadMenuLayout(const std::filesystem::path& file);

}  // namespace content
