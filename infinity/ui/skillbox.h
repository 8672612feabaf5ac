#pragma once
// One box of the ability offer: the offered ability's name, picture and description, and the
// button that takes it. Its button makes the click sound itself.

#include "infinity/ui/icon_pictures.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/link.h"

namespace economy {
class ItemsManager;
struct Skill;
}  // namespace economy
namespace platform::ui {
class Image;
class Label;
}  // namespace platform::ui

namespace infinity {

class parentSkills;

class Skillbox : public platform::Component {
public:
    Skillbox() : platform::Component(platform::Tick::None) {}

    int idSkill = -1;  // the offered ability number (its place in arrSkills)
    platform::Ref<platform::ui::Label> txtName;
    platform::Ref<platform::ui::Image> imgSkill;
    platform::Ref<platform::ui::Label> txtDescription;
    platform::Link<economy::ItemsManager> itemsManager;
    platform::Ref<parentSkills> offer;  // the list this box belongs to
    IconPictures pictures;

    // Shows ability `id` of the catalogue.
    void Show(int id, const economy::Skill& skill);
    // The box's button: the pick notice shows the description, the archer takes the ability,
    // it is marked owned and the offer closes. One pick per offer.
    void PickedSkill();

private:
    economy::Skill* skill() const;
};

}  // namespace infinity
