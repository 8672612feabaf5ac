#pragma once
// One entry of the special-arrow list on the level details panel: which arrow it offers, for
// which of the two carried slots, its picture and how many the player has. The list
// (ChooseSkillParent) fills these in; the panel's buttons act on them.

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace platform::ui {
class Image;
class Label;
}  // namespace platform::ui

namespace campaign {

class ArrowBox : public platform::Component {
public:
    ArrowBox() : platform::Component(platform::Tick::None) {}

    int idArrow = 0;        // index in the arrow catalogue
    int idArrowChoose = 1;  // the carried slot the list was opened for: 1 or 2
    platform::Ref<platform::ui::Image> imgArrow;
    platform::Ref<platform::ui::Label> txtCount;
};

}  // namespace campaign
