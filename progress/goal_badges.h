#pragma once
// The badge of the main menu's quest button: is there a daily quest or an achievement whose
// reward can be claimed now?

#include "progress/goal_lists.h"

namespace progress {

bool AnyGoalClaimable(const GoalLists& lists);

// The same for the published lists; false before the game manager exists.
bool AnyPublishedGoalClaimable();

}  // namespace progress
