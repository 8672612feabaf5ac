#pragma once
// A javelin aimed at the infinity archer.

#include "combat/if_enemy_arrow.h"
#include "combat/thrown_javelin.h"

namespace combat {

class Javelin : public ThrownJavelin<IfEnemyArrow> {};

}  // namespace combat
