#pragma once
// The bow screen: the bow tab and the arrow tab with their tab buttons (the open tab's button
// is not pressable), and the shortcuts to the shop's chests and to its accessories. The
// shortcuts show only when the menu has a shop screen.

#include "platform/core/component.h"
#include "platform/core/handle.h"

#include <functional>

namespace platform {
class GameObject;
namespace ui {
class Button;
}  // namespace ui
}  // namespace platform

namespace shell {

class ParentArrow;
class ParentWeapon;
class ShowArrow;
class ShowWeapon;

class WeaponsUI : public platform::Component {
public:
    WeaponsUI() : Component(platform::Tick::None) {}

    platform::Ref<platform::GameObject> BowUI;
    platform::Ref<platform::GameObject> arrowUI;
    platform::Ref<platform::ui::Button> btnBow;
    platform::Ref<platform::ui::Button> btnArrow;
    platform::Ref<platform::GameObject> btnChest;  // the shortcut buttons
    platform::Ref<platform::GameObject> btnGold;
    platform::Ref<ShowWeapon> showWeapon;
    platform::Ref<ParentWeapon> parentWeapon;
    platform::Ref<ShowArrow> showArrow;
    platform::Ref<ParentArrow> parentArrow;
    // The shop screen's ways in, set by the menu when it has one: its chest tab, and the
    // header bar's way to its accessory tab.
    std::function<void()> openChestShop;
    std::function<void()> headerGoToGold;

    bool hasChestShop() const { return static_cast<bool>(openChestShop); }

    // Called by the main menu when it opens the screen: the purse may have changed elsewhere.
    void UpdateUI();
    void ShowBowUI();
    void ShowArrowUI();
    void GoToChest();
    void GoToGold();

    void start() override;

private:
    void showTab(bool bows);
    void leave();

    bool tabChosen_ = false;  // a tab opened before the screen first ran stays open
};

}  // namespace shell
