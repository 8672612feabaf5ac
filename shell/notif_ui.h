#pragma once
// The item pop-up the wardrobe clones over the menu to confirm a purchase: the newest pop-up
// is always the Instance the wardrobe fills. Closing it removes its object and shows again the
// wardrobe's two preview figures, which the wardrobe hides while the pop-up is open. Its close
// button makes the click sound itself.

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"

namespace platform::ui {
class Button;
class Image;
class Label;
}  // namespace platform::ui

namespace shell {

class NotifUI : public platform::Component {
public:
    NotifUI() : platform::Component(platform::Tick::None) {}

    static NotifUI* Instance();

    // The wardrobe's head and clothes preview figures, handed over by the wardrobe that clones
    // the pop-up.
    platform::Ref<platform::GameObject> playerPreviewHead;
    platform::Ref<platform::GameObject> playerPreviewOutfit;

    platform::Ref<platform::ui::Label> txtTitle;
    platform::Ref<platform::ui::Image> imgItem;
    platform::Ref<platform::ui::Image> imgBGItem;
    platform::Ref<platform::ui::Image> imgBackgroundCount;
    platform::Ref<platform::ui::Label> txtCount;
    platform::Ref<platform::ui::Label> txtName;
    platform::Ref<platform::ui::Label> txtDescriptions;
    platform::Ref<platform::ui::Label> txtPrice;
    platform::Ref<platform::ui::Image> imgTypePrice;
    platform::Ref<platform::ui::Button> btnBuy;

    void ExitNotifUI();

    void awake() override;
};

}  // namespace shell
