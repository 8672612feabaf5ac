/*
 * Shows one offered ability and carries out its pick: the list must agree first, then the notice,
 * the archer and the owned mark follow, and the offer closes last.
 */
#include "infinity/ui/skillbox.h"

#include "combat/scene_instance.h"
#include "economy/items_manager.h"
#include "infinity/run_links.h"
#include "infinity/ui/parent_skills.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace infinity {

economy::Skill* Skillbox::skill() const {
    economy::ItemsManager* items = itemsManager.get();
    // The starting value of -1 fails this test, so a press before the first Show does nothing.
    if (!items || idSkill < 0 || idSkill >= static_cast<int>(items->arrSkills.size())) return nullptr;
    // Points at the catalogue's own entry, so a change made through it is seen by the other lists.
    return &items->arrSkills[static_cast<std::size_t>(idSkill)];
}

void Skillbox::Show(int id, const economy::Skill& shown) {
    idSkill = id;
    if (txtName) txtName->setText(shown.name);
    if (txtDescription) txtDescription->setText(shown.description);
    if (imgSkill && pictures) imgSkill->setShape(pictures(shown.icon));
}

void Skillbox::PickedSkill() {
    // Looked up before takePick, so a box without a valid ability does not use up the offer's
    // single pick.
    economy::Skill* picked = skill();
    if (!picked) return;
    // A second box pressed while the offer closes would hand out a second ability.
    if (parentSkills* list = offer.get(); list && !list->takePick()) return;
    InfinityScreens* screens = combat::sceneInstance<InfinityScreens>();
    if (screens) screens->UpdateNotifPickedSkill(picked->description);
    if (InfinityRunArcher* archer = combat::sceneInstance<InfinityRunArcher>()) archer->AcceptAbility(idSkill);
    // The next draw reads this mark to leave out abilities that cannot be cumulated, and the pause
    // list reads it to choose its icons.
    picked->WasOwned = true;
    if (screens) screens->DeactivateGetSkillsUI();
}

}  // namespace infinity
