#include "content/campaign/campaign_scenes.h"

#include "campaign/enemy_level.h"
#include "content/app/app_managers.h"
#include "content/autoplay/level_autoplayer.h"
#include "content/campaign/level_scene.h"
#include "content/campaign/scenery_settings.h"
#include "content/infinity/infinity_scene.h"
#include "content/menu/menu_scene.h"
#include "content/menu/menu_screen_opener.h"
#include "content/scenes/quit_request.h"
#include "platform/core/log.h"
#include "shell/game_manager.h"

#include <charconv>
#include <optional>
#include <string>

namespace content {

using platform::Engine;
using platform::GameObject;

void registerCampaignBuildScenes(Engine& engine) {
    platform::SceneManager& scenes = engine.scenes();
    if (!scenes.has(kMenuSceneIndex)) scenes.registerScene(kMenuSceneIndex, "menu", [](Engine& e) { buildMenuScene(e); });
    // The menu's infinity entry loads the run by its name.
    registerInfinityBuildScene(engine);
    const LevelCatalogue catalogue = LevelCatalogue::shipped();
    for (const std::string& problem : catalogue.problems()) platform::Log::error("campaign levels: " + problem);
    for (const CampaignLevelFile& file : catalogue.files()) {
        const int index = campaignSceneIndex(file.number);
        if (scenes.has(index)) continue;
        scenes.registerScene(index, "campaign:" + std::to_string(file.number),
                             [file](Engine& e) { buildCampaignLevel(e, file); });
    }
}

namespace {

// The app-wide managers and the scene list; false when the managers' data are bad (their
// error screen is up instead).
bool prepare(Engine& engine, const SceneLaunch& launch) {
    if (!shell::GameManager::Instance()) {
        const AppManagersResult managers = createAppManagers(engine);
        if (!managers.ok) {
            buildLevelErrorScene(engine, managers.error);
            return false;
        }
    }
    // A self-playing run is played from outside the scenes, through the touch input, to the
    // result panel and back to the menu.
    if (launch.autoplay) LevelAutoplayer::start(engine, {.seed = launch.seed, .levels = launch.levels});
    registerCampaignBuildScenes(engine);
    return true;
}

void startMenu(Engine& engine, const SceneLaunch& launch) {
    if (prepare(engine, launch)) engine.scenes().load(kMenuSceneIndex);
}

// The menu with one of its screens open ("menu:settings"), as its button would open it.
void startMenuScreen(Engine& engine, const SceneLaunch& launch) {
    if (!prepare(engine, launch) || !engine.scenes().load(kMenuSceneIndex)) return;
    GameObject& opener = engine.createObject("MenuScreenOpener");
    opener.addComponent<MenuScreenOpener>(launch.argument);
    engine.keepAcrossScenes(opener);
}

// The level number of "campaign:N": N alone, from 1 to the campaign's last level.
std::optional<int> levelNumberOf(const std::string& argument) {
    int number = 0;
    const char* end = argument.data() + argument.size();
    const auto [stop, error] = std::from_chars(argument.data(), end, number);
    if (error != std::errc() || stop != end || number < 1 || number > campaign::kCampaignLevels) return std::nullopt;
    return number;
}

// A level that cannot be started says why; a self-playing run of it ends as failed rather
// than waiting for a level that never comes.
void refuseLevel(Engine& engine, const SceneLaunch& launch, const std::string& reason) {
    buildLevelErrorScene(engine, reason);
    if (launch.autoplay) QuitRequest::ask(1);
}

void startLevel(Engine& engine, const SceneLaunch& launch) {
    if (!prepare(engine, launch)) return;
    const std::optional<int> number = levelNumberOf(launch.argument);
    if (!number) {
        refuseLevel(engine, launch,
                    "\"" + launch.name + "\": the campaign's levels are campaign:1 to campaign:" +
                        std::to_string(campaign::kCampaignLevels));
        return;
    }
    if (!engine.scenes().load(campaignSceneIndex(*number))) {
        refuseLevel(engine, launch, LevelCatalogue::shipped().load(*number).error);
    }
}

// Level 1 moved into a setting ("scenery:desert"), its props strewn from the launch's seed.
void startSceneryShowcase(Engine& engine, const SceneLaunch& launch) {
    if (!prepare(engine, launch)) return;
    if (!buildCampaignLevelInSetting(engine, 1, launch.argument, static_cast<std::uint32_t>(launch.seed))) {
        if (launch.autoplay) QuitRequest::ask(1);
    }
}

}  // namespace

void registerCampaignScenes(SceneDirectory& directory) {
    directory.add("menu", "The main menu: the home view with the purse, play, settings", startMenu);
    // The menu's name before it had one of its own; scripts that start "title" get the menu.
    directory.add("title", "The main menu (its former name)", startMenu);
    directory.add("menu:*", "The main menu with a screen open: menu:settings, menu:info (the info card), menu:map, "
                  "menu:details (the current level's), menu:quests, menu:rewards, menu:wardrobe, "
                  "menu:wardrobe-clothes, menu:wardrobe-confirm, menu:wardrobe-notice",
                  startMenuScreen, [](std::string_view screen) { return MenuScreenOpener::problem(screen); });
    directory.add("campaign:*",
                  "Campaign level N (campaign:1, campaign:2, ...): one per file assets/campaign/level_NN.json",
                  startLevel);
    directory.add("scenery:*",
                  "Level 1 in a setting (scenery:forest, scenery:hills, scenery:desert, scenery:castle), props strewn "
                  "from --seed",
                  startSceneryShowcase, [](std::string_view setting) { return ScenerySettings::shipped().problem(setting); });
}

}  // namespace content
