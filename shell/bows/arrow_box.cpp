/*
 * Selects this box's arrow in the panel; the id is set before the list refreshes, because the
 * list's chosen mark reads it.
 */
#include "shell/bows/arrow_box.h"

#include "shell/bows/parent_arrow.h"
#include "shell/bows/show_arrow.h"

namespace shell {

void ArrowBox::WatchArrow() {
    ShowArrow* panel = showArrow.get();
    if (!panel) return;
    panel->idArrow = idArrow;
    panel->UpdateUI();
    if (ParentArrow* list = parentArrow.get()) list->UpdateUI();
}

}  // namespace shell
