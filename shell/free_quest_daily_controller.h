#pragma once
// The daily bonus box of the free-rewards screen: once the advertisements watched today through
// the gold and gem boxes reach its target it offers its bonus of gold and gems, taken once per
// daily period through the bonus panel.

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/link.h"

namespace platform {
class GameObject;
namespace ui {
class Label;
}  // namespace ui
}  // namespace platform

namespace economy {
class Currency;
}

namespace shell {

class GameManager;

class FreeQuestDailyController : public platform::Component {
public:
    FreeQuestDailyController() : Component(platform::Tick::Update) {}

    int goldReward = 0;
    int gemReward = 0;
    int maxReward = 5;  // advertisements to watch
    platform::Ref<platform::ui::Label> txtReward;
    platform::Ref<platform::GameObject> btnGetReward;
    platform::Ref<platform::GameObject> btnTime;
    platform::Ref<platform::GameObject> GetDailyRewardUI;  // the bonus panel

    platform::Link<GameManager> gameManager;
    platform::Link<economy::Currency> currency;

    void ShowTime();
    void ShowGetReward();
    // Pays the bonus once per period and closes the bonus panel.
    void GetReward();
    void ShowDailyRewardUI();
    void ExitDailyRewardUI();

    // The advertisements watched today, then this box's target, unlocked and not yet taken.
    bool canPayNow() const;
    // "Ads Watched 3/5".
    void writeAdsWatched();

    void start() override;
    void update() override;

private:
    int adsWatched() const;
    void refreshButtons();
};

}  // namespace shell
