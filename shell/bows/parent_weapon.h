#pragma once
// The bow list: one box per bow of the catalogue, made from the box template when the list
// first starts, each refreshed from its bow and the purse.

#include "platform/core/color.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/link.h"
#include "platform/render/vector_shape.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace economy {
class Currency;
class ItemsManager;
}  // namespace economy

namespace platform {
class GameObject;
}  // namespace platform

namespace shell {

class ShowWeapon;
class WeaponBox;

class ParentWeapon : public platform::Component {
public:
    ParentWeapon() : Component(platform::Tick::None) {}

    // The box template: builds box `index` under the list.
    std::function<shell::WeaponBox&(platform::GameObject& list, std::size_t index)> WeaponBox;
    std::vector<platform::Ref<shell::WeaponBox>> arrWeaponBoxs;
    platform::Ref<platform::GameObject> content;  // where the boxes go
    platform::Ref<ShowWeapon> showWeapon;
    platform::Link<economy::ItemsManager> itemsManager;
    platform::Link<economy::Currency> currency;
    std::function<platform::VectorShape(const std::string&)> iconOf;
    platform::Color starLit = platform::Color::white();
    platform::Color starDark = platform::Color::white();

    void UpdateUI();

    void start() override;

private:
    void makeBoxes();
};

}  // namespace shell
