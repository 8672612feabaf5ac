/*
 * Raises an achievement's target by its step, stopping at the 32-bit maximum, and builds its title
 * around the current target.
 */
#include "progress/achievement.h"

#include <limits>

namespace progress {

void Achievement::Complete() {
    // Added in 64 bits, because the 32-bit sum could overflow.
    const std::int64_t next = static_cast<std::int64_t>(goal.requiedAmount) + goal.RewardPerTime;
    goal.requiedAmount = next > std::numeric_limits<std::int32_t>::max() ? std::numeric_limits<std::int32_t>::max()
                                                                          : static_cast<std::int32_t>(next);
}

std::string Achievement::Title() const { return finistTitle + " " + std::to_string(goal.requiedAmount) + lateTitle; }

}  // namespace progress
