// The parts of the run's screen that stand over the battle: the stat line with the archer's
// information button, the pause and switch buttons, the boss bars, the entrance bars and the
// low-health flash.

#include "content/infinity_ui/infinity_pictures.h"
#include "content/infinity_ui/screen_parts.h"
#include "infinity/ui/infinity_ui.h"
#include "infinity/ui/intro_controller.h"
#include "infinity/ui/lower_hp_controller.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/widgets.h"
#include "shell/stat.h"

#include <string>

namespace content {

using namespace platform;
using namespace platform::ui;

namespace {

// The four labels made here are stored in InfinityUI's own slots, which is how the controller
// reaches them later. The captions are starting text until new values are written.
void addStatLine(const ScreenBuild& b) {
    const InfinityScreensLayout& l = b.s.layout;
    const Theme& theme = *b.theme;
    // The whole line is the button that opens the archer's information.
    ButtonLook look = theme.buttons.neutral;
    look.face = theme.counter.back;
    look.cornerRadius = l.statLine.y * 0.5f;
    Button& line = b.kit.button(b.canvas, "StatLine", Place::at(anchor::kTopLeft, {l.margin, -l.margin}, l.statLine), "",
                                look, [&ui = b.ui] { ui.ActivateInforPlayerUI(); });
    const Grid cells = Grid::centered(4, 1, {(l.statLine.x - 40.0f) / 4.0f, l.statLine.y - 10.0f}, {8.0f, 0.0f});
    const TextStyle style = resized(theme.text.label, l.statLine.y * 0.46f);
    // These four arrays run in parallel: index i must mean the same stat in names, slots, captions
    // and prefixes, and the loop's 4 must match their length.
    const char* names[] = {"txtLevel", "txtAttackDamage", "txtCritChance", "txtCritDamage"};
    Ref<Label>* slots[] = {&b.ui.txtLevel, &b.ui.txtAttackDamage, &b.ui.txtCritChance, &b.ui.txtCritDamage};
    const char* captions[] = {"Lv 1", "0", "0%", "0%"};
    const char* prefixes[] = {"", "Dmg ", "Crit ", "Def "};
    for (int i = 0; i < 4; ++i) {
        GameObject& cell = createWidget(line.gameObject(), std::string("Stat") + std::to_string(i), cells.at(i));
        // The level carries its "Lv" inside the value text, so it has no separate caption and
        // stays centred. For the others the caption moves a quarter cell left and the value 0.18
        // of a cell right: -25 and +18 in a cell of 100.
        if (prefixes[i][0] != '\0') {
            b.kit.text(cell, "Caption", Place::stretch(0.0f, 0.0f, 0.0f, 0.0f).moved({-cells.cell.x * 0.25f, 0.0f}),
                       prefixes[i], resized(theme.text.hint, l.statLine.y * 0.34f));
        }
        *slots[i] = &b.kit.text(cell, names[i], Place::fill().moved({prefixes[i][0] ? cells.cell.x * 0.18f : 0.0f, 0.0f}),
                                captions[i], style);
    }
}

// Places the buttons leftwards from the top right corner, one button plus 12 units per step. With
// a margin of 20 and buttons of 64, their right edges lie 20, 96 and 172 units from the screen's
// edge.
void addCornerButtons(const ScreenBuild& b) {
    const InfinityScreensLayout& l = b.s.layout;
    const float s = l.switchButton;
    const ButtonLook look = b.kit.roundLook(s);
    // The click handlers capture this reference to the InfinityUI and not `b`, because `b` is a
    // local of the build and is gone by the time a button is pressed.
    infinity::InfinityUI& ui = b.ui;
    b.kit.button(b.canvas, "btnPause", Place::at(anchor::kTopRight, {-l.margin, -l.margin}, {s, s}), "II", look,
                 [&ui] { ui.ActivatePauseGame(); });
    // Switching music off silences every sound, so that switch clicks once it has switched.
    Button& music = b.kit.button(
        b.canvas, "btnMusic", Place::at(anchor::kTopRight, {-(l.margin + (s + 12.0f)), -l.margin}, {s, s}), "", look,
        [&ui] { ui.OnOffBackgroundMusic(); }, ClickSound::AfterAction);
    // The switch starts with its "on" picture. InfinityUI keeps the image here and both states'
    // pictures in arrSpriteMusic.
    ui.imgBGMusic = &b.kit.picture(music.gameObject(), "imgBGMusic", Place::fill(s * 0.2f), musicPicture(true));
    Button& sound = b.kit.button(
        b.canvas, "btnSound", Place::at(anchor::kTopRight, {-(l.margin + 2.0f * (s + 12.0f)), -l.margin}, {s, s}), "",
        look, [&ui] { ui.OnOffSound(); }, ClickSound::AfterAction);
    ui.imgSound = &b.kit.picture(sound.gameObject(), "imgSound", Place::fill(s * 0.2f), soundPicture(true));
}

// All four panels share one place at the top centre and start hidden, so two of them active
// together would overlap.
void addBossBars(const ScreenBuild& b) {
    const InfinityScreensLayout& l = b.s.layout;
    const Theme& theme = *b.theme;
    const char* panels[] = {"statSVikingUI", "statSecretUI", "statGodFather15UI", "statGodFather20UI"};
    const char* names[] = {"Viking", "Secret Mask", "GodFather", "GodFather"};
    Ref<GameObject>* slots[] = {&b.ui.statSVikingUI, &b.ui.statSecretUI, &b.ui.statGodFather15UI,
                                &b.ui.statGodFather20UI};
    // Starts the bars below the row of corner buttons: margin 20, button 64 and a gap of 16 put
    // the top at 100.
    const float top = l.margin + l.switchButton + 16.0f;
    for (int i = 0; i < 4; ++i) {
        // The 34 extra units of height hold the 30-unit name band above the bar and leave 4 units
        // between the two.
        GameObject& panel = createWidget(b.canvas, panels[i],
                                         Place::at(anchor::kTop, {0.0f, -top}, {l.bossBar.x, l.bossBar.y + 34.0f}));
        b.kit.text(panel, "Name", Place::topBand(30.0f), names[i], resized(theme.text.label, 26.0f));
        BarLook look = theme.healthBar;
        look.fill = Color::hex(0xC0392B);
        b.kit.valueBar(panel, "Stat", Place::at(anchor::kBottom, {0.0f, 0.0f}, l.bossBar), look,
                       b.s.timing.bossBarFillSpeed);
        panel.setActive(false);
        *slots[i] = &panel;
    }
}

void addIntroBars(const ScreenBuild& b) {
    // The setting is a share of 720 units, so a share of 0.15 makes each bar 108 units high.
    const float height = 720.0f * b.s.layout.introBarShare;
    GameObject& intro = createWidget(b.canvas, "IntrolUI", Place::fill());
    auto& controller = intro.addComponent<infinity::IntroController>();
    controller.speedFillAmount = b.s.timing.introFillSpeed;
    controller.timeWaitDestroyIntroSet = b.s.timing.timeWaitDestroyIntro;
    // Both bars are filled images anchored at their own screen edge, so a growing fill moves
    // inwards. They start at zero fill, and they ignore raycasts so that they don't catch touches
    // meant for what lies behind.
    auto bar = [&](const char* name, const Place& place, FillOrigin origin) {
        Image& image = createImage(intro, name, place, Color::black());
        image.setFilled(true);
        image.setFillMethod(FillMethod::Vertical);
        image.setFillOrigin(origin);
        image.setFillAmount(0.0f);
        image.setRaycastTarget(false);
        return &image;
    };
    controller.imgTop = bar("imgTop", Place::topBand(height), FillOrigin::Top);
    controller.imgBot = bar("imgBot", Place::bottomBand(height), FillOrigin::Bottom);
    // The controller sits on this hidden object. addInfinityScreens later finds it through
    // ui.IntrolUI to hand over the touch area, so this slot must be set by then.
    intro.setActive(false);
    b.ui.IntrolUI = &intro;
}

// The image covers the whole screen, so its raycast target must stay off or it would take the
// touches meant for the game while it shows.
void addLowHPFlash(const ScreenBuild& b) {
    Image& flash = createImage(b.canvas, "showLowHPUI", Place::fill(), b.s.layout.lowHPColour);
    flash.setRaycastTarget(false);
    auto& controller = flash.gameObject().addComponent<infinity::LowerHPController>();
    controller.timeShowLowHPSet = b.s.timing.timeShowLowHP;
    flash.gameObject().setActive(false);
    b.ui.showLowHPUI = &flash.gameObject();
}

}  // namespace

// The full-screen flash and entrance bars join the canvas first, which makes the stat line,
// buttons and boss bars later siblings.
void addBattleOverlays(const ScreenBuild& b) {
    addLowHPFlash(b);
    addIntroBars(b);
    addStatLine(b);
    addCornerButtons(b);
    addBossBars(b);
}

}  // namespace content
