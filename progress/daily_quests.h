#pragma once
// The daily quest list of the quest screen (see GoalListScreen): one BodyQuest per quest of
// GameManager.Quests, and its badge.

#include "progress/body_quest.h"
#include "progress/goal_claims.h"
#include "progress/goal_list_screen.h"

namespace progress {

class DailyQuests;

struct DailyQuestsTraits {
    static std::size_t count(const GoalLists& lists) { return lists.Quests.size(); }
    static bool anyClaimable(const GoalLists& lists) { return AnyQuestClaimable(lists); }
    static void bind(BodyQuest& entry, std::size_t index, DailyQuests& list);
};

class DailyQuests : public GoalListScreen<DailyQuests, BodyQuest, DailyQuestsTraits> {
public:
    EntryTemplate& bodyQuest = entryTemplate_;
    std::vector<platform::Ref<BodyQuest>>& bodyQuests = entries_;
};

inline void DailyQuestsTraits::bind(BodyQuest& entry, std::size_t index, DailyQuests& list) {
    entry.quest = index;
    entry.list = &list;
}

}  // namespace progress
