#pragma once
// A boss's health on his bar of the run's screen: the health as a whole number (never below
// 0) over the maximum of his level.

namespace shell {
class Stat;
}

namespace combat {
class EnemyStat;
}

namespace enemies {

// Does nothing without a bar.
void showBossHealth(shell::Stat* bar, const combat::EnemyStat& stats);

}  // namespace enemies
