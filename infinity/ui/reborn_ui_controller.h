#pragma once
// The offer of one more life after the archer falls with none to spare: pay gems (the base
// price raised to the number of this run's reborns plus one) or watch an advertisement,
// before the countdown runs out and the lose screen opens. The game runs on behind it. One
// offer grants at most one life. Its buttons make the click sound themselves.

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/link.h"

namespace ads {
class GoogleAds;
}
namespace economy {
class Currency;
}
namespace platform::ui {
class Label;
}

namespace infinity {

class InfinityUI;

class RebornUIController : public platform::Component {
public:
    RebornUIController() : platform::Component(platform::Tick::Update) {}

    float timeChooseRebornSet = 5.0f;
    float timeChooseReborn = 0.0f;
    int priceNeedToRebornPerTime = 5;
    platform::Ref<platform::ui::Label> txtTimeChooseReborn;
    platform::Ref<platform::ui::Label> txtPrice;
    platform::Link<economy::Currency> currency;
    platform::Link<InfinityUI> infinityUI;
    platform::Link<ads::GoogleAds> googleAds;

    void SetUp();
    // The gem price of the reborn on offer.
    float price() const;
    void WatchAdsForReborn();
    void UseGemToReborn();
    void GetRewardAds();

    void update() override;

private:
    void grantLife();
    bool granted_ = false;  // this offer's life has been given
};

}  // namespace infinity
