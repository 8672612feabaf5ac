#pragma once
// A thrown axe aimed at the infinity archer.

#include "combat/if_enemy_arrow.h"
#include "combat/thrown_axe.h"

namespace combat {

class Axe : public ThrownAxe<IfEnemyArrow> {};

}  // namespace combat
