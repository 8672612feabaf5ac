#pragma once
// One entry of the special-arrow list on the level details panel: which arrow it offers, for
// which of the two carried slots, its picture, name and how many the player has. The list
// (ChooseSkillParent) fills these in; choosing the entry puts its arrow into the slot.

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/link.h"

namespace platform::ui {
class Image;
class Label;
}  // namespace platform::ui
namespace shell {
class GameManager;
}  // namespace shell

namespace campaign {

class DetailLevel;

class ArrowBox : public platform::Component {
public:
    ArrowBox() : platform::Component(platform::Tick::None) {}

    int idArrow = 0;        // index in the arrow catalogue
    int idArrowChoose = 1;  // the carried slot the list was opened for: 1 or 2
    platform::Ref<platform::ui::Image> imgArrow;
    platform::Ref<platform::ui::Label> txtCount;
    platform::Ref<platform::ui::Label> txtName;  // optional
    platform::Link<shell::GameManager> gameManager;
    platform::Link<DetailLevel> detailLevel;

    // The entry's button on the details panel (which makes the click sound itself): slot 1
    // takes the arrow as idArrow1Equip, any other as idArrow2Equip; the list closes and the
    // carried arrows show the choice. The same arrow may go into both slots.
    void ChooseArrow();
};

}  // namespace campaign
