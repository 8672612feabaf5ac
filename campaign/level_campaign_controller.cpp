/*
 * Switches one map button between its looks by turning its mark objects on and off; a reference
 * that gives no object is skipped, so a button may lack some of its marks.
 */
#include "campaign/level_campaign_controller.h"

#include "platform/ui/button.h"

namespace campaign {

namespace {
void setShown(const platform::Ref<platform::GameObject>& object, bool shown) {
    if (platform::GameObject* o = object.get(); o && o->activeSelf() != shown) o->setActive(shown);
}
}  // namespace

void LevelCampaignController::ActivateButton() {
    if (platform::ui::Button* button = btnLevel.get()) button->setInteractable(true);
}

void LevelCampaignController::SetFocusLevel() {
    setShown(focus, true);
    setShown(focusArrow, true);
    setShown(unlock, true);
}

// The focus marks are turned off as well, so a button that was current before loses them when it
// is marked again.
void LevelCampaignController::SetGetReward() {
    setShown(focus, false);
    setShown(focusArrow, false);
    setShown(unlock, true);
}

void LevelCampaignController::showCollected(bool shown) { setShown(collected, shown); }

void LevelCampaignController::showComingSoon(bool shown) { setShown(comingSoon, shown); }

}  // namespace campaign
