#pragma once
// The quest screen: two tabs, the daily quests and the achievements, each with its tab button
// (the open tab's button is not pressable), and the header bar with the purse at the top. It
// runs both lists' badge checks every frame while it shows.

#include "platform/core/component.h"
#include "platform/core/handle.h"

#include <functional>

namespace platform {
class GameObject;
namespace ui {
class Button;
}  // namespace ui
}  // namespace platform

namespace progress {

class AchievementsTable;
class DailyQuests;

class QuestUI : public platform::Component {
public:
    QuestUI() : Component(platform::Tick::Update) {}

    platform::Ref<platform::GameObject> dailyQuest;   // the quest tab's panel
    platform::Ref<platform::GameObject> Achievement;  // the achievement tab's panel
    platform::Ref<platform::ui::Button> btnDailyQuest;
    platform::Ref<platform::ui::Button> btnAchievement;
    platform::Ref<platform::GameObject> headerMenu;  // the purse header, built by the menu
    // The two lists, which may not have woken yet while their tab is hidden.
    platform::Ref<DailyQuests> dailyQuests;
    platform::Ref<AchievementsTable> achievementsTable;
    // The header bar's way to the accessory shop (its GoToGold), set by whoever builds it.
    std::function<void()> headerGoToGold;

    void ShowDailyQuest();
    void ShowAchievement();
    // Called by the main menu when it opens the screen: refreshes both lists.
    void UpdateUI();
    void checkShowNotif();
    // Leaves for the accessory shop through the header bar.
    void GoToGold();

    void start() override;
    void update() override;

private:
    void showTab(bool quests);
};

}  // namespace progress
