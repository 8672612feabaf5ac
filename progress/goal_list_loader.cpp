/*
 * Builds the starting quest and achievement lists from JSON. The parse functions take text and the
 * load functions take a file, but both pairs run the same reader, readQuests or readAchievements,
 * so the rules are the same either way. Each reader checks the allowed keys, reads every entry
 * into a local list and returns it whole. The result carries an error text, and its list is
 * emptied whenever that text is set.
 */
#include "progress/goal_list_loader.h"

#include "platform/data/data_reader.h"

#include <limits>

namespace progress {

namespace {

using platform::DataField;
using platform::readDataFile;
using platform::readDataText;

// Half the int range leaves room for the first raise: the largest target plus the largest step is
// 1073741823 + 1073741823 = 2147483646, which still fits.
constexpr int kMaxAmount = std::numeric_limits<int>::max() / 2;
constexpr int kMaxReward = 1'000'000;

void readRewards(const DataField& entry, std::int32_t& gold, std::int32_t& gem) {
    gold = entry.integerAt("goldReward", 0, kMaxReward);
    gem = entry.integerAt("gemReward", 0, kMaxReward);
    // Either reward alone is enough, but the failure is raised on goldReward, so that is the field
    // to look for when both are 0.
    if (gold == 0 && gem == 0) entry.child("goldReward").fail("a goal must pay some gold or gems");
}

std::vector<Quest> readQuests(const DataField& root) {
    root.allowOnly({"quests"});
    const DataField list = root.child("quests");
    if (list.size() == 0) list.fail("must hold at least one quest");
    std::vector<Quest> quests;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const DataField entry = list.element(i);
        // isActive is not an accepted key for quests, so each one starts with the default that
        // Quest gives it.
        entry.allowOnly({"title", "goalType", "requiedAmount", "goldReward", "gemReward"});
        Quest quest;
        quest.title = entry.nonEmptyStringAt("title");
        quest.goal.goalType = entry.enumAt<GoalTypeDaily>("goalType", kGoalTypeDailyNames);
        quest.goal.requiedAmount = entry.integerAt("requiedAmount", 1, kMaxAmount);
        readRewards(entry, quest.goldReward, quest.gemReward);
        quests.push_back(std::move(quest));
    }
    return quests;
}

std::vector<Achievement> readAchievements(const DataField& root) {
    root.allowOnly({"achievements"});
    const DataField list = root.child("achievements");
    if (list.size() == 0) list.fail("must hold at least one achievement");
    std::vector<Achievement> achievements;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const DataField entry = list.element(i);
        entry.allowOnly({"finistTitle", "lateTitle", "goalType", "requiedAmount", "RewardPerTime", "goldReward",
                         "gemReward", "isActive"});
        Achievement achievement;
        achievement.finistTitle = entry.nonEmptyStringAt("finistTitle");
        // Title() puts a space before the number but none after it, so this text must bring its
        // own: "Slay" and " foes" give "Slay 100 foes".
        achievement.lateTitle = entry.stringAt("lateTitle");
        achievement.goal.goalType = entry.enumAt<GoalTypeAchievement>("goalType", kGoalTypeAchievementNames);
        achievement.goal.requiedAmount = entry.integerAt("requiedAmount", 1, kMaxAmount);
        // A step of 0 would leave a reached tier claimable for ever.
        achievement.goal.RewardPerTime = entry.integerAt("RewardPerTime", 1, kMaxAmount);
        // May be left out, and then counts as false.
        achievement.isActive = entry.booleanOr("isActive", false);
        readRewards(entry, achievement.goldReward, achievement.gemReward);
        achievements.push_back(std::move(achievement));
    }
    return achievements;
}

}  // namespace

QuestListLoad parseQuestList(std::string_view jsonText, std::string_view sourceName) {
    QuestListLoad out;
    // The list is assigned only after readQuests has returned, so entries read before a failure do
    // not reach the result.
    out.error = readDataText(jsonText, sourceName, [&](const DataField& root) { out.quests = readQuests(root); });
    if (!out.error.empty()) out.quests.clear();
    return out;
}

QuestListLoad loadQuestList(const std::filesystem::path& file) {
    QuestListLoad out;
    out.error = readDataFile(file, [&](const DataField& root) { out.quests = readQuests(root); });
    if (!out.error.empty()) out.quests.clear();
    return out;
}

AchievementListLoad parseAchievementList(std::string_view jsonText, std::string_view sourceName) {
    AchievementListLoad out;
    out.error = readDataText(jsonText, sourceName,
                             [&](const DataField& root) { out.achievements = readAchievements(root); });
    // Callers can rely on an error never coming with achievements beside it.
    if (!out.error.empty()) out.achievements.clear();
    return out;
}

AchievementListLoad loadAchievementList(const std::filesystem::path& file) {
    AchievementListLoad out;
    out.error = readDataFile(file, [&](const DataField& root) { out.achievements = readAchievements(root); });
    if (!out.error.empty()) out.achievements.clear();
    return out;
}

}  // namespace progress
