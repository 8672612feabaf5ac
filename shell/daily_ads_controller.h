#pragma once
// The button switcher of a free-reward box: one of three alternative buttons shows - watch the
// advertisement, the cool-down, or take the reward - or none once the day's limit is reached
// (then the box's "come back tomorrow" note, when it has one).

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace platform {
class GameObject;
}

namespace shell {

class DailyAdsController : public platform::Component {
public:
    DailyAdsController() : Component(platform::Tick::None) {}

    platform::Ref<platform::GameObject> btnWatchAds;
    platform::Ref<platform::GameObject> btnTime;
    platform::Ref<platform::GameObject> btnGetReward;
    platform::Ref<platform::GameObject> maxRewardNote;  // optional

    void ShowWatchAds();
    void ShowTime();
    void ShowGetReward();
    void WasMaxReward();

private:
    void showOnly(const platform::Ref<platform::GameObject>* shown);
};

}  // namespace shell
