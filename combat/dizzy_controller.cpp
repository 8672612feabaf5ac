/*
 * Runs a dizzy spell while IsDizzy is set: one particle at its start, then a count-down that
 * rearms timer and flags for the next spell.
 */
#include "combat/dizzy_controller.h"

namespace combat {

void DizzyController::update() {
    if (!IsDizzy) return;
    timeDizzy -= engine().time().deltaTime;
    if (!wasCreateDizzy) {
        const platform::Vec3 at = dizzyTF ? dizzyTF->transform().position() : transform().position();
        if (dizzyPlayer) engine().instantiate(dizzyPlayer, at);
        wasCreateDizzy = true;
    }
    if (timeDizzy < 0.0f) {
        IsDizzy = false;
        wasCreateDizzy = false;
        timeDizzy = timeDizzySet;
    }
}

}  // namespace combat
