#pragma once
// The Viking's shield, on its own part with its own solid outline: it swallows the archer's
// arrows, countAttack of them, then starts the shield drop of its boss and lets later arrows
// pass.

#include "combat/enemy_links.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace platform {
class Collider2D;
}

namespace enemies {

class VikingShield : public platform::Component, public combat::ShieldTarget {
public:
    VikingShield() : platform::Component(platform::Tick::None) {}

    int countAttack = 0;
    // The shield's outline; its own object's collider unless set.
    platform::Ref<platform::Collider2D> shieldCollider;

    // One arrow absorbed.
    void TakeDamage() override;
};

}  // namespace enemies
