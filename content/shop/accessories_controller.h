#pragma once
// The accessory tab: its three stock lists, the line that counts down to the next refresh (the
// game manager's real-time count-down, which runs in every scene), and the refresh: when the
// count-down runs out (acted on the next frame the tab runs), or at once for a gem fee. A
// refresh draws new arrow and fragment offers and makes every box buyable again; the boosters
// stay the same.

#include "content/shop/shop_notice.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/link.h"

namespace platform::ui {
class Label;
}

namespace shell {
class GameManager;
}

namespace content {

class ParentArrows;
class ParentBooster;
class ParentWeaponPart;

class AccessoriesController : public platform::Component {
public:
    AccessoriesController() : Component(platform::Tick::Update) {}

    platform::Ref<platform::GameObject> pnlBooster;
    platform::Ref<platform::GameObject> pnlArrow;
    platform::Ref<platform::GameObject> pnlWeaponPart;
    platform::Ref<ParentBooster> parentBooster;
    platform::Ref<ParentArrows> parentArrows;
    platform::Ref<ParentWeaponPart> parentWeaponPart;
    platform::Ref<platform::ui::Label> txtTimeReset;
    ShopNotice notifFailed;
    int gemToRefeshShop = 2;
    bool IsEnoughtMoneys = false;
    platform::Link<shell::GameManager> gameManager;

    // New arrow and fragment offers; every box buyable again.
    void UpdateUI();
    // Asks to confirm an early refresh for the fee.
    void RefeshShop();
    // Pays the fee and refreshes, or says the gems are too few.
    void ConfirmRefreshShop();
    void ExitNotif();

    void start() override;
    void update() override;
};

}  // namespace content
