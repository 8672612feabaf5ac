#pragma once
// The designer numbers of the infinity run's screens (assets/infinity/screens.json): how long
// things take, what re-rolls and reborns cost, the wheel, and where the panels sit.

#include "platform/core/color.h"
#include "platform/core/math.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace content {

inline constexpr const char* kInfinityScreensFile = "infinity/screens.json";

struct InfinityScreensTiming {
    float timeCloseGetSkillsUI = 1.0f;
    float timeChooseReborn = 5.0f;
    float timeShowLowHP = 0.3f;
    float timeWaitDestroyIntro = 1.2f;
    float introFillSpeed = 1.0f;
    float wheelFollowRate = 0.0f;
    float bossBarFillSpeed = 1.0f;
};

struct InfinityScreensLayout {
    float margin = 0.0f;
    float bannerHeight = 0.0f;
    platform::Vec2 statLine;
    float switchButton = 0.0f;
    platform::Vec2 offerCard;
    platform::Vec2 skillBox;
    float skillBoxGap = 0.0f;
    float skillIcon = 0.0f;
    platform::Vec2 wheelCard;
    platform::Vec2 pauseCard;
    float ownedIcon = 0.0f;
    platform::Vec2 resultCard;
    platform::Vec2 rebornCard;
    platform::Vec2 bossBar;
    float introBarShare = 0.0f;  // of the screen's height, each bar
    platform::Color lowHPColour;
};

struct InfinityScreensSettings {
    InfinityScreensTiming timing;
    int gemNeedToRerollSkill = 2;
    int priceNeedToRebornPerTime = 5;
    int wheelSection = 6;
    float wheelSize = 0.0f;
    std::vector<platform::Color> sectorColours;  // one per sector
    InfinityScreensLayout layout;
};

struct InfinityScreensSettingsLoad {
    std::optional<InfinityScreensSettings> settings;
    std::string error;
};

InfinityScreensSettingsLoad parseInfinityScreensSettings(std::string_view jsonText, std::string_view fileName);
InfinityScreensSettingsLoad loadInfinityScreensSettings(const std::filesystem::path& file);

}  // namespace content
