#pragma once
// A rock thrown by a GodFather boss: cloned fresh, not pooled. It cannot collide in its first
// moment (so it clears its thrower), breaks on the ground or the archer, and makes the archer
// dizzy. Its probe deals infinity damage; in a campaign level there is no infinity archer to hurt.

#include "combat/if_enemy_arrow.h"
#include "platform/core/engine.h"

namespace combat {

class ThrownRock : public IfEnemyArrow {
public:
    platform::Template brokenRock;
    float timeSetCollider = 0.1f;

    void Setup() override;
    void update() override;
    void onCollisionEnter(const platform::Collision2D& collision) override;
    // Leaves its broken pieces and goes.
    void Broken();
};

}  // namespace combat
