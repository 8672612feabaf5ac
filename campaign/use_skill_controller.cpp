/*
 * Runs the cool-down frame by frame: UseSkill only raises a flag, and update does the locking, the
 * shading and the release at the end.
 */
#include "campaign/use_skill_controller.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace campaign {

// A call during a running cool-down does not restart it, since timeWait is not reset here.
void UseSkillController::UseSkill() { IsUsedSkill = true; }

void UseSkillController::update() {
    if (!IsUsedSkill) return;
    platform::ui::Button* button = btnSkill.get();
    platform::ui::Image* shade = imgBG.get();
    platform::ui::Image* icon = imgSkill.get();
    if (button && button->interactable()) button->setInteractable(false);
    if (shade && !shade->gameObject().activeSelf()) shade->gameObject().setActive(true);
    if (icon) icon->setColor({0.5f, 0.5f, 0.5f, 1.0f});
    // Runs from 0 down to -timeWaitSet: with a length of 4 and timeWait at -1 the fill is -1 * (-1
    // / 4) = 0.25.
    timeWait -= engine().time().deltaTime;
    // A cool-down of no length is over at once (and never divides by zero).
    const float fill = timeWaitSet > 0.0f ? timeWait * (-1.0f / timeWaitSet) : 1.0f;
    if (shade) shade->setFillAmount(fill);
    if (timeWait < -timeWaitSet) {
        IsUsedSkill = false;
        timeWait = 0.0f;
        if (shade) {
            shade->setFillAmount(0.0f);
            shade->gameObject().setActive(false);
        }
        if (icon) icon->setColor(platform::Color::white());
        if (button) button->setInteractable(true);
    }
}

}  // namespace campaign
