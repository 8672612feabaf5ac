/*
 * Throws a badge up and to the left with the shared pop-up motion and destroys it after about two
 * seconds.
 */
#include "combat/pop_up_headshot.h"

#include "combat/popup_motion.h"
#include "platform/core/engine.h"
#include "platform/render/sprite_renderer.h"

namespace combat {

void PopUpHeadshot::awake() {
    spriteRenderer = gameObject().getComponentInChildren<platform::SpriteRenderer>(true);
    disappearTimer = DISAPPEAR_TIMER_MAX;
    // Gives (-12, 40) units per second; with the damping in movePopup the badge travels about
    // (-1.5, 5) units in all.
    moveVector = platform::Vec3{-0.3f, 1.0f, 0.0f} * 40.0f;
}

void PopUpHeadshot::update() {
    if (gameObject().isBeingDestroyed()) return;
    const float dt = engine().time().deltaTime;
    movePopup(transform(), moveVector, disappearTimer, dt);
    disappearTimer -= dt;
    if (disappearTimer < -1.0f) engine().destroy(gameObject());
}

}  // namespace combat
