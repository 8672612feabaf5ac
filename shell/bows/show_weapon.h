#pragma once
// The bow screen's detail panel: the chosen bow's name, picture, level, stars and damage, and
// its three actions. Evolving spends the bow kind's fragments for one star (the first star
// makes the bow owned); levelling up spends gold or gems for one level and its damage step,
// while the stars allow it; equipping makes it the archer's bow and dresses the menu's archer
// in it at once. Each action saves as one commit; a short purse, too few fragments or the
// level cap end in a notice and change nothing.

#include "platform/core/color.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/link.h"
#include "platform/render/vector_shape.h"
#include "shell/bows/bow_notice.h"
#include "shell/bows/press_once.h"

#include <functional>
#include <string>
#include <vector>

namespace economy {
class Currency;
class ItemsManager;
struct Weapons;
}  // namespace economy

namespace platform {
class GameObject;
namespace ui {
class Button;
class Image;
class Label;
}  // namespace ui
}  // namespace platform

namespace shell {

class ParentWeapon;
class WeaponsUI;

class ShowWeapon : public platform::Component {
public:
    ShowWeapon() : Component(platform::Tick::None) {}

    int IdWeapon = 0;  // the bow shown, an index into arrWeapons

    platform::Ref<platform::ui::Label> txtName;
    platform::Ref<platform::ui::Image> imgBow;
    platform::Ref<platform::ui::Label> txtLevel;
    std::vector<platform::Ref<platform::ui::Image>> arrStars;
    platform::Ref<platform::ui::Label> txtBaseDamage;
    platform::Ref<platform::ui::Label> txtDamagePerLevel;
    platform::Ref<platform::ui::Button> btnEquip;
    platform::Ref<platform::ui::Label> txtEquip;
    platform::Ref<platform::ui::Button> btnLevelUp;
    platform::Ref<platform::ui::Label> txtPriceLevelUp;
    platform::Ref<platform::ui::Image> imgPriceLevelUp;  // the price's currency
    platform::Ref<platform::GameObject> imgEvolve;
    platform::Ref<platform::ui::Label> txtEvolve;
    platform::Ref<platform::ui::Image> imgFilterEvole;

    platform::Ref<ParentWeapon> parentWeapon;
    platform::Ref<WeaponsUI> WeaponUI;
    platform::Link<economy::ItemsManager> itemsManager;
    platform::Link<economy::Currency> currency;

    BowNotice notifFailed;
    // The picture of a catalogue icon name, and the currency pictures by TypePrice.
    std::function<platform::VectorShape(const std::string&)> iconOf;
    std::vector<platform::VectorShape> arrTypePrice;
    platform::Color starLit = platform::Color::white();
    platform::Color starDark = platform::Color::white();
    // The level-up price's colour when the purse holds it, and when it does not.
    platform::Color priceFine = platform::Color::white();
    platform::Color priceShort = platform::Color::white();

    // The evolve state of the last refresh.
    std::string text;
    float fill = 0.0f;
    bool IsEnoughtFlag = false;
    bool IsEnoughtMoneys = false;

    void UpdateUI();
    void SetTxtEvolve();
    void UpdateWeapon();
    void ChangeCurrency();
    void UpdateLevelWeapon();
    void UpdateCurrency(int gold, int gem);
    void EquipWeapon();
    // The not-enough-fragments notice's button: to the chest shop.
    void GoToChest();

    void start() override { UpdateUI(); }

private:
    economy::Weapons* shown() const;
    bool firstPress();
    void refreshAll();

    PressOnce press_;
};

}  // namespace shell
