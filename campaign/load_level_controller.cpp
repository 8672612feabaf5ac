/*
 * Turns the reward records into the state of the map. SetUp runs at start: it keeps the current
 * level in lateLevel, sets the collected and coming-soon marks on the buttons, then opens the
 * buttons up to that level and scrolls to it. showLevel and ExitShowLevel work apart from this, on
 * the details panel. Levels count from 1, while records and the button list count from 0, hence
 * the shifts by one.
 */
#include "campaign/load_level_controller.h"

#include "campaign/detail_level.h"
#include "campaign/level_campaign_controller.h"
#include "campaign/level_scene_index.h"
#include "platform/core/check.h"
#include "platform/core/engine.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_view.h"
#include "shell/game_manager.h"

#include <algorithm>

namespace campaign {

// Takes the highest candidate over all neighbouring pairs: for collected, not, collected, not, the
// first pair gives 2 and the third gives 4, so the answer is 4. With fewer than two records the
// loop does not run and the answer is 1.
int LoadLevelController::currentLevelOf(const std::vector<shell::CapaignReward>& records) {
    const int n = static_cast<int>(records.size());
    int current = 0;
    for (int i = 0; i + 1 < n; ++i) {
        int candidate = 0;
        if (records[static_cast<std::size_t>(i)].WasGetReward &&
            !records[static_cast<std::size_t>(i + 1)].WasGetReward) {
            candidate = i + 2;
        } else if (records[static_cast<std::size_t>(n - 1)].WasGetReward) {
            // The last level is collected and none follows it, so the last one stays current.
            candidate = n;
        }
        if (candidate > current) current = candidate;
    }
    return current > 0 ? current : 1;
}

bool LoadLevelController::hasBattle(int level) const { return engine().scenes().has(levelSceneIndex(level)); }

void LoadLevelController::SetUp() {
    gameManager = shell::GameManager::Instance();
    const shell::GameManager* gm = gameManager.get();
    if (!gm) return;
    const std::vector<shell::CapaignReward>& records = gm->arrEnchantedLevel;
    lateLevel = currentLevelOf(records);
    for (const platform::Ref<platform::GameObject>& button : arrLevel) {
        LevelCampaignController* c = button ? button->getComponent<LevelCampaignController>() : nullptr;
        if (!c) continue;
        const int id = c->level - 1;
        c->showCollected(id >= 0 && id < static_cast<int>(records.size()) &&
                         records[static_cast<std::size_t>(id)].WasGetReward);
        c->showComingSoon(!hasBattle(c->level));
    }
    // There may be more records than buttons; without the cap the loop would read past the end of
    // the list.
    const int open = std::min(lateLevel, static_cast<int>(arrLevel.size()));
    for (int j = 0; j < open; ++j) {
        platform::GameObject* button = arrLevel[static_cast<std::size_t>(j)].get();
        LevelCampaignController* c = button ? button->getComponent<LevelCampaignController>() : nullptr;
        // A level without its battle stays locked whatever the records say.
        if (!c || !hasBattle(c->level)) continue;
        c->ActivateButton();
        if (j == lateLevel - 1) {
            c->SetFocusLevel();
        } else {
            c->SetGetReward();
        }
    }
    scrollToLevel(lateLevel);
}

void LoadLevelController::showLevel(int id) {
    platform::GameObject* panel = pnlDetailLevel.get();
    if (!panel) return;
    panel->setActive(true);
    DetailLevel* detail = panel->getComponentInChildren<DetailLevel>(true);
    if (!detail) detail = DetailLevel::Instance();
    if (!detail) return;
    detail->level = id + 1;
    detail->SetUp(id);
}

void LoadLevelController::ExitShowLevel() {
    if (platform::GameObject* panel = pnlDetailLevel.get()) panel->setActive(false);
}

void LoadLevelController::scrollToLevel(int level) {
    platform::ui::ScrollView* view = scrollMap.get();
    if (!view || level < 1 || level > static_cast<int>(arrLevel.size())) return;
    platform::GameObject* button = arrLevel[static_cast<std::size_t>(level - 1)].get();
    const platform::ui::RectTransform* content = view->content();
    const platform::ui::RectTransform* viewport = view->viewport();
    const auto* rect = button ? button->getComponent<platform::ui::RectTransform>() : nullptr;
    if (!rect || !content || !viewport) return;
    const platform::Rect contentRect = content->canvasRect();
    const platform::Rect viewRect = viewport->canvasRect();
    const float room = contentRect.width - viewRect.width;
    // A map no wider than its viewport has nothing to scroll, and room is the divisor below.
    if (room <= 0.0f) return;
    const float centre = rect->canvasRect().center().x - contentRect.left();
    view->stopMovement();
    // Puts the button's centre at mid-view: with content 3000 wide, a view of 1000 and a centre at
    // 1200, (1200 - 500) / 2000 gives 0.35. The clamp holds buttons near either end to the range 0
    // to 1.
    view->setHorizontalNormalizedPosition(std::clamp((centre - viewRect.width * 0.5f) / room, 0.0f, 1.0f));
}

}  // namespace campaign
