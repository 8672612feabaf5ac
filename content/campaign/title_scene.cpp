/*
 * Builds the title screen in order: camera, backdrop, then the interface on its canvas. Neither
 * data file is essential: a fault in the layout or the theme is logged, and the screen is still
 * built with a play button.
 */
#include "content/campaign/title_scene.h"

#include "campaign/title_screen.h"
#include "content/campaign/level_layout.h"
#include "content/campaign/level_scene.h"
#include "content/campaign/level_scenery.h"
#include "content/ui/theme.h"
#include "content/ui/ui_kit.h"
#include "platform/core/camera.h"
#include "platform/core/log.h"
#include "platform/storage/asset_folder.h"
#include "platform/ui/widgets.h"
#include "shell/level_loader.h"

namespace content {

using namespace platform;

void buildTitleScene(Engine& engine) {
    GameObject& cameraObject = engine.createObject("Main Camera");
    cameraObject.setTag(std::string(kMainCameraTag));
    auto& camera = cameraObject.addComponent<Camera>();
    camera.setBackgroundColor(Color::hex(0x4F8FD0));

    // The backdrop is level 1's road, seen from where the archer sets out.
    auto layout = loadLevelLayout(assetPath(kLevel1LayoutFile));
    if (layout.layout) {
        const LevelLayout& l = *layout.layout;
        // The camera sits half of cameraAheadX in front of the archer's start, and at z = -10 to
        // look at the scene from the front.
        cameraObject.transform().setPosition({l.archerX + l.cameraAheadX * 0.5f, l.cameraY, -10.0f});
        camera.setOrthographicSize(l.cameraSize);
        addLevelScenery(engine, l, cameraObject, 0);
    } else {
        Log::error(layout.error);
        // Without a layout there is no scenery, only the background colour behind the interface.
        cameraObject.transform().setPosition({0.0f, 0.0f, -10.0f});
    }

    auto themeLoad = loadTheme(assetPath(kThemeFile));
    if (!themeLoad.value) Log::error(themeLoad.error);
    // A default Theme stands in for one that failed to load, so the kit below has values to work
    // with.
    const Theme theme = themeLoad.value ? std::move(*themeLoad.value) : Theme{};
    const UiKit kit(theme);
    ui::Canvas& canvas = ui::createCanvas(engine, "TitleUI");
    GameObject& root = canvas.gameObject();
    kit.text(root, "Title", ui::Place::centered({1000.0f, 180.0f}, {0.0f, 140.0f}), "Bowfall", theme.text.gameName);
    kit.text(root, "Tagline", ui::Place::centered({1000.0f, 50.0f}, {0.0f, 40.0f}),
             "Hold the forest road, one arrow at a time", theme.text.tagline);

    // Added before the button because the button's callback keeps a reference to it; the component
    // must live as long as the button can be pressed.
    auto& title = root.addComponent<campaign::TitleScreen>();
    kit.button(root, "Play", ui::Place::centered(theme.sizes.playButton, {0.0f, -120.0f}), "Play", theme.buttons.play,
               [&title] { title.Play(); });
    // Made last, so the loading panel covers the button once it is pressed.
    title.loader = &kit.loadingPanel(root, root);
}

}  // namespace content
