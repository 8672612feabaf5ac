#pragma once
// One entry of a wardrobe list: the item's name and picture, and either its price with a buy
// button (not owned) or a button that wears it or takes it off (owned). Pressing the picture
// tries the item on the tab's preview figure. Buying opens the item pop-up over the menu: a
// notice when the purse is short, else a confirmation whose button completes the purchase.
//
// A purchase makes the item owned and pays for it in one save commit, so a crash never leaves
// the money spent and the item missing, nor the item owned and the money kept. A purchase runs
// once: a second press, or a purse that no longer holds the price, pays nothing.

#include "economy/catalogue_records.h"
#include "platform/core/color.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/core/link.h"
#include "platform/render/vector_shape.h"

#include <array>
#include <functional>
#include <vector>

namespace platform::ui {
class Button;
class Image;
class Label;
}  // namespace platform::ui

namespace shell {
class NotifUI;
}  // namespace shell

namespace economy {

class Currency;
class ItemsManager;
class OutfitList;
class OutfitUI;
class PlayerUIController;

class OutfitBox : public platform::Component {
public:
    OutfitBox() : Component(platform::Tick::None) {}

    // The item pop-up, built under the object it is given (the menu's "GameUI" canvas).
    using NotifTemplate = std::function<shell::NotifUI&(platform::GameObject& parent)>;

    int idOutfit = 0;
    EquipmentSlot slot = EquipmentSlot::Head;  // which list the box belongs to
    platform::Ref<platform::ui::Label> txtName;
    platform::Ref<platform::ui::Image> imgItem;
    platform::Ref<platform::ui::Label> txtPrice;
    platform::Ref<platform::ui::Image> imgTypeSprice;
    platform::Ref<platform::ui::Button> btnBuy;
    platform::Ref<platform::ui::Button> btnEquip;
    platform::Ref<platform::ui::Label> txtEquip;
    NotifTemplate notifUI;
    // Designer values: the looks a box's back and its item's back pick from when it starts.
    std::vector<platform::Color> arrSpriteBG;
    std::vector<platform::Color> arrSpriteBGItem;
    platform::Ref<platform::ui::Image> imgBG;
    platform::Ref<platform::ui::Image> imgBGItem;
    // Designer values: the price text's colour, and its colour while the purse is short of it.
    platform::Color priceColour = platform::Color::white();
    platform::Color priceShortColour = platform::Color::white();
    platform::Link<Currency> currency;
    platform::Link<ItemsManager> itemsManager;
    platform::Link<OutfitUI> outfitUI;
    platform::Link<PlayerUIController> playerUIController;
    platform::Ref<OutfitList> list;  // the list that refreshes after a change

    // Shows entry `idOutfit` of the list in its state; `iconPrices` by TypePrice. A price the
    // purse cannot pay shows in its short colour (buying it then opens the notice).
    void UpdateUI(const Outfit& item, const std::array<platform::VectorShape, 2>& iconPrices);

    void ShowNotifHeadUI();
    void ShowNotifClothedUI();
    void BuyHead();
    void BuyClothe();
    void EquipHeads();
    void EquipClothes();
    void PreviewHead();
    void PreviewBody();

    void start() override;

private:
    Outfit* item() const;
    bool canPay(const Outfit& entry) const;
    void showNotif(EquipmentSlot kind);
    void buy(EquipmentSlot kind);
    void equip(EquipmentSlot kind);
    void closeNotif();

    platform::Ref<shell::NotifUI> openNotif_;  // the pop-up this box opened, while it is open
};

}  // namespace economy
