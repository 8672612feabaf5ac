#pragma once
// The confirmation panel of an accessory purchase: what is bought, how many, the price, and a
// buy button that runs the box's confirmation. The newest panel open is the Instance.

#include "platform/core/component.h"
#include "platform/core/handle.h"

#include <functional>
#include <string>

namespace platform::ui {
class Image;
class Label;
}  // namespace platform::ui

namespace content {

class NotifSuccessed : public platform::Component {
public:
    NotifSuccessed() : Component(platform::Tick::None) {}

    static NotifSuccessed* Instance();

    platform::Ref<platform::ui::Label> txtTitle;
    platform::Ref<platform::ui::Image> imgItem;
    platform::Ref<platform::ui::Label> txtCount;
    platform::Ref<platform::ui::Label> txtName;
    platform::Ref<platform::ui::Label> txtDescriptions;
    platform::Ref<platform::ui::Label> txtPrice;
    platform::Ref<platform::ui::Image> imgTypePrice;
    // What the buy button does; the box that opened the panel sets it.
    std::function<void()> onBuy;

    void UpdateUI(const std::string& title, const std::string& icon, const std::string& count, const std::string& name,
                  const std::string& descriptions, const std::string& price, const std::string& priceIcon);
    void Buy();
    void ExitNotifSuccessed();

    void awake() override;
};

}  // namespace content
