#pragma once
// The arrow tab's detail panel: the chosen special arrow, the quantity to buy (stepped by the
// less and more buttons between the fewest and the most) and its price, always in gold.
// Buying pays and adds the arrows as one commit; a short purse ends in a notice.

#include "platform/core/color.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/link.h"
#include "platform/render/vector_shape.h"
#include "shell/bows/bow_notice.h"
#include "shell/bows/press_once.h"

#include <functional>
#include <string>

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

class ParentArrow;

class ShowArrow : public platform::Component {
public:
    ShowArrow() : Component(platform::Tick::None) {}

    int idArrow = 1;  // an index into arrArrows; 0, the plain arrow, is not sold
    platform::Ref<platform::ui::Label> txtName;
    platform::Ref<platform::ui::Image> imgArrow;
    platform::Ref<platform::ui::Label> txtDescription;
    platform::Ref<platform::ui::Label> txtCount;
    platform::Ref<platform::ui::Label> txtPrice;
    platform::Ref<platform::ui::Button> btnLess;
    platform::Ref<platform::ui::Button> btnMore;

    // Designer values.
    int countPerClick = 10;
    int count = 10;
    int goldPerArrow = 1;
    int fewest = 10;
    int most = 100;
    platform::Color priceFine = platform::Color::white();
    platform::Color priceShort = platform::Color::white();

    platform::Ref<ParentArrow> parentArrow;
    platform::Link<economy::ItemsManager> itemsManager;
    platform::Link<economy::Currency> currency;
    BowNotice notifFailed;
    std::function<platform::VectorShape(const std::string&)> iconOf;
    bool IsEnoughtMoney = false;

    void UpdateUI();
    void UpdateCount();
    void LessCount();
    void MoreCount();
    void BuyArrow();

    void start() override { UpdateUI(); }

private:
    PressOnce press_;
};

}  // namespace shell
