/*
 * Rebuilds the list of special arrows for one slot: old entries are hidden and destroyed, then a
 * copy of skillBox is made for each arrow offered and filled with its id, slot, picture, count and
 * name. ArrowBox relies on that id and slot when the entry is chosen.
 */
#include "campaign/choose_skill_parent.h"

#include "campaign/arrow_box.h"
#include "economy/currency.h"
#include "economy/items_manager.h"
#include "platform/core/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

#include <string>

namespace campaign {

void ChooseSkillParent::SetUp(int id) {
    itemsManager = economy::ItemsManager::Instance();
    currency = economy::Currency::Instance();
    std::vector<ArrowBox*> old;
    gameObject().getComponentsInChildren(old, true);
    for (ArrowBox* box : old) {
        // A box on the list's own object is passed over, or the rebuild would destroy the list
        // itself.
        if (&box->gameObject() == &gameObject()) continue;
        // Out of the list at once: its removal waits for the end of the frame, and the new
        // entries are laid out before then.
        box->gameObject().setActive(false);
        engine().destroy(box->gameObject());
    }
    if (!itemsManager || !skillBox) return;
    const auto count = static_cast<int>(itemsManager->arrArrows.size());
    // Index 0 is left out: a catalogue of 5 arrows gives entries 1 to 4.
    for (int i = 1; i < count; ++i) {
        platform::GameObject& entry = engine().instantiate(skillBox, transform().position(), {}, &transform());
        ArrowBox* box = entry.getComponentInChildren<ArrowBox>(true);
        if (!box) continue;
        box->idArrow = i;
        box->idArrowChoose = id;
        // An arrow without a picture keeps the one its skillBox copy came with.
        if (platform::ui::Image* picture = box->imgArrow.get(); picture && i < static_cast<int>(arrImage.size()))
            picture->setShape(arrImage[static_cast<std::size_t>(i)]);
        if (platform::ui::Label* text = box->txtCount.get())
            text->setText("x" + std::to_string(currency ? currency->GetCountArrow(i) : 0));
        if (platform::ui::Label* name = box->txtName.get())
            name->setText(itemsManager->arrArrows[static_cast<std::size_t>(i)].name);
    }
}

}  // namespace campaign
