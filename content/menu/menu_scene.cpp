#include "content/menu/menu_scene.h"

#include "content/app/app_managers.h"
#include "content/campaign/level_layout.h"
#include "content/campaign/level_scene.h"
#include "content/campaign/level_scenery.h"
#include "content/menu/home_view.h"
#include "content/menu/menu_layout.h"
#include "content/menu/settings_panel.h"
#include "content/ui/theme.h"
#include "content/ui/ui_kit.h"
#include "platform/core/camera.h"
#include "platform/core/log.h"
#include "platform/storage/asset_folder.h"
#include "platform/ui/widgets.h"
#include "shell/game_ui.h"
#include "shell/level_loader.h"

namespace content {

using namespace platform;

namespace {

// The world behind the menu: level 1's road, where the archer preview stands.
void addBackdrop(Engine& engine, const MenuLayout& m) {
    GameObject& cameraObject = engine.createObject("Main Camera");
    cameraObject.setTag(std::string(kMainCameraTag));
    auto& camera = cameraObject.addComponent<Camera>();
    camera.setBackgroundColor(Color::hex(0x4F8FD0));
    cameraObject.transform().setPosition({m.camera.x, m.camera.y, -10.0f});
    camera.setOrthographicSize(m.cameraSize);
    auto road = loadLevelLayout(assetPath(kLevel1LayoutFile));
    if (road.layout) {
        addLevelScenery(engine, *road.layout, cameraObject, 0);
    } else {
        Log::error(road.error);
    }
}

// The screens that cover the home view, given to GameUI before the home view is built.
HomeBadges buildMenuPanels(const UiKit& kit, const MenuLayout& m, GameObject& canvas, shell::GameUI& ui) {
    ui.SettingUI = &buildSettingsPanel(kit, m, canvas, [&ui] { ui.ExitSettingUI(); });
    return {};
}

}  // namespace

void buildMenuScene(Engine& engine) {
    auto layoutLoad = loadMenuLayout(assetPath(kMenuLayoutFile));
    if (!layoutLoad.layout) Log::error(layoutLoad.error);
    const MenuLayout m = layoutLoad.layout ? std::move(*layoutLoad.layout) : MenuLayout{};
    addBackdrop(engine, m);
    addSceneCurrency(engine);

    auto themeLoad = loadTheme(assetPath(kThemeFile));
    if (!themeLoad.value) Log::error(themeLoad.error);
    const Theme theme = themeLoad.value ? std::move(*themeLoad.value) : Theme{};
    const UiKit kit(theme);
    ui::Canvas& canvas = ui::createCanvas(engine, "GameUI");
    GameObject& root = canvas.gameObject();
    auto& ui = root.addComponent<shell::GameUI>();

    // The home view goes first, under every panel that covers it.
    GameObject& home = ui::createWidget(root, "Home", ui::Place::fill());
    const HomeBadges badges = buildMenuPanels(kit, m, root, ui);
    // Made last, so the loading panel covers everything once a load starts.
    shell::LevelLoader& loader = kit.loadingPanel(root, root);
    buildHomeView(kit, m, home, ui, loader, badges);
}

}  // namespace content
