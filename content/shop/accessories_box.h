#pragma once
// One offer of the accessory shop: a booster, a special arrow or a lot of bow fragments. Its
// quantity and price are the ones its texts show. Buying asks to confirm in a panel when the
// purse covers the price (else a notice says it does not); confirming counts the daily
// "buy an item" goals, adds the quantity, pays, says so in a notice and marks the box sold
// out until the next refresh. The goals, the item and the payment land in one save.

#include "content/shop/shop_notice.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"

#include <functional>
#include <string>

namespace platform::ui {
class Button;
class Image;
class Label;
}  // namespace platform::ui

namespace economy {
struct Accessories;
}  // namespace economy

namespace content {

class NotifSuccessed;

class AccessoriesBox : public platform::Component {
public:
    AccessoriesBox() : Component(platform::Tick::None) {}

    int idAccessories = 0;
    int typePrice = 0;  // TypePrice: 0 gold, 1 gem
    bool IsBooster = false;
    bool IsArrow = false;
    bool IsWeaponPart = false;
    platform::Ref<platform::ui::Label> txtTitle;
    platform::Ref<platform::ui::Image> imgItem;
    platform::Ref<platform::ui::Label> txtCount;
    platform::Ref<platform::ui::Label> txtPrice;
    platform::Ref<platform::ui::Image> imgTypePrice;
    platform::Ref<platform::ui::Button> btnBuy;
    platform::Ref<platform::GameObject> btnSoldOut;
    ShopNotice notifFailed;
    std::function<NotifSuccessed&()> notifSuccessed;  // the confirmation panel template
    bool IsEnoughtMoney = false;

    void UpdateUI(const std::string& title, const std::string& ImgItem, int count, int price,
                  const std::string& typePriceIcon);
    void BuyItem();
    void CheckMoneys();
    void ConfirmBuyItem();
    void SetPurchasedItem();
    void ResetAccessories();
    void ExitNotifSuccessed();

    bool soldOut() const;
    // The catalogue entry offered, or null.
    const economy::Accessories* entry() const;

private:
    int shownCount() const;
    int shownPrice() const;
    int balance() const;
};

}  // namespace content
