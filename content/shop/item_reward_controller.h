#pragma once
// One reward shown by an opening chest: its picture and its count. It pops in (grows from
// nothing over popSeconds of game time); a rare one lights a flash behind it that fades out.

#include "platform/core/component.h"
#include "platform/core/handle.h"

#include <string>

namespace platform::ui {
class Image;
class Label;
}  // namespace platform::ui

namespace content {

class ItemRewardController : public platform::Component {
public:
    ItemRewardController() : Component(platform::Tick::Update) {}

    platform::Ref<platform::ui::Image> imgItem;
    platform::Ref<platform::ui::Label> numberOfItem;
    platform::Ref<platform::ui::Image> flash;  // hidden unless the reward is rare
    float popSeconds = 0.25f;
    float flashSeconds = 0.6f;

    // Shows the catalogue icon and the count ("x3").
    void SetUp(const std::string& icon, int number);
    // Lights the flash (a rare reward).
    void Flash();

    void update() override;

private:
    float age_ = 0.0f;
};

}  // namespace content
