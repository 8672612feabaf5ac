/*
 * Assembles the bow screen: it loads the layout, makes the card, and puts WeaponsUI on the screen
 * object that holds it. Tab and shortcut buttons call WeaponsUI through references, and the two
 * tab builders supply the panels and lists it works with. The theme and layout are copied into a
 * shared look, which keeps later boxes and notices independent of the caller's kit.
 */
#include "content/bows/bow_panel.h"

#include "content/bows/bow_panel_parts.h"
#include "content/goal_screens/goal_panel_parts.h"
#include "platform/storage/asset_folder.h"
#include "platform/ui/button.h"
#include "platform/ui/widgets.h"
#include "shell/bows/parent_arrow.h"
#include "shell/bows/parent_weapon.h"
#include "shell/bows/show_arrow.h"
#include "shell/bows/show_weapon.h"
#include "shell/bows/weapons_ui.h"
#include "shell/notif_faled.h"

#include <memory>
#include <utility>

namespace content {

using namespace platform;
using namespace platform::ui;

namespace {

// The open tab's button is bright and cannot be pressed, the other dimmed.
Button& addTab(const BowBuild& b, GameObject& card, const char* name, int column, const char* caption,
               std::function<void()> action) {
    const BowScreenLayout& l = b.l;
    // Places two tabs evenly about the card's middle. With a tab width of 200 and a gap of 20,
    // column 0 is at -110 and column 1 at +110; a third tab would need another formula.
    const float x = (static_cast<float>(column) - 0.5f) * (l.tab.x + l.tabGap);
    Button& tab = b.kit.button(card, name, Place::at(anchor::kTop, {x, -l.tabsTop}, l.tab), caption,
                               b.theme.buttons.claim, std::move(action));
    ColorBlock tint;
    tint.normal = Color{0.55f, 0.55f, 0.55f, 1.0f};
    tint.pressed = Color{0.45f, 0.45f, 0.45f, 1.0f};
    tint.disabled = Color::white();
    tab.setColors(tint);
    return tab;
}

// Notices go over the whole menu, in the kept look; the button closes the notice and then
// does `onButton`, if any.
shell::BowNotice noticeOver(GameObject& canvas, std::shared_ptr<const BowScreenLook> kept) {
    // The opener may be called long after the screen is built, so it refers to the canvas weakly
    // and opens nothing once the canvas is gone.
    Ref<GameObject> over = &canvas;
    return [over, kept](const std::string& title, const std::string& text, const std::string& caption,
                        std::function<void()> onButton) {
        GameObject* parent = over.get();
        if (!parent) return;
        // This kit lives for one call only; the theme it draws with is held by `kept`.
        const UiKit kit(kept->theme);
        shell::NotifFaled& notice = kit.notice(*parent, title, text, caption);
        // The extra action is added beside the notice's own listener, not in its place. An empty
        // function is not added, so a caller may pass none.
        if (onButton && notice.btnNotif) notice.btnNotif->onClick().add(std::move(onButton));
    };
}

}  // namespace

GameObject& buildBowPanel(Engine& engine, const UiKit& kit, GameObject& canvas, std::function<void()> onClose) {
    Engine::ConstructionScope scope(engine);
    const BowScreenLayoutLoad layout = loadBowScreenLayout(assetPath(kBowScreenLayoutFile));
    // A layout that fails to load still yields a screen named "WeaponUI" showing the error and
    // taking onClose, so the caller gets an object either way. This path adds no WeaponsUI.
    if (!layout.layout) return buildBrokenScreen(kit, canvas, "WeaponUI", layout.error, std::move(onClose));
    // `l` and `b` below refer into this copy, and the lambdas made from it share its ownership, so
    // it outlasts the function for as long as one of them is held.
    auto kept = std::make_shared<const BowScreenLook>(BowScreenLook{kit.theme(), *layout.layout});
    const Theme& theme = kit.theme();
    const BowScreenLayout& l = kept->layout;
    const BowBuild b{kit, theme, l, kept, noticeOver(canvas, kept)};

    GameObject& card = kit.panel(canvas, "WeaponUI", l.card, "Bows", theme.text.title);
    // kit.panel returns the card; its parent is the whole screen, which is what gets WeaponsUI and
    // is returned.
    GameObject& screen = card.transform().parent()->gameObject();
    auto& ui = screen.addComponent<shell::WeaponsUI>();
    const PanelLook& p = theme.panel;
    // Centres the slot on the title's height. With titleTop 20, titleHeight 80 and a slot 60 high,
    // it starts 20 + 10 = 30 below the card's top, so both have their middle at 60.
    createWidget(card, "HeaderSlot",
                 Place::at(anchor::kTopLeft, {l.inset, -(p.titleTop + (p.titleHeight - l.headerSlot.y) * 0.5f)},
                           l.headerSlot));
    addCloseButton(kit, card, screen, l.closeButton, std::move(onClose));

    Ref<shell::WeaponsUI> uiRef = &ui;
    ui.btnBow = &addTab(b, card, "btnBow", 0, "Bows", [uiRef] {
        if (shell::WeaponsUI* w = uiRef.get()) w->ShowBowUI();
    });
    ui.btnArrow = &addTab(b, card, "btnArrow", 1, "Arrows", [uiRef] {
        if (shell::WeaponsUI* w = uiRef.get()) w->ShowArrowUI();
    });
    // The shortcuts to the shop, at the tabs' right end.
    const float shortcutX = -l.inset;
    // The shortcut is centred in the tabs' band: with tabsTop 100, tabs 80 high and shortcuts 60
    // high, it starts 110 down. The chest button uses the same height and stands one shortcut
    // width plus 12 further left.
    ui.btnGold = &kit.button(card, "btnGold",
                             Place::at(anchor::kTopRight, {shortcutX, -l.tabsTop - (l.tab.y - l.shortcut.y) * 0.5f},
                                       l.shortcut),
                             "Gold", theme.buttons.go, [uiRef] {
                                 if (shell::WeaponsUI* w = uiRef.get()) w->GoToGold();
                             })
                      .gameObject();
    ui.btnChest = &kit.button(card, "btnChest",
                              Place::at(anchor::kTopRight,
                                        {shortcutX - l.shortcut.x - 12.0f, -l.tabsTop - (l.tab.y - l.shortcut.y) * 0.5f},
                                        l.shortcut),
                              "Chests", theme.buttons.go, [uiRef] {
                                  if (shell::WeaponsUI* w = uiRef.get()) w->GoToChest();
                              })
                       .gameObject();

    const BowTab bows = buildBowTab(b, card);
    // The buttons above were made before these tabs, and their actions reach the panels through
    // `ui`, so every link has to be set before the screen is returned. The bow panel also gets a
    // link back to WeaponsUI; the arrow panel gets none.
    bows.show->WeaponUI = &ui;
    const ArrowTab arrows = buildArrowTab(b, card);
    ui.BowUI = bows.tab;
    ui.arrowUI = arrows.tab;
    ui.showArrow = arrows.show;
    ui.parentArrow = arrows.list;
    ui.showWeapon = bows.show;
    ui.parentWeapon = bows.list;
    return screen;
}

}  // namespace content
