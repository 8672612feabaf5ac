#pragma once
// One bow of the bow list: its picture, level and stars, the lock of a bow not owned, the
// level-up badge (lit while a level-up is affordable and allowed) and the mark of the
// equipped bow. Pressing it shows the bow in the detail panel.

#include "platform/core/color.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"

#include <vector>

namespace platform {
class GameObject;
namespace ui {
class Image;
class Label;
}  // namespace ui
}  // namespace platform

namespace shell {

class ParentWeapon;
class ShowWeapon;

class WeaponBox : public platform::Component {
public:
    WeaponBox() : Component(platform::Tick::None) {}

    int idBow = 0;
    platform::Ref<platform::ui::Image> imgBow;
    platform::Ref<platform::GameObject> imgUpLevel;
    platform::Ref<platform::GameObject> imgEquiped;
    platform::Ref<platform::GameObject> imgLock;
    platform::Ref<platform::GameObject> imgChosen;  // lit on the bow the detail panel shows
    platform::Ref<platform::ui::Label> txtLevel;
    std::vector<platform::Ref<platform::ui::Image>> arrStars;

    platform::Ref<ShowWeapon> showWeapon;
    platform::Ref<ParentWeapon> parentWeapon;

    void WatchWeapon();
};

}  // namespace shell
