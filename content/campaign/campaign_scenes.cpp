#include "content/campaign/campaign_scenes.h"

#include "content/app/app_managers.h"
#include "content/autoplay/level_autoplayer.h"
#include "content/campaign/level_scene.h"
#include "content/campaign/title_scene.h"
#include "platform/core/log.h"
#include "shell/game_manager.h"

namespace content {

using platform::Engine;

void registerCampaignBuildScenes(Engine& engine) {
    platform::SceneManager& scenes = engine.scenes();
    if (!scenes.has(kTitleSceneIndex)) scenes.registerScene(kTitleSceneIndex, "title", [](Engine& e) { buildTitleScene(e); });
    if (!scenes.has(kLevel1SceneIndex)) {
        scenes.registerScene(kLevel1SceneIndex, "campaign:1", [](Engine& e) { buildLevel1Scene(e); });
    }
}

namespace {

void startAt(Engine& engine, const SceneLaunch& launch, int buildIndex) {
    if (!shell::GameManager::Instance()) {
        const AppManagersResult managers = createAppManagers(engine);
        if (!managers.ok) {
            buildLevelErrorScene(engine, managers.error);
            return;
        }
    }
    // A self-playing run is played from outside the scenes, through the touch input, to the
    // result panel and back to the menu.
    if (launch.autoplay) LevelAutoplayer::start(engine, {.seed = launch.seed});
    registerCampaignBuildScenes(engine);
    engine.scenes().load(buildIndex);
}

}  // namespace

void registerCampaignScenes(SceneDirectory& directory) {
    directory.add("title", "The title screen: the game's name and a button into level 1",
                  [](Engine& engine, const SceneLaunch& launch) { startAt(engine, launch, kTitleSceneIndex); });
    directory.add("campaign:1", "Campaign level 1: two waves of bowmen on the forest road",
                  [](Engine& engine, const SceneLaunch& launch) { startAt(engine, launch, kLevel1SceneIndex); });
}

}  // namespace content
