/*
 * Switches the quest screen between its two tabs and relays refreshes and badge checks to both
 * lists. Opening a tab sets the panels first and then refreshes that tab's list alone, while
 * UpdateUI refreshes both.
 */
#include "progress/quest_ui.h"

#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "progress/achievements_table.h"
#include "progress/daily_quests.h"

namespace progress {

void QuestUI::start() { ShowDailyQuest(); }

void QuestUI::update() { checkShowNotif(); }

// Passing true shows the quest panel, hides the achievement panel and leaves the achievement
// button as the pressable one.
void QuestUI::showTab(bool quests) {
    if (platform::GameObject* panel = dailyQuest.get()) panel->setActive(quests);
    if (platform::GameObject* panel = Achievement.get()) panel->setActive(!quests);
    if (platform::ui::Button* tab = btnDailyQuest.get()) tab->setInteractable(!quests);
    if (platform::ui::Button* tab = btnAchievement.get()) tab->setInteractable(quests);
}

void QuestUI::ShowDailyQuest() {
    showTab(true);
    if (DailyQuests* list = dailyQuests.get()) list->UpdateUI();
}

void QuestUI::ShowAchievement() {
    showTab(false);
    if (AchievementsTable* list = achievementsTable.get()) list->UpdateUI();
}

void QuestUI::UpdateUI() {
    if (DailyQuests* list = dailyQuests.get()) list->UpdateUI();
    if (AchievementsTable* list = achievementsTable.get()) list->UpdateUI();
}

void QuestUI::checkShowNotif() {
    if (DailyQuests* list = dailyQuests.get()) list->CheckShowNotif();
    if (AchievementsTable* list = achievementsTable.get()) list->CheckShowNotif();
}

void QuestUI::GoToGold() {
    // The screen is hidden before the header's callback runs, and is hidden even when no callback
    // is set.
    gameObject().setActive(false);
    if (headerGoToGold) headerGoToGold();
}

}  // namespace progress
