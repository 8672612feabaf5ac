#pragma once
// "goal-screens": the quest screen and the free-rewards screen over the forest road, stepping
// once a second through made-up progress - the quest tab (quests to claim, in progress and
// done), the achievement tab, the free-rewards boxes ready to watch, cooling down and at their
// limit, a reward and the daily bonus to take, and the bonus panel - for looking at them and
// taking screenshots. The progress is made up and never saved: a pane of glass over the
// screens takes every press.

#include "content/scenes/scene_directory.h"

namespace content {

void registerGoalScreenScenes(SceneDirectory& directory);

}  // namespace content
