#pragma once
// The riders' attack cycles, run every fixed step from CheckAttack while the horse has set
// IsAttacking on its arrival (they never start themselves). Each ends by asking the horse to
// turn back and returning the rider to the state he was in before the attack.

namespace enemies {

class HorseEnemyController;

// Bowman and javelin thrower: the upper body leans back by a random rate, the missile leaves
// when the release delay runs out, and the upper body straightens up again.
void runMountedTiltedCycle(HorseEnemyController& rider);

}  // namespace enemies
