/*
 * Assembles the run's screens on one canvas. The InfinityUI controller is created first, because
 * the part builders receive it in a shared ScreenBuild and store their widgets in its slots. The
 * touch area is passed on last, once the entrance bars' controller exists.
 */
#include "content/infinity_ui/infinity_screens.h"

#include "content/infinity_ui/infinity_pictures.h"
#include "content/infinity_ui/screen_parts.h"
#include "infinity/ui/infinity_ui.h"
#include "infinity/ui/intro_controller.h"
#include "platform/physics/collider2d.h"
#include "platform/ui/widgets.h"
#include "shell/notif_faled.h"

namespace content {

using namespace platform;
using namespace platform::ui;

// Lifts a card by half the banner's height, which centres it above a strip of that height at the
// bottom: 100 units of banner give 50.
Vec2 panelOffset(const ScreenBuild& b) { return {0.0f, b.s.layout.bannerHeight * 0.5f}; }

InfinityScreenParts addInfinityScreens(Engine& engine, std::shared_ptr<const Theme> theme,
                                   const InfinityScreensSettings& settings, Collider2D* huntSpace) {
    Engine::ConstructionScope scope(engine);
    InfinityScreenParts out;
    Canvas& canvas = createCanvas(engine, "InfinityUI", 10);
    GameObject& root = canvas.gameObject();
    auto& ui = root.addComponent<infinity::InfinityUI>();
    ui.timeCloseGetSkillsUISet = settings.timing.timeCloseGetSkillsUI;
    ui.gemNeedToRerollSkill = settings.gemNeedToRerollSkill;
    ui.arrSpriteMusic = {musicPicture(true), musicPicture(false), soundPicture(true), soundPicture(false)};
    // The notice is made over the screen whenever it is needed, long after this build.
    Ref<GameObject> over = &root;
    // Captures the theme's shared pointer and a Ref to the canvas, not the local kit, which is
    // gone when this runs. If the canvas no longer exists the result is null, so callers must
    // check it.
    ui.notifFailed = [theme, over]() -> shell::NotifFaled* {
        GameObject* parent = over.get();
        if (!parent) return nullptr;
        const UiKit kit(*theme);
        return &kit.notice(*parent, "NOTICE", "", "OK");
    };

    const UiKit kit(*theme);
    const ScreenBuild b{theme, kit, settings, ui, root};
    addBattleOverlays(b);
    out.inforPlayerCard = &addInforPlayerPanel(b);
    addOfferPanel(b);
    addWheelPanel(b);
    addPausePanel(b);
    addRebornPanel(b);
    addLosePanel(b);
    addFinishPanel(b);
    // Without a touch area the controller's field is left as it is.
    if (huntSpace) {
        if (auto* intro = ui.IntrolUI ? ui.IntrolUI->getComponent<infinity::IntroController>() : nullptr) {
            intro->huntSpace = huntSpace;
        }
    }
    out.loader = &kit.loadingPanel(root, root);
    out.ui = &ui;
    out.canvas = &root;
    return out;
}

}  // namespace content
