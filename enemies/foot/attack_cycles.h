#pragma once
// The attack rhythms the foot and ranged soldiers share, run every fixed step from their
// CheckAttack: the melee cycle (strike while the walker has the archer in range), the throw
// cycle (release part-way through), and the throw cycle with the upper body tilted forward
// before the release and back after it. Each cycle starts again 1 / attackSpeed seconds
// after the previous start.

namespace combat {
class EnemyController;
class EnemyMove;
}  // namespace combat

namespace enemies {

// The walker of the enemy's own object has the archer within its range.
bool walkerInRange(const combat::EnemyController& controller);

// Sword and spear: starts only while the walker has the archer in range; strikes in every
// step of the cycle (the strike itself lands at most once per cycle).
void runMeleeCycle(combat::EnemyController& controller, combat::EnemyMove* walker);

// Axe: starts whenever the next attack is due; throws once when the release delay runs out.
void runThrowCycle(combat::EnemyController& controller);

// Javelin and archer: the throw cycle with the first body part tilted by a random rate
// before the release and turned back after it.
void runTiltedThrowCycle(combat::EnemyController& controller);

}  // namespace enemies
