#pragma once
// Loads the designer's daily quests (assets/progress/quests.json) and achievements
// (assets/progress/achievements.json) and checks them.

#include "progress/achievement.h"
#include "progress/quest.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace progress {

struct QuestListLoad {
    std::vector<Quest> quests;
    std::string error;  // empty when the file was good
};

struct AchievementListLoad {
    std::vector<Achievement> achievements;
    std::string error;
};

QuestListLoad loadQuestList(const std::filesystem::path& file);
QuestListLoad parseQuestList(std::string_view jsonText, std::string_view sourceName);

AchievementListLoad loadAchievementList(const std::filesystem::path& file);
AchievementListLoad parseAchievementList(std::string_view jsonText, std::string_view sourceName);

}  // namespace progress
