/*
 * Shows a damage number that drifts for a moment and then removes itself. The two show functions
 * clone the game's template and pass the hit to Setup, which picks the look, writes the text and
 * starts the timer and drift. From then on update moves the clone each frame and destroys it when
 * its time is up.
 */
#include "combat/pop_up_damage.h"

#include "platform/core/engine.h"
#include "platform/render/sorting_layers.h"
#include "platform/render/text_mesh.h"
#include "shell/game_manager.h"

#include <string>

namespace combat {

void PopUpDamage::awake() {
    textMesh = gameObject().getComponentInChildren<platform::TextMesh>(true);
    if (textMesh) textMesh->setSortingLayerName(platform::sorting_layer_names::Particle);
}

void PopUpDamage::Setup(int damageAmount, bool IsCriticalHit, bool IsHeadShot) {
    // Fetches the text now if awake has not found it yet, so the number is written in either order
    // of calls.
    if (!textMesh) awake();
    int points = 20;
    textColor = platform::Color::white();
    bool showCrit = false;
    bool showHead = false;
    // A head shot wins over a critical hit: with both flags set the number gets size 38 and only
    // the head-shot marker.
    if (IsHeadShot) {
        points = 38;
        textColor = platform::Color(1.0f, 0.0f, 0.0f, 1.0f);
        showHead = true;
    } else if (IsCriticalHit) {
        points = 36;
        textColor = platform::Color(1.0f, 0.0f, 0.0f, 1.0f);
        showCrit = true;
    }
    // Both markers are set on each call, so whatever state the template left them in does not
    // matter.
    if (critDamge) critDamge->setActive(showCrit);
    if (HeadShot) HeadShot->setActive(showHead);
    if (platform::TextMesh* text = textMesh.get()) {
        text->setText(std::to_string(damageAmount));
        text->setFontSize(static_cast<float>(points));
        text->setCharacterSize(drift.worldUnitsPerPoint);
        text->setColor(textColor);
    }
    disappearTimer = DISAPPEAR_TIMER_MAX;
    moveVector = drift.randomMoveVector(engine().cosmeticRandom());
}

void PopUpDamage::update() {
    if (gameObject().isBeingDestroyed()) return;
    const float dt = engine().time().deltaTime;
    // The motion takes the timer before this frame's time comes off it, because it chooses between
    // swelling and shrinking by that value.
    movePopup(transform(), moveVector, disappearTimer, dt);
    disappearTimer -= dt;
    if (disappearTimer < 0.0f) {
        // Only the stored colour fades; the text keeps the colour it was given at set-up.
        textColor.a -= 3.0f * dt;
        // The stored alpha serves as a second countdown: from 1 at 3 per second it lasts a third
        // of a second, so a pop-up lives about 1.33 seconds.
        if (textColor.a < 0.0f) engine().destroy(gameObject());
    }
}

void showDamagePopup(platform::GameObject& target, int damageAmount, bool IsCriticalHit, bool IsHeadShot) {
    const shell::GameManager* gameManager = shell::GameManager::Instance();
    if (!gameManager || !gameManager->popupDamage) return;
    platform::Engine& engine = target.engine();
    platform::GameObject& clone = engine.instantiate(gameManager->popupDamage, target.transform().position(), {}, &target.transform());
    if (auto* text = clone.getComponentInChildren<PopUpDamage>(true)) text->Setup(damageAmount, IsCriticalHit, IsHeadShot);
}

void showDamagePopupAt(platform::Engine& engine, platform::Vec3 position, platform::Transform* parent, int damageAmount,
                       bool IsCriticalHit, bool IsHeadShot) {
    const shell::GameManager* gameManager = shell::GameManager::Instance();
    if (!gameManager || !gameManager->popupDamage) return;
    platform::GameObject& clone = engine.instantiate(gameManager->popupDamage, position, {0.0f, 0.0f, 0.0f}, parent);
    if (auto* text = clone.getComponentInChildren<PopUpDamage>(true)) text->Setup(damageAmount, IsCriticalHit, IsHeadShot);
}

}  // namespace combat
