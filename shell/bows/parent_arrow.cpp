/*
 * Fills the arrow tab's list and keeps it current. Start makes the boxes from the template, links
 * each to the panel and to this list, and then refreshes. Later UpdateUI calls reread the held
 * counts and mark the arrow the panel is showing.
 */
#include "shell/bows/parent_arrow.h"

#include "economy/currency.h"
#include "economy/items_manager.h"
#include "platform/core/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/bows/arrow_box.h"
#include "shell/bows/show_arrow.h"

namespace shell {

void ParentArrow::start() {
    economy::ItemsManager* items = itemsManager.get();
    platform::GameObject* list = content ? content.get() : &gameObject();
    // The empty check keeps a repeated start from adding duplicate boxes.
    if (items && arrowBox && arrArrowBoxs.empty()) {
        // Arrow entry 0 gets no box, so box index 0 stands for arrow 1.
        for (std::size_t i = 1; i < items->arrArrows.size(); ++i) {
            shell::ArrowBox& box = arrowBox(*list, i - 1);
            box.showArrow = showArrow.get();
            box.parentArrow = this;
            arrArrowBoxs.emplace_back(&box);
        }
    }
    UpdateUI();
}

void ParentArrow::UpdateUI() {
    economy::ItemsManager* items = itemsManager.get();
    economy::Currency* purse = currency.get();
    if (!items || !purse) return;
    const ShowArrow* panel = showArrow.get();
    // Adding to i rather than subtracting from the unsigned size avoids wrapping when the arrow
    // list is empty. With 4 entries, boxes 0 to 2 show arrows 1 to 3.
    for (std::size_t i = 0; i < arrArrowBoxs.size() && i + 1 < items->arrArrows.size(); ++i) {
        ArrowBox* box = arrArrowBoxs[i].get();
        if (!box) continue;
        const int id = static_cast<int>(i) + 1;
        box->idArrow = id;
        if (platform::ui::Image* icon = box->imgArrow.get(); icon && iconOf)
            icon->setShape(iconOf(items->arrArrows[i + 1].icon));
        if (platform::ui::Label* held = box->txtCount.get()) held->setText("x" + std::to_string(purse->GetCountArrow(id)));
        if (platform::GameObject* chosen = box->imgChosen.get()) chosen->setActive(panel && panel->idArrow == id);
    }
}

}  // namespace shell
