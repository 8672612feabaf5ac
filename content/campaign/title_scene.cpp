#include "content/campaign/title_scene.h"

#include "campaign/title_screen.h"
#include "content/campaign/level_hud.h"
#include "content/campaign/level_layout.h"
#include "content/campaign/level_scene.h"
#include "content/campaign/level_scenery.h"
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
        cameraObject.transform().setPosition({l.archerX + l.cameraAheadX * 0.5f, l.cameraY, -10.0f});
        camera.setOrthographicSize(l.cameraSize);
        addLevelScenery(engine, l, cameraObject, 0);
    } else {
        Log::error(layout.error);
        cameraObject.transform().setPosition({0.0f, 0.0f, -10.0f});
    }

    ui::Canvas& canvas = ui::createCanvas(engine, "TitleUI");
    GameObject& root = canvas.gameObject();
    ui::TextStyle name;
    name.size = 150.0f;
    name.style = FontStyle::Bold;
    name.color = Color::hex(0xFFF4D6);
    name.outlineWidth = 9.0f;
    name.outlineColor = Color::hex(0x3B2A1A);
    ui::createLabel(root, "Title", ui::Place::centered({1000.0f, 180.0f}, {0.0f, 140.0f}), "Bowfall", name);
    ui::TextStyle tagline;
    tagline.size = 34.0f;
    tagline.color = Color::hex(0xFFF4D6);
    tagline.outlineWidth = 2.5f;
    tagline.outlineColor = Color::hex(0x3B2A1A);
    ui::createLabel(root, "Tagline", ui::Place::centered({1000.0f, 50.0f}, {0.0f, 40.0f}),
                    "Hold the forest road, one arrow at a time", tagline);

    auto& title = root.addComponent<campaign::TitleScreen>();
    ui::ButtonStyle play;
    play.face = Color::hex(0xD9822B);
    play.cornerRadius = 36.0f;
    play.text.size = 44.0f;
    play.text.outlineWidth = 3.0f;
    play.text.outlineColor = Color::hex(0x5A2E0C);
    ui::Button& button = ui::createButton(root, "Play", ui::Place::centered({380.0f, 100.0f}, {0.0f, -120.0f}), "Play", play);
    button.setUsesClickHook(false);
    button.onClick().add([&title] { title.Play(); });
    // Made last, so the loading panel covers the button once it is pressed.
    title.loader = &addLoadingPanel(root, root);
}

}  // namespace content
