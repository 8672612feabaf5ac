#pragma once
// The win panel: shows the level's first-win reward, offers to double it by watching a
// rewarded advertisement, and pays and saves the reward when the player leaves for the next
// level or the main menu. A level won before pays nothing on leaving; a doubling that was
// watched and claimed still pays its one copy. Its buttons make the click sound themselves.

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/core/link.h"
#include "platform/render/vector_shape.h"

#include <vector>

namespace ads {
class GoogleAds;
}  // namespace ads
namespace economy {
class Currency;
class ItemsManager;
}  // namespace economy
namespace platform::ui {
class Button;
class Image;
class Label;
}  // namespace platform::ui
namespace shell {
class AudioManager;
class GameManager;
}  // namespace shell

namespace campaign {

class CampaignManager;
class CampaignUIController;

class WinCampaignLevel : public platform::Component {
public:
    WinCampaignLevel() : platform::Component(platform::Tick::Update) {}

    platform::Link<CampaignUIController> campaignUI;
    platform::Ref<platform::GameObject> CampaignManagerGO;
    // The single reward.
    platform::Ref<platform::GameObject> goldReward;
    platform::Ref<platform::GameObject> weaponPartReward;
    platform::Ref<platform::GameObject> arrowReward;
    platform::Ref<platform::ui::Image> imgWeaponPart;
    platform::Ref<platform::ui::Image> imgArrow;
    platform::Ref<platform::ui::Label> txtGold;
    platform::Ref<platform::ui::Label> txtArrow;
    // The doubled reward.
    platform::Ref<platform::GameObject> goldRewardx2;
    platform::Ref<platform::GameObject> weaponPartRewardx2;
    platform::Ref<platform::GameObject> arrowRewardx2;
    platform::Ref<platform::ui::Image> imgWeaponPartx2;
    platform::Ref<platform::ui::Image> imgArrowx2;
    platform::Ref<platform::ui::Label> txtGoldx2;
    platform::Ref<platform::ui::Label> txtArrowx2;
    platform::Ref<platform::GameObject> btnWatchAds;
    platform::Ref<platform::GameObject> btnClaimGO;
    platform::Ref<platform::ui::Button> btnClaim;
    // Weapon-part pictures by weapon-part catalogue index (arrow pictures come from the
    // level's controls).
    std::vector<platform::VectorShape> arrWeaponPartImage;

    platform::Link<economy::Currency> currency;
    platform::Link<economy::ItemsManager> itemsManager;
    platform::Link<ads::GoogleAds> googleAds;
    platform::Link<shell::GameManager> gameManager;
    platform::Link<shell::AudioManager> audioManager;
    platform::Link<CampaignManager> campaignManager;

    void WatchAdsForX2Reward();
    void X2Reward();
    void NextLevel();
    void GoHome();

    void UpdateUI();
    void CheckWatchAds();
    void ShowX2Reward();
    void GetReward();
    void GetX2Reward();

    void start() override { UpdateUI(); }
    void update() override { CheckWatchAds(); }

private:
    void takeScene();
    bool wasCollected() const;
    void pay();
    void fill(platform::ui::Image* weaponPart, platform::ui::Image* arrow, platform::ui::Label* gold,
              platform::ui::Label* arrows) const;
    bool taken_ = false;
};

}  // namespace campaign
