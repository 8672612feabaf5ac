#pragma once
// The carrier of an enemy that glides left and right up high.

#include "combat/enemy_patrol.h"

namespace combat {

class EnemyMoveLR : public EnemyPatrol {
public:
    EnemyMoveLR() : EnemyPatrol(false) {}
};

}  // namespace combat
