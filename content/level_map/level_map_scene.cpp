/*
 * Starts the campaign map by itself, for looking at a chosen state of progress. The launch
 * argument is parsed into a number of won levels and the panel to open. The start function then
 * makes sure the managers exist, sets the level list to match, builds camera, canvases, loading
 * panel and map, and calls the controller's SetUp before opening a panel. The argument check uses
 * the same parser, so it accepts exactly what the start function does.
 */
#include "content/level_map/level_map_scene.h"

#include "campaign/detail_level.h"
#include "campaign/load_level_controller.h"
#include "content/app/app_managers.h"
#include "content/campaign/campaign_scenes.h"
#include "content/level_map/level_map_panel.h"
#include "content/ui/theme.h"
#include "content/ui/ui_kit.h"
#include "platform/core/camera.h"
#include "platform/core/log.h"
#include "platform/storage/asset_folder.h"
#include "platform/ui/widgets.h"
#include "shell/game_manager.h"
#include "shell/level_loader.h"

#include <charconv>
#include <optional>
#include <string>

namespace content {

using namespace platform;

namespace {

enum class Opened { Map, Details, Arrows };

struct Showing {
    std::optional<int> won;  // levels won from the first on; none: the player's own progress
    Opened opened = Opened::Map;
};

// "7:arrows" gives 7 won levels and the arrow list, "7" the plain map, and an empty text the
// player's own progress. A colon must be followed by a known word, so "7:" is refused.
std::optional<Showing> parseShowing(std::string_view argument) {
    Showing showing;
    if (argument.empty()) return showing;
    const std::size_t colon = argument.find(':');
    const std::string_view count = argument.substr(0, colon);
    int won = 0;
    const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), won);
    // The number has to fill the whole part before the colon: "7x" stops early, and ":details" has
    // no digits at all.
    if (error != std::errc() || end != count.data() + count.size() || won < 0 || won > shell::kCampaignLevelCount)
        return std::nullopt;
    showing.won = won;
    if (colon == std::string_view::npos) return showing;
    const std::string_view rest = argument.substr(colon + 1);
    if (rest == "details") {
        showing.opened = Opened::Details;
    } else if (rest == "arrows") {
        showing.opened = Opened::Arrows;
    } else {
        return std::nullopt;
    }
    return showing;
}

std::string argumentProblem(std::string_view argument) {
    // An empty answer means the argument is fine.
    if (parseShowing(argument)) return {};
    return "levelmap:N shows the map with levels 1 to N won (N from 0 to " +
           std::to_string(shell::kCampaignLevelCount) + "), levelmap:N:details and levelmap:N:arrows with a panel open";
}

void startLevelMap(Engine& engine, const SceneLaunch& launch) {
    const std::optional<Showing> showing = parseShowing(launch.argument);
    if (!showing) {
        Log::error(argumentProblem(launch.argument));
        return;
    }
    // Managers that already run are kept; the scene makes its own when there are none. The
    // dereference below relies on this step.
    if (!shell::GameManager::Instance()) {
        const AppManagersResult managers = createAppManagers(engine);
        if (!managers.ok) {
            Log::error(managers.error);
            return;
        }
    }
    registerCampaignBuildScenes(engine);
    shell::GameManager& gm = *shell::GameManager::Instance();
    // Writes every entry, so earlier wins are cleared too: with 3, entries 0 to 2 count as won and
    // the rest don't. Without a number the list is left alone.
    if (showing->won) {
        for (std::size_t i = 0; i < gm.arrEnchantedLevel.size(); ++i)
            gm.arrEnchantedLevel[i].WasGetReward = static_cast<int>(i) < *showing->won;
    }

    GameObject& cameraObject = engine.createObject("Main Camera");
    cameraObject.setTag(std::string(kMainCameraTag));
    cameraObject.addComponent<Camera>().setBackgroundColor(Color::hex(0x14100C));
    addSceneCurrency(engine);

    auto themeLoad = loadTheme(assetPath(kThemeFile));
    if (!themeLoad.value) Log::error(themeLoad.error);
    // A theme that fails to load is logged, and the map is still built with the default one.
    const Theme theme = themeLoad.value ? std::move(*themeLoad.value) : Theme{};
    const UiKit kit(theme);
    ui::Canvas& canvas = ui::createCanvas(engine, "MenuUI");
    GameObject& root = canvas.gameObject();
    // The loading panel on a canvas of its own above the map's.
    ui::Canvas& loading = ui::createCanvas(engine, "LoadingUI", 20);
    shell::LevelLoader& loader = kit.loadingPanel(loading.gameObject(), loading.gameObject());
    // An empty lambda still counts as a given callback, so the builder doesn't put in its own
    // hiding one and the back button leaves the map on screen.
    GameObject& map = buildLevelMapPanel(engine, kit, root, loader, [] {});
    map.setActive(true);
    auto* controller = map.getComponent<campaign::LoadLevelController>();
    if (!controller) return;
    controller->SetUp();
    if (showing->opened != Opened::Map) {
        // lateLevel is read after SetUp has run, and less one because showLevel counts from 0.
        controller->showLevel(controller->lateLevel - 1);
        if (showing->opened == Opened::Arrows) {
            GameObject* panel = controller->pnlDetailLevel.get();
            // The panel pointer is unset when the layout failed to load, as the builder then
            // returns before making the details.
            if (auto* detail = panel ? panel->getComponentInChildren<campaign::DetailLevel>(true) : nullptr)
                detail->OpenChooseArrowUI(1);
        }
    }
}

}  // namespace

void registerLevelMapScenes(SceneDirectory& directory) {
    // The bare name brings no argument to check; the pattern below passes its argument through
    // argumentProblem.
    directory.add("levelmap", "The campaign map on its own, with the player's progress", startLevelMap);
    directory.add("levelmap:*",
                  "The campaign map as if levels 1 to N were won (levelmap:N), with the current level's details "
                  "(levelmap:N:details) or the arrow list (levelmap:N:arrows) open",
                  startLevelMap, argumentProblem);
}

}  // namespace content
