#pragma once
// The game's build scenes: the main menu (build index 0, "menu"; "title" also starts it) and
// one scene per level file in assets/campaign (level N at build index N + 1, "campaign:N").
// Starting one makes the app-wide managers first, registers the scenes with the engine by
// build index and loads the one asked for.

#include "content/scenes/scene_directory.h"

namespace content {

inline constexpr int kMenuSceneIndex = 0;
inline constexpr int kTitleSceneIndex = kMenuSceneIndex;  // the menu's former name

// A level's build index is its id + 2: level N (id N - 1) is at N + 1.
constexpr int campaignSceneIndex(int number) { return number + 1; }
inline constexpr int kLevel1SceneIndex = campaignSceneIndex(1);

// Registers the menu and every level that has a file with the engine's scene list (each
// at most once).
void registerCampaignBuildScenes(platform::Engine& engine);
void registerCampaignScenes(SceneDirectory& directory);

}  // namespace content
