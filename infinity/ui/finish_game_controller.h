#pragma once
// The end-of-run screen: a random reward of gold, gems and parts of one bow, doubled by
// watching an advertisement, paid and saved by one of the two claim buttons, which then leave
// the run. A run finished without a bought reborn counts for the daily goal of completing
// without dying. Its buttons make the click sound themselves.

#include "infinity/ui/icon_pictures.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/core/link.h"

namespace ads {
class GoogleAds;
}
namespace economy {
class Currency;
class ItemsManager;
}  // namespace economy
namespace platform::ui {
class Image;
class Label;
}  // namespace platform::ui
namespace shell {
class GameManager;
}

namespace infinity {

class InfinityUI;

class FinishGameController : public platform::Component {
public:
    FinishGameController() : platform::Component(platform::Tick::Update) {}

    platform::Ref<platform::ui::Image> imgWeaponPart;
    platform::Ref<platform::ui::Label> txtGoldReward;
    platform::Ref<platform::ui::Label> txtGemReward;
    platform::Ref<platform::ui::Label> txtWeaponPartReward;
    platform::Ref<platform::GameObject> btnWatchAds;
    platform::Ref<platform::GameObject> btnx2Reward;
    int goldReward = 0;
    int gemReward = 0;
    int idWeaponPartReward = 0;
    int weaponPartReward = 0;
    platform::Link<economy::ItemsManager> itemsManager;
    platform::Link<InfinityUI> infinityUI;
    platform::Link<economy::Currency> currency;
    platform::Link<shell::GameManager> gameManager;
    IconPictures pictures;

    void Setup();
    void WatchAdsForX2Reward();
    // Pay the reward (or twice the reward) and leave for the scene of build index `level`.
    void ClaimReward(int level);
    void ClaimX2Reward(int level);

    void update() override;

private:
    static ads::GoogleAds* googleAds();
    void claim(int times, int level);
    bool claimed_ = false;
};

}  // namespace infinity
