#pragma once
// The campaign map: when it is set up it works out the current level from the levels'
// reward records (the one after the furthest collected level; gaps before it do not close
// levels), opens every level up to it and marks the current one. A level whose battle is not
// in the game yet stays locked and says so. A level's button opens the details panel.

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/core/link.h"
#include "shell/campaign_reward.h"

#include <vector>

namespace platform::ui {
class ScrollView;
}  // namespace platform::ui
namespace shell {
class GameManager;
}  // namespace shell

namespace campaign {

class LoadLevelController : public platform::Component {
public:
    LoadLevelController() : platform::Component(platform::Tick::None) {}

    platform::Ref<platform::GameObject> pnlDetailLevel;
    int lateLevel = 0;  // 1-based: the current level; every level up to it is open
    // The level buttons' objects in level order, each with a LevelCampaignController.
    std::vector<platform::Ref<platform::GameObject>> arrLevel;
    platform::Link<shell::GameManager> gameManager;
    // The map the buttons sit on, scrolled to a level on demand.
    platform::Ref<platform::ui::ScrollView> scrollMap;

    void SetUp();
    // A level's button; `id` is the level's index from 0.
    void showLevel(int id);
    void ExitShowLevel();

    // Scrolls the map so that level `level` (1-based) is as near the middle as it goes.
    void scrollToLevel(int level);

    // The current level the records give (see above); 1 when none is collected.
    static int currentLevelOf(const std::vector<shell::CapaignReward>& records);

    void start() override { SetUp(); }

private:
    bool hasBattle(int level) const;
};

}  // namespace campaign
