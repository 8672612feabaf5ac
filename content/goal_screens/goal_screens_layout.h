#pragma once
// The numbers the quest screen and the free-rewards screen are laid out from
// (assets/ui/goal_screens.json).

#include "platform/core/color.h"
#include "platform/core/math.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace content {

inline constexpr const char* kGoalScreensLayoutFile = "ui/goal_screens.json";

struct QuestPanelLayout {
    platform::Vec2 card;
    platform::Vec2 headerSlot;  // left for the purse header at the card's top left
    float closeButton = 0.0f;
    platform::Vec2 tab;
    float tabGap = 0.0f;
    float tabsTop = 0.0f;  // from the card's top edge
    float listTop = 0.0f;
    float listInset = 0.0f;
    float rowHeight = 0.0f;
    float rowGap = 0.0f;
    float rewardCell = 0.0f;
    platform::Vec2 stateButton;
    float barHeight = 0.0f;
    float badge = 0.0f;
    platform::Color badgeColour;
    platform::Color rowColour;
    platform::Color barBack;
    platform::Color barFill;
    platform::Color doneColour;
};

struct FreeRewardsLayout {
    platform::Vec2 card;
    platform::Vec2 box;
    float boxGap = 0.0f;
    float boxTop = 0.0f;  // from the card's top edge
    platform::Color boxColour;
    float icon = 0.0f;
    platform::Vec2 boxButton;
    platform::Vec2 bonusPanel;
    float bonusCell = 0.0f;
};

struct GoalScreensLayout {
    QuestPanelLayout quests;
    FreeRewardsLayout freeRewards;
};

struct GoalScreensLayoutLoad {
    std::optional<GoalScreensLayout> layout;
    std::string error;
};

GoalScreensLayoutLoad parseGoalScreensLayout(std::string_view jsonText, std::string_view fileName);
GoalScreensLayoutLoad loadGoalScreensLayout(const std::filesystem::path& file);

}  // namespace content
