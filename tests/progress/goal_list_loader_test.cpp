/*
 * Feeds short JSON texts to the goal list parsers and checks the two outcomes a load can have: a
 * filled list with an empty error, or an error text and, for quests, an empty list. The parsers
 * take the text along with a file name, which opens the error message and is followed by the path
 * of the field at fault. One case goes through loadQuestList and the disk instead.
 */
#include "progress/goal_list_loader.h"

#include <gtest/gtest.h>

namespace {

TEST(GoalListLoader, ReadsQuestsAndAchievements) {
    const auto quests = progress::parseQuestList(
        R"({"quests":[{"title":"Land 5 head shots","goalType":"HeadShots","requiedAmount":5,"goldReward":50,"gemReward":0}]})",
        "quests.json");
    ASSERT_EQ(quests.error, "");
    ASSERT_EQ(quests.quests.size(), 1u);
    EXPECT_EQ(quests.quests[0].goal.goalType, progress::GoalTypeDaily::HeadShots);
    // The JSON has no field for this, so a quest just read starts out active.
    EXPECT_TRUE(quests.quests[0].isActive);

    const auto achievements = progress::parseAchievementList(
        R"({"achievements":[{"finistTitle":"Defeat","lateTitle":" foes","goalType":"KillEnemys","requiedAmount":50,
            "RewardPerTime":25,"goldReward":0,"gemReward":2}]})",
        "achievements.json");
    ASSERT_EQ(achievements.error, "");
    EXPECT_EQ(achievements.achievements[0].goal.RewardPerTime, 25);
    // The target amount is put into the title: "Defeat", a space, 50, then " foes", which brings
    // its own space.
    EXPECT_EQ(achievements.achievements[0].Title(), "Defeat 50 foes");
}

TEST(GoalListLoader, ABadFileNamesTheFileAndTheField) {
    struct Case {
        const char* json;
        const char* message;
    };
    const std::vector<Case> questCases = {
        {R"({"quests":[{"title":"x","goalType":"Dance","requiedAmount":1,"goldReward":1,"gemReward":0}]})",
         "quests.json: quests[0].goalType: \"Dance\" is not one of"},
        {R"({"quests":[{"title":"x","goalType":"BuyItem","requiedAmount":0,"goldReward":1,"gemReward":0}]})",
         "quests.json: quests[0].requiedAmount: must be between 1 and"},
        {R"({"quests":[{"title":"x","goalType":"BuyItem","requiedAmount":2,"goldReward":0,"gemReward":0}]})",
         "quests.json: quests[0].goldReward: a goal must pay some gold or gems"},
        {R"({"quests":[{"goalType":"BuyItem","requiedAmount":2,"goldReward":1,"gemReward":0}]})",
         "quests.json: quests[0].title: missing"},
        {R"({"quests":[{"title":"x","goalType":"BuyItem","requiedAmount":2,"goldReward":1,"gemReward":0,"gold":1}]})",
         "quests.json: quests[0].gold: unknown field"},
        {R"({"quests":[]})", "quests.json: quests: must hold at least one quest"},
        {R"({"quests":[)", "quests.json: not valid JSON"},
        {R"([1,2])", "quests.json: (top level): must be an object"},
    };
    for (const auto& c : questCases) {
        const auto load = progress::parseQuestList(c.json, "quests.json");
        // The listed text need only occur in the message, so an upper limit or the list of allowed
        // types can change without touching the cases.
        EXPECT_NE(load.error.find(c.message), std::string::npos) << load.error;
        EXPECT_TRUE(load.quests.empty());
    }
    // A step of 0 would leave the target where it was after a claim, so the loader turns it away.
    const auto zeroStep = progress::parseAchievementList(
        R"({"achievements":[{"finistTitle":"a","lateTitle":"","goalType":"PlayGame","requiedAmount":1,
            "RewardPerTime":0,"goldReward":1,"gemReward":0}]})",
        "achievements.json");
    EXPECT_NE(zeroStep.error.find("achievements.json: achievements[0].RewardPerTime: must be between 1"),
              std::string::npos)
        << zeroStep.error;
    const auto missing = progress::loadQuestList("no/such/quests.json");
    EXPECT_EQ(missing.error, "no/such/quests.json: cannot be opened");
}

}  // namespace
