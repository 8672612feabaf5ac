/*
 * Runs a rock's flight on top of ArrowInfinity: the collider starts off, comes on after a short
 * delay, and a hit on the archer or the ground breaks the rock.
 */
#include "combat/thrown_rock.h"

#include "combat/dizzy_controller.h"
#include "combat/scene_tags.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/collision2d.h"

namespace combat {

void ThrownRock::Setup() {
    ArrowInfinity::Setup();
    // Must follow the base Setup, so that the box ends up off whatever that did.
    setBoxColliderEnabled(false);
}

void ThrownRock::update() {
    timeSetCollider -= engine().time().deltaTime;
    auto* box = gameObject().getComponent<platform::BoxCollider2D>();
    // With 0.1 and frames of 0.03 seconds the box comes on in the fourth frame. After that, a box
    // switched off elsewhere is switched on again here.
    if (timeSetCollider < 0.0f && box && !box->enabled()) box->setEnabled(true);
    ArrowInfinity::update();
}

void ThrownRock::onCollisionEnter(const platform::Collision2D& collision) {
    if (!collision.gameObject || gameObject().isBeingDestroyed()) return;
    platform::GameObject& other = *collision.gameObject;
    if (other.compareTag(scene_tags::Player)) {
        Broken();
        if (auto* dizzy = other.getComponentInParent<DizzyController>()) dizzy->IsDizzy = true;
    } else if (other.compareTag(scene_tags::Ground)) {
        Broken();
    }
}

void ThrownRock::Broken() {
    // Keeps a second call from leaving a second set of pieces.
    if (gameObject().isBeingDestroyed()) return;
    if (brokenRock) engine().instantiate(brokenRock, transform().position());
    engine().destroy(gameObject());
}

}  // namespace combat
