#include "content/menu/menu_scene.h"

#include "content/app/app_managers.h"
#include "content/campaign/level_layout.h"
#include "content/campaign/level_scene.h"
#include "content/campaign/level_scenery.h"
#include "content/menu/settings_panel.h"
#include "content/ui/theme.h"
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
HomeBadges menuPanels(const UiKit& kit, const MenuLayout& m, GameObject& layer, shell::GameUI& ui,
                      shell::LevelLoader&) {
    ui.SettingUI = &buildSettingsPanel(kit, m, layer, [&ui] { ui.ExitSettingUI(); });
    return {};
}

}  // namespace

void buildMenuScene(Engine& engine, const MenuPanelsBuilder& morePanels) {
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

    // From the bottom up: the home view, the panels that cover it, the loading panel over all.
    GameObject& home = ui::createWidget(root, "Home", ui::Place::fill());
    GameObject& panels = ui::createWidget(root, "Panels", ui::Place::fill());
    shell::LevelLoader& loader = kit.loadingPanel(root, root);
    HomeBadges badges = menuPanels(kit, m, panels, ui, loader);
    if (morePanels) {
        HomeBadges more = morePanels(kit, m, panels, ui, loader);
        if (more.quests) badges.quests = std::move(more.quests);
        if (more.freeRewards) badges.freeRewards = std::move(more.freeRewards);
    }
    buildHomeView(kit, m, home, ui, loader, badges);
}

}  // namespace content
