/*
 * Counts the flash down and switches its own object off once the time falls below zero.
 */
#include "infinity/ui/lower_hp_controller.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace infinity {

void LowerHPController::SetUp() {
    IsOnTimeShowLowHP = true;
    // A call during a flash restarts the full time instead of adding to it.
    timeShowLowHP = timeShowLowHPSet;
}

void LowerHPController::update() {
    if (!IsOnTimeShowLowHP) return;
    timeShowLowHP -= engine().time().deltaTime;
    if (timeShowLowHP < 0.0f) {
        IsOnTimeShowLowHP = false;
        gameObject().setActive(false);
    }
}

}  // namespace infinity
