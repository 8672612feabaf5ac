#pragma once
// The carrier of an enemy that glides up and down; its "left" is down.

#include "combat/enemy_patrol.h"

namespace combat {

class EnemyMoveTB : public EnemyPatrol {
public:
    EnemyMoveTB() : EnemyPatrol(true) {}
};

}  // namespace combat
