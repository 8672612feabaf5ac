#pragma once
// The chest tab's boxes. The free chest box shows, every frame, one of three buttons: the
// cool-down (a live count-down of the game manager's real-time clock) while it runs, the open
// button once the advertisement's reward was earned, the watch button otherwise. A gem chest
// box shows its two prices and opens one or ten chests when the gems cover its price, else
// the notice of too few gems.

#include "content/shop/shop_notice.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/link.h"

#include <functional>
#include <string>

namespace platform {
class GameObject;
namespace ui {
class Label;
}
}  // namespace platform

namespace ads {
class GoogleAds;
}

namespace shell {
class GameManager;
}

namespace content {

class TreasureRewardController;

class ChestBoxUI : public platform::Component {
public:
    ChestBoxUI() : Component(platform::Tick::Update) {}

    int idTreasure = 1;
    platform::Ref<platform::GameObject> btnWatchAds;
    platform::Ref<platform::GameObject> btnOpenTreasure;
    platform::Ref<platform::GameObject> btnTime;
    platform::Ref<platform::ui::Label> txtTime;
    platform::Ref<platform::GameObject> treasureReward;  // the chest-opening panel
    platform::Link<shell::GameManager> gameManager;
    platform::Link<ads::GoogleAds> googleAds;

    // Asks for the free chest's rewarded advertisement (if one is loaded).
    void ShowAdsmob();
    // Opens one free chest once the advertisement was watched, and starts the cool-down.
    void OpenTreasure();

    void start() override;
    void update() override;

private:
    void refresh();
};

class GemBoxController : public platform::Component {
public:
    GemBoxController() : Component(platform::Tick::None) {}

    int idTreasure = 2;
    platform::Ref<platform::ui::Label> txtGemNeedOpen1;
    platform::Ref<platform::ui::Label> txtGemNeedOpen10;
    int gemNeedOpen1Treasure = 0;
    int gemNeedOpen10Treasure = 0;
    platform::Ref<platform::GameObject> TreanSureReward;  // the chest-opening panel
    ShopNotice notifFailed;

    void OpenOneTreasure();
    void OpenTenTreasure();
    bool CheckGem(bool IsOpenTen) const;
    void CreateNotifFailed();

    void start() override;

private:
    void open(bool ten);
};

}  // namespace content
