#include "shell/daily_ads_controller.h"

#include "platform/core/game_object.h"

namespace shell {

void DailyAdsController::showOnly(const platform::Ref<platform::GameObject>* shown) {
    for (const auto* button : {&btnWatchAds, &btnTime, &btnGetReward, &maxRewardNote}) {
        platform::GameObject* object = button->get();
        // Set only on a change, so a box that asks every frame leaves the buttons' state alone.
        if (object != nullptr && object->activeSelf() != (button == shown)) object->setActive(button == shown);
    }
}

void DailyAdsController::ShowWatchAds() { showOnly(&btnWatchAds); }
void DailyAdsController::ShowTime() { showOnly(&btnTime); }
void DailyAdsController::ShowGetReward() { showOnly(&btnGetReward); }
void DailyAdsController::WasMaxReward() { showOnly(&maxRewardNote); }

}  // namespace shell
