/*
 * Builds the settings panel and the info card that opens over it. Both are kit panels: a card
 * inside a dimmed screen, and it is the screen that gets shown, hidden and returned. The buttons
 * call the SettingUI component on the settings screen, which reaches the info card and the quit
 * request through hooks set here at the end.
 */
#include "content/menu/settings_panel.h"

#include "content/menu/menu_pictures.h"
#include "content/scenes/quit_request.h"
#include "platform/core/handle.h"
#include "platform/ui/panel_toggle.h"
#include "platform/ui/widgets.h"
#include "shell/setting_ui.h"

#include <string>

namespace content {

using namespace platform;
using namespace platform::ui;

namespace {

// The card's dimmed screen: the object shown and hidden.
GameObject& screenOf(GameObject& card) { return card.transform().parent()->gameObject(); }

// A switch: a button with the switch's picture at its left and its name beside it.
Image& addSwitch(const UiKit& kit, const MenuLayout& m, GameObject& card, const char* name, const Place& place,
                 std::function<void()> action, ClickSound click) {
    // The button's own caption is empty because a centred one would ignore the icon; the name is a
    // separate text to its right.
    Button& button = kit.button(card, name, place, "", kit.theme().buttons.neutral, std::move(action), click);
    // A row 80 high with an inset of 10 gives an icon of 60 that starts 20 from the left, so the
    // name begins at 80, right at the icon's edge.
    const float side = place.size.y - 2.0f * m.switchIconInset;
    kit.text(button.gameObject(), "Name", Place::stretch(side + 2.0f * m.switchIconInset, 0.0f, side * 0.5f, 0.0f),
             name, kit.theme().text.label);
    // Starts with an empty shape; the returned Image goes to SettingUI, which also receives the
    // sprites.
    Image& icon = kit.picture(button.gameObject(), "Icon",
                              Place::at(anchor::kLeft, {m.switchIconInset * 2.0f, 0.0f}, {side, side}), VectorShape{});
    return icon;
}

// The card with the game's name, its version and who made it; its button closes it.
GameObject& addInfoCard(const UiKit& kit, const MenuLayout& m, GameObject& canvas) {
    const Theme& theme = kit.theme();
    GameObject& card = kit.panel(canvas, "InfoUI", m.infoPanel, "Bowfall", theme.text.winTitle);
    GameObject& screen = screenOf(card);
    const PanelLook& p = theme.panel;
    const float top = p.titleTop + p.titleHeight;
    kit.text(card, "Version", Place::at(anchor::kTop, {0.0f, -top}, {m.infoPanel.x - 80.0f, 44.0f}),
             "Version " + m.version, theme.text.label);
    // Fills the space between the version line and the button, starting 16 below the one and
    // ending 26 above the other.
    Label& credits = kit.text(card, "Credits", Place::stretch(40.0f, theme.sizes.button + 60.0f, 40.0f, top + 60.0f),
                              m.credits, theme.text.hint);
    credits.setWrap(true);
    Ref<GameObject> screenRef(&screen);
    kit.button(card, "Close", Place::at(anchor::kBottom, {0.0f, 34.0f}, {240.0f, theme.sizes.button}), "OK",
               theme.buttons.go, [screenRef] {
                   if (GameObject* s = screenRef.get()) PanelToggle::hide(*s);
               });
    return screen;
}

}  // namespace

GameObject& buildSettingsPanel(const UiKit& kit, const MenuLayout& m, GameObject& canvas,
                               std::function<void()> onClose) {
    const Theme& theme = kit.theme();
    GameObject& card = kit.panel(canvas, "SettingUI", m.settingsPanel, "Settings", theme.text.title);
    GameObject& screen = screenOf(card);
    auto& settings = screen.addComponent<shell::SettingUI>();
    // The vector is handed over by position alone, so the order in switchSprites() must stay as it
    // is.
    settings.arrSprite = switchSprites();

    const PanelLook& p = theme.panel;
    const float top = p.titleTop + p.titleHeight + 14.0f;
    const Vec2 row = m.settingsSwitch;
    // With rows 80 high and a gap of 10, the second row starts 90 below the first.
    const float rowStep = row.y + m.settingsRowGap;
    // Switching music off silences every sound, so its switch clicks once it has switched.
    settings.imgBGMusic = &addSwitch(
        kit, m, card, "Music", Place::at(anchor::kTop, {0.0f, -top}, row),
        [&settings] { settings.OnOffBackGroundMusic(); }, ClickSound::AfterAction);
    settings.imgSound = &addSwitch(
        kit, m, card, "Sound", Place::at(anchor::kTop, {0.0f, -(top + rowStep)}, row),
        [&settings] { settings.OnOffSounds(); }, ClickSound::BeforeAction);

    // Two buttons share one row's width. For a width of 400 and a gap of 20 each is 190 wide, with
    // centres 105 either side of the middle, so their outer edges line up with the switches.
    const Vec2 half{(row.x - m.settingsRowGap) * 0.5f, theme.sizes.button};
    const float lowY = top + 2.0f * rowStep + 10.0f;
    kit.button(card, "Info", Place::at(anchor::kTop, {-(half.x + m.settingsRowGap) * 0.5f, -lowY}, half), "Info",
               theme.buttons.neutral, [&settings] { settings.ShowInforGame(); });
    kit.button(card, "Quit", Place::at(anchor::kTop, {(half.x + m.settingsRowGap) * 0.5f, -lowY}, half), "Quit",
               theme.buttons.danger, [&settings] { settings.QuitGame(); });

    const float close = m.closeButton;
    // The positive offset pushes the button a quarter of its size out past the card's corner.
    kit.button(card, "Close", Place::at(anchor::kTopRight, {close * 0.25f, close * 0.25f}, {close, close}), "X",
               kit.roundLook(close), std::move(onClose));

    // Built after the settings panel on the same parent, so it lies over it.
    Ref<GameObject> info(&addInfoCard(kit, m, canvas));
    settings.showInfo = [info] {
        if (GameObject* card = info.get()) PanelToggle::show(*card);
    };
    settings.quitApplication = [] { QuitRequest::ask(0); };
    return screen;
}

}  // namespace content
