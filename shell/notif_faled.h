#pragma once
// The one-button notice ("NOTICE" / "Not enought gem" / "OK") that shops and the infinity run
// clone under their screen. The newest notice shown is always the Instance its screen talks to.
// Its button closes it; the button itself makes the click sound.

#include "platform/core/component.h"
#include "platform/core/handle.h"

#include <string>

namespace platform::ui {
class Button;
class Image;
class Label;
}  // namespace platform::ui

namespace shell {

class NotifFaled : public platform::Component {
public:
    NotifFaled() : platform::Component(platform::Tick::None) {}

    static NotifFaled* Instance();

    platform::Ref<platform::ui::Label> txtTittle;
    platform::Ref<platform::ui::Label> txtContent;
    platform::Ref<platform::ui::Label> txtButton;
    platform::Ref<platform::ui::Image> imgPrice;  // a price picture beside the caption, when a screen gives one
    platform::Ref<platform::ui::Button> btnNotif;

    void UpdateUI(const std::string& tittle, const std::string& content, const std::string& txtbutton);
    // Removes the notice's scene object.
    void ExitNotif();

    void awake() override;
};

}  // namespace shell
