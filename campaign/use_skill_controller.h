#pragma once
// The cool-down display of a booster button: once used, the button is greyed and locked
// while a radial shade over its icon grows from empty to full, then it is usable again.

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace platform::ui {
class Button;
class Image;
}  // namespace platform::ui

namespace campaign {

class UseSkillController : public platform::Component {
public:
    UseSkillController() : platform::Component(platform::Tick::Update) {}

    platform::Ref<platform::ui::Button> btnSkill;
    platform::Ref<platform::ui::Image> imgSkill;
    platform::Ref<platform::ui::Image> imgBG;  // the radial shade shown during the cool-down
    float timeWaitSet = 0.0f;                  // cool-down length in seconds
    float timeWait = 0.0f;                     // runs negative during the cool-down
    bool IsUsedSkill = false;

    void UseSkill();

    void update() override;
};

}  // namespace campaign
