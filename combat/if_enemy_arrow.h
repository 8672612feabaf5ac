#pragma once
// An enemy missile aimed at the infinity archer: it damages once per continuous touch of his
// head, body or legs, with the thrower's damage plus a roll, and sticks in him or the ground.

#include "combat/arrow_infinity.h"

namespace combat {

class IfEnemyArrow : public ArrowInfinity {
public:
    void SetDealDamage(platform::Collider2D& attackPointCollider, const std::string& attackPoint) override;
    void onCollisionEnter(const platform::Collision2D& collision) override;
};

}  // namespace combat
