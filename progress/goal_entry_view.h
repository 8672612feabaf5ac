#pragma once
// What a quest or achievement entry shows, worked out from the goal alone so that both entry
// kinds (and their tests) share one reading: the progress text, the bar's fill (full above
// the target) and the reward picture's choice.

#include "progress/achievement.h"
#include "progress/quest.h"

#include <string>

namespace progress {

// currentAmount over requiedAmount, clamped to 0..1 for the bar.
float goalFill(std::int32_t current, std::int32_t target);

// "5 / 3": the quest entry's progress text.
std::string questProgressText(const Quest& quest);
// "120/150": the achievement entry's.
std::string achievementProgressText(const Achievement& achievement);

}  // namespace progress
