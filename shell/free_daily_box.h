#pragma once
// A free-reward box of the free-rewards screen: it pays a fixed amount for each rewarded
// advertisement watched, up to a limit per daily period, with a real-time cool-down after each
// reward (the game manager's). Every frame it shows one of its buttons: none at the limit, the
// cool-down while it runs, the take button once the advertisement's reward was earned, the
// watch button otherwise. The gold and the gem box differ only in what they read and pay
// (FreeBoxKind).

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/link.h"

#include <memory>

namespace platform {
class GameObject;
class RewardedAd;
namespace ui {
class Label;
}  // namespace ui
}  // namespace platform

namespace ads {
class GoogleAds;
}

namespace economy {
class Currency;
}

namespace shell {

class DailyAdsController;
class GameManager;

// Which of the game manager's counters and flags, which advertisement and which purse count a
// box uses.
struct FreeBoxKind {
    int GameManager::*taken;        // rewards taken this period
    bool GameManager::*loaded;      // the cool-down is over
    bool GameManager::*earned;      // the advertisement's reward was earned
    float GameManager::*countdown;  // seconds left of the cool-down
    void (GameManager::*countTaken)(int);
    void (ads::GoogleAds::*showAd)();
    std::unique_ptr<platform::RewardedAd> ads::GoogleAds::*ad;
    void (economy::Currency::*pay)(int);
};

class FreeDailyBox : public platform::Component {
public:
    int countReward = 0;
    int maxReward = 5;
    platform::Ref<platform::ui::Label> txtCountReward;
    platform::Ref<platform::ui::Label> txtTime;  // the cool-down, if the box has one
    platform::Ref<platform::ui::Label> txtGetReward;
    platform::Ref<platform::GameObject> freeQuestDaily;  // the daily bonus box
    platform::Ref<DailyAdsController> daillyAdsController;

    platform::Link<GameManager> gameManager;
    platform::Link<economy::Currency> currency;
    platform::Link<ads::GoogleAds> googleAds;

    // The watch button: shows this box's rewarded advertisement (if one is loaded).
    void ShowAds();
    // The take button: pays one reward, starts the cool-down and counts the reward.
    void GetReward();

    // Under the day's limit with a reward to take, or with the cool-down over and an
    // advertisement loaded to watch: the menu's badge.
    bool canPayNow() const;
    // "Remained 3/5" and the bonus box's count of advertisements watched.
    void writeCounts();

    void start() override;
    void update() override;

protected:
    explicit FreeDailyBox(const FreeBoxKind& kind);

private:
    void refreshButtons();

    const FreeBoxKind& kind_;
};

class FreeGoldDailyController : public FreeDailyBox {
public:
    FreeGoldDailyController();
};

class FreeGemDailyController : public FreeDailyBox {
public:
    FreeGemDailyController();
};

}  // namespace shell
