/*
 * Counts down the hits the shield absorbs, then starts the boss's shield drop and switches off the
 * outline.
 */
#include "enemies/bosses/viking_shield.h"

#include "enemies/bosses/viking_boss_controller.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider2d.h"

namespace enemies {

void VikingShield::TakeDamage() {
    countAttack -= 1;
    // With countAttack at 3, two hits leave 2 and 1; the third reaches 0 and goes on to the drop.
    if (countAttack > 0) return;
    auto* viking = gameObject().getComponentInParent<VikingBossController>();
    if (!viking || viking->WasShieldBroken) return;
    viking->DropShield();
    platform::Collider2D* outline = shieldCollider.get();
    if (!outline) outline = gameObject().getComponent<platform::Collider2D>();
    if (outline) outline->setEnabled(false);
}

}  // namespace enemies
