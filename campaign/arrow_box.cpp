/*
 * Stores the entry's arrow in the game manager before telling the details panel to close the list
 * and refresh, so the refresh follows the new choice.
 */
#include "campaign/arrow_box.h"

#include "campaign/detail_level.h"
#include "shell/game_manager.h"

namespace campaign {

void ArrowBox::ChooseArrow() {
    if (shell::GameManager* gm = gameManager.get()) {
        if (idArrowChoose == 1) {
            gm->idArrow1Equip = idArrow;
        } else {
            gm->idArrow2Equip = idArrow;
        }
    }
    if (DetailLevel* detail = detailLevel.get()) {
        detail->ExitChooseArrowUI();
        detail->UpdateArrow();
    }
}

}  // namespace campaign
