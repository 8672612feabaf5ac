/*
 * Gathers the gold and gem boxes and the daily bonuses under a screen and tells whether at least
 * one can pay now.
 */
#include "shell/free_rewards_badge.h"

#include "platform/core/game_object.h"
#include "shell/free_daily_box.h"
#include "shell/free_quest_daily_controller.h"

#include <algorithm>
#include <vector>

namespace shell {

bool AnyFreeRewardReady(const platform::GameObject& freeRewardsScreen) {
    std::vector<FreeDailyBox*> boxes;
    freeRewardsScreen.getComponentsInChildren<FreeDailyBox>(boxes, true);
    std::vector<FreeQuestDailyController*> bonuses;
    freeRewardsScreen.getComponentsInChildren<FreeQuestDailyController>(bonuses, true);
    // The bonuses are asked only when no box can pay. A screen with neither kind gives false, as
    // any_of does on an empty range.
    return std::any_of(boxes.begin(), boxes.end(), [](const FreeDailyBox* b) { return b->canPayNow(); }) ||
           std::any_of(bonuses.begin(), bonuses.end(),
                       [](const FreeQuestDailyController* b) { return b->canPayNow(); });
}

}  // namespace shell
