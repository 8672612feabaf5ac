#pragma once
// One level's button on the campaign map. The map opens it (makes it pressable) and marks it:
// the current level with the focus ring and arrow, every open level with the unlocked look.
// A level the player has taken the reward of wears a collected mark, and a level whose
// battle is not in the game yet says so instead of opening. Until the map marks it, the button
// stays as it was built: locked.

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"

namespace platform::ui {
class Button;
}  // namespace platform::ui

namespace campaign {

class LevelCampaignController : public platform::Component {
public:
    LevelCampaignController() : platform::Component(platform::Tick::None) {}

    int level = 1;  // 1-based
    platform::Ref<platform::ui::Button> btnLevel;
    platform::Ref<platform::GameObject> unlock;      // the look of an open level
    platform::Ref<platform::GameObject> focus;       // the ring round the current level
    platform::Ref<platform::GameObject> focusArrow;  // and the arrow pointing at it
    platform::Ref<platform::GameObject> collected;   // the reward of this level was taken
    platform::Ref<platform::GameObject> comingSoon;  // this level has no battle yet

    void ActivateButton();
    void SetFocusLevel();
    void SetGetReward();

    void showCollected(bool shown);
    void showComingSoon(bool shown);
};

}  // namespace campaign
