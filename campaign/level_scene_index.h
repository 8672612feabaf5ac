#pragma once
// Where a campaign level's battle is in the scene list: level N (1-based, id N - 1) is build
// index N + 1, after the menu at 0.

namespace campaign {

constexpr int levelSceneIndex(int level) { return level + 1; }

}  // namespace campaign
