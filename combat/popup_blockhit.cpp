/*
 * Shows a fixed text over the archer with the same motion and lifetime as the damage number.
 * showBlockPopup only makes the clone; the component's own start then calls Setup, and update
 * carries it on until it is destroyed.
 */
#include "combat/popup_blockhit.h"

#include "platform/core/engine.h"
#include "platform/render/sorting_layers.h"
#include "platform/render/text_mesh.h"
#include "shell/game_manager.h"

namespace combat {

void PopupBlockhit::awake() {
    textMesh = gameObject().getComponentInChildren<platform::TextMesh>(true);
    if (textMesh) textMesh->setSortingLayerName(platform::sorting_layer_names::Particle);
}

// The text and drift must be filled in before this runs, since they are read here once. A missing
// text mesh skips the label only; the timer and drift still start.
void PopupBlockhit::Setup() {
    textColor = platform::Color::white();
    if (platform::TextMesh* label = textMesh.get()) {
        label->setText(text);
        label->setFontSize(20.0f);
        label->setCharacterSize(drift.worldUnitsPerPoint);
        label->setColor(textColor);
    }
    disappearTimer = DISAPPEAR_TIMER_MAX;
    moveVector = drift.randomMoveVector(engine().cosmeticRandom());
}

void PopupBlockhit::update() {
    if (gameObject().isBeingDestroyed()) return;
    const float dt = engine().time().deltaTime;
    movePopup(transform(), moveVector, disappearTimer, dt);
    disappearTimer -= dt;
    if (disappearTimer < 0.0f) {
        // The fading alpha is not passed to the label; it only delays the removal by about a third
        // of a second.
        textColor.a -= 3.0f * dt;
        if (textColor.a < 0.0f) engine().destroy(gameObject());
    }
}

void showBlockPopup(platform::GameObject& archer) {
    const shell::GameManager* gameManager = shell::GameManager::Instance();
    if (!gameManager || !gameManager->popupBlockhit) return;
    archer.engine().instantiate(gameManager->popupBlockhit, archer.transform().position(), {}, &archer.transform());
}

}  // namespace combat
