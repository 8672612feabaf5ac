#pragma once
// The shop screen and its two tabs, the treasure chests and the accessory shop. It opens on
// the chest tab; the open tab's button cannot be pressed, the other's can.

#include "platform/core/handle.h"
#include "platform/core/single_instance.h"

namespace platform {
class GameObject;
namespace ui {
class Button;
}
}  // namespace platform

namespace content {

class ShopUI : public platform::SingleInstance<ShopUI, platform::InstanceScope::Scene> {
public:
    ShopUI() : SingleInstance(platform::Tick::None) {}

    platform::Ref<platform::ui::Button> btnTreansure;
    platform::Ref<platform::GameObject> treansureUI;
    platform::Ref<platform::ui::Button> btnAccessories;
    platform::Ref<platform::GameObject> accessoriesUI;
    platform::Ref<platform::GameObject> headerMenu;  // the slot for the purse header

    void ShowTreansure();
    void ShowAccessories();

    void start() override;

private:
    void show(bool chests);

    bool tabChosen_ = false;
};

}  // namespace content
