#include "content/infinity/infinity_scenes.h"

#include "content/app/app_managers.h"
#include "content/autoplay/run_autoplayer.h"
#include "content/campaign/campaign_scenes.h"
#include "content/campaign/level_scene.h"
#include "content/infinity/infinity_scene.h"
#include "content/scenes/quit_request.h"
#include "platform/storage/asset_folder.h"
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
    // A self-playing run is played from outside the scenes, through the touch input, to the
    // result screen and back to the menu.
    if (launch.autoplay) {
        const RunAutoplayLoad settings = loadRunAutoplay(platform::assetPath(kRunAutoplayFile), {.seed = launch.seed});
        if (!settings.settings) {
            buildLevelErrorScene(engine, settings.error);
            QuitRequest::ask(1);
            return;
        }
        RunAutoplayer::start(engine, *settings.settings);
    }
    // The run first, from the wave asked for; then the menu and the levels its screens leave to.
    registerInfinityBuildScene(engine, launch.fromWave);
    registerCampaignBuildScenes(engine);
    engine.scenes().load(kInfinitySceneName);
}

}  // namespace

void registerInfinityScenes(SceneDirectory& directory) {
    directory.add(kInfinitySceneName, "The infinity run: twenty waves from assets/infinity, a boss every fifth",
                  startRun);
}

}  // namespace content
