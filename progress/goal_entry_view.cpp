/*
 * Turns a goal's counts into the bar's fill and the two progress texts.
 */
#include "progress/goal_entry_view.h"

namespace progress {

float goalFill(std::int32_t current, std::int32_t target) {
    // Avoids dividing by zero; without a positive target, any progress fills the bar.
    if (target <= 0) return current > 0 ? 1.0f : 0.0f;
    const float fill = static_cast<float>(current) / static_cast<float>(target);
    // Progress of 5 against 3 gives about 1.67, cut to 1.
    return fill < 0.0f ? 0.0f : (fill > 1.0f ? 1.0f : fill);
}

std::string questProgressText(const Quest& quest) {
    return std::to_string(quest.goal.currentAmount) + " / " + std::to_string(quest.goal.requiedAmount);
}

std::string achievementProgressText(const Achievement& achievement) {
    return std::to_string(achievement.goal.currentAmount) + "/" + std::to_string(achievement.goal.requiedAmount);
}

}  // namespace progress
