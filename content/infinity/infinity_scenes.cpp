#include "content/infinity/infinity_scenes.h"

#include "content/app/app_managers.h"
#include "content/campaign/campaign_scenes.h"
#include "content/campaign/level_scene.h"
#include "content/infinity/infinity_scene.h"
#include "content/scenes/quit_request.h"
#include "shell/game_manager.h"

namespace content {

namespace {

void startRun(platform::Engine& engine, const SceneLaunch& launch) {
    if (!shell::GameManager::Instance()) {
        const AppManagersResult managers = createAppManagers(engine);
        if (!managers.ok) {
            buildLevelErrorScene(engine, managers.error);
            if (launch.autoplay) QuitRequest::ask(1);
            return;
        }
    }
    // The run's screens leave to the menu and the levels.
    registerCampaignBuildScenes(engine);
    registerInfinityBuildScene(engine, launch.fromWave);
    engine.scenes().load(kInfinitySceneName);
}

}  // namespace

void registerInfinityScenes(SceneDirectory& directory) {
    directory.add(kInfinitySceneName, "The infinity run: twenty waves from assets/infinity, a boss every fifth",
                  startRun);
}

}  // namespace content
