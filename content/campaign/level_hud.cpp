/*
 * Builds the campaign level's screen under one canvas and wires it to a CampaignUIController added
 * to the canvas's root. buildLevelHud bundles the kit, theme and layout numbers into a Build and
 * hands it to one function per part; each makes its widgets and stores pointers to them in the
 * controller, a panel's component or the returned LevelHud. Control flows the other way through
 * the button callbacks, which hold references to the controller or to the panel's component. The
 * controller therefore has to exist before the parts that use it, and these components must
 * outlive the buttons that call them.
 */
#include "content/campaign/level_hud.h"

#include "campaign/campaign_manager.h"
#include "campaign/campaign_ui_controller.h"
#include "campaign/lose_campaign_level.h"
#include "campaign/pause_campaign_ui.h"
#include "campaign/use_skill_controller.h"
#include "campaign/win_campaign_level.h"
#include "content/ui/icons.h"
#include "content/ui/ui_kit.h"
#include "economy/items_manager.h"
#include "platform/ui/text_format.h"
#include "platform/ui/widgets.h"
#include "shell/level_loader.h"
#include "shell/stat.h"

#include <functional>

namespace content {

using namespace platform;
using namespace platform::ui;

namespace {

// What every part of the screen is built with.
struct Build {
    // References only, to things that live at least as long as the buildLevelHud call. A button
    // callback runs later than that, so it must not capture the Build.
    const UiKit& kit;
    const Theme& theme;
    const HudLayout& h;
};

void addHealthBar(GameObject& root, const Build& b, LevelHud& hud) {
    // Offsets count from the anchor with y upwards, so a top corner takes a negative y margin and
    // the bottom buttons a positive one.
    const Place place = Place::at(anchor::kTopLeft, {b.h.margin, -b.h.margin}, b.h.healthBar);
    hud.healthBar = &b.kit.valueBar(root, "HealthBar", place, b.theme.healthBar, b.h.fillSpeed);
}

void addGoldCounter(GameObject& root, const Build& b, campaign::CampaignUIController& ui) {
    // Sized from the buttons so that it scales with them: a buttonSize of 100 gives a counter 55
    // high and 198 wide.
    const float height = b.h.buttonSize * 0.55f;
    ui.txtGoldHeadShot =
        &b.kit.counter(root, "HeadShotGold", Place::at(anchor::kTop, {0.0f, -b.h.margin}, {height * 3.6f, height}),
                       coinPicture(), "0");
}

void addArrowButtons(GameObject& root, const Build& b, campaign::CampaignUIController& ui) {
    const HudLayout& h = b.h;
    const float s = h.buttonSize;
    for (int i = 0; i < 2; ++i) {
        // With a margin of 20, a button of 100 and a gap of 10, the two buttons start at x = 20
        // and x = 130. The banner's height is added so that they stand above it.
        const Vec2 at{h.margin + static_cast<float>(i) * (s + h.gap), h.bannerHeight + h.margin};
        const Place place = Place::at(anchor::kBottomLeft, at, {s, s});
        // The ring behind the button that says it is selected.
        Image& focus = b.kit.plate(root, i == 0 ? "FocusArrow1" : "FocusArrow2",
                                   Place::at(anchor::kBottomLeft, at - Vec2{8.0f, 8.0f}, {s + 16.0f, s + 16.0f}),
                                   b.theme.colours.focusRing, (s + 16.0f) * 0.5f);
        // The ring reaches 8 units past the button on each side, so a button of 100 has a ring of
        // 116. Both rings start hidden, so neither arrow looks selected at first.
        focus.gameObject().setActive(false);
        // The icon starts as an empty shape and is handed on through imgArrow1 or imgArrow2. The
        // two lambdas have different types, so each is wrapped in std::function to give the
        // conditional one common type.
        RoundButton button = b.kit.roundButton(root, i == 0 ? "Arrow1" : "Arrow2", place, s, VectorShape{},
                                               i == 0 ? std::function<void()>([&ui] { ui.UserArrow1(); })
                                                      : std::function<void()>([&ui] { ui.UserArrow2(); }));
        // The controller has separate fields for the two arrows rather than an array: index 0
        // fills those ending in 1, index 1 those ending in 2.
        if (i == 0) {
            ui.focusArrow1 = &focus.gameObject();
            ui.btnArrow1 = button.button;
            ui.imgArrow1 = button.icon;
            ui.txtArrow1 = button.count;
        } else {
            ui.focusArrow2 = &focus.gameObject();
            ui.btnArrow2 = button.button;
            ui.imgArrow2 = button.icon;
            ui.txtArrow2 = button.count;
        }
    }
}

void addBoosterButtons(GameObject& root, const Build& b, campaign::CampaignUIController& ui) {
    const HudLayout& h = b.h;
    const float s = h.buttonSize;
    struct Booster {
        const char* name;
        const char* icon;
        int slot;  // from the right edge
    };
    // Slots count leftwards from the right edge: with a margin of 20, a button of 100 and a gap of
    // 10, TripleShot sits at x = -20 and Healer at x = -130.
    const Booster boosters[] = {{"Healer", "booster-healer", 1}, {"TripleShot", "booster-tripleshot", 0}};
    for (const Booster& booster : boosters) {
        const Vec2 at{-h.margin - static_cast<float>(booster.slot) * (s + h.gap), h.bannerHeight + h.margin};
        // The slot also decides which booster this is, and with it the callback and the controller
        // fields filled below. Swapping the slots in the table without changing this test would
        // put each action under the other's picture.
        const bool healer = booster.slot == 1;
        RoundButton button = b.kit.roundButton(root, booster.name, Place::at(anchor::kBottomRight, at, {s, s}), s,
                                               iconPicture(booster.icon),
                                               healer ? std::function<void()>([&ui] { ui.UseHealth(); })
                                                      : std::function<void()>([&ui] { ui.UseMultipArrow(); }));
        // The cool-down shade is a child of the button, so it moves and hides together with it.
        Image& shade = b.kit.plate(button.button->gameObject(), "CoolDown", Place::fill(4.0f), b.theme.colours.shade);
        shade.setShape(VectorShape::circle(0.5f, Paint(Color::white())));
        shade.setFilled(true);
        // Filled by angle, so the amount is the shaded part of a full turn: 0.25 covers a quarter
        // of the disc. It starts at 0 and hidden, as no cool-down is running.
        shade.setFillMethod(FillMethod::Radial360);
        shade.setFillAmount(0.0f);
        shade.gameObject().setActive(false);
        // The cool-down sits on the button's own object and is given all it works with here: the
        // button, its icon, the shade and the waiting time. Both boosters share the one time from
        // the layout.
        auto& coolDown = button.button->gameObject().addComponent<campaign::UseSkillController>();
        coolDown.btnSkill = button.button;
        coolDown.imgSkill = button.icon;
        coolDown.imgBG = &shade;
        coolDown.timeWaitSet = h.boosterCoolDown;
        // The controller gets the button's whole object and its count label, not the Button
        // itself; that one goes to the cool-down.
        if (healer) {
            ui.healthGO = &button.button->gameObject();
            ui.txtHealth = button.count;
        } else {
            ui.multipArrowGO = &button.button->gameObject();
            ui.txtMultipArrow = button.count;
        }
    }
}

// The panels sit in the middle of what the banner leaves free.
Vec2 panelOffset(const HudLayout& h) { return {0.0f, h.bannerHeight * 0.5f}; }

void addPausePanel(GameObject& canvas, const Build& b, campaign::CampaignUIController& ui) {
    const UiKit& kit = b.kit;
    const Theme::Buttons& looks = b.theme.buttons;
    // A share of the common panel size: a panel of 800 by 600 gives a pause card of 600 by 540.
    const Vec2 size{b.h.panel.x * 0.75f, b.h.panel.y * 0.9f};
    GameObject& card = kit.panel(canvas, "PauseGameUI", size, "Paused", b.theme.text.title, panelOffset(b.h));
    // kit.panel returns the card, while the object to show and hide is the card's parent. Storing
    // the card instead would leave the rest of the panel out of the switch. The win and lose
    // panels do the same.
    ui.PauseGameUI = &card.transform().parent()->gameObject();
    // The buttons' lambdas keep this reference, so the component must stay in place for as long as
    // they can be pressed.
    auto& pause = ui.PauseGameUI->addComponent<campaign::PauseCampaignUI>();
    pause.campaignUI = &ui;
    // One column of four rows, used from index 0: music, sound, resume, quit. A fifth button needs
    // the row count raised. On a card 600 wide the buttons are 460 wide.
    const Grid grid =
        Grid::centered(1, 4, {size.x - 140.0f, b.theme.sizes.button}, {0.0f, 14.0f}, anchor::kCenter, {0.0f, -55.0f});
    // Switching music off silences every sound, so this switch clicks once it has switched.
    Button& music = kit.button(
        card, "Music", grid.at(0), "Music: On", looks.neutral, [&pause] { pause.OnOffBackgroundMusic(); },
        ClickSound::AfterAction);
    Button& sound =
        kit.button(card, "Sound", grid.at(1), "Sound: On", looks.neutral, [&pause] { pause.OnOffSounds(); });
    // The panel is hidden while it is built, so its captions are looked up among hidden objects.
    pause.txtMusic = music.gameObject().getComponentInChildren<Label>(true);
    pause.txtSound = sound.gameObject().getComponentInChildren<Label>(true);
    kit.button(card, "Resume", grid.at(2), "Resume", looks.go, [&pause] { pause.ReSumeGame(); });
    kit.button(card, "Quit", grid.at(3), "Main menu", looks.danger, [&pause] { pause.QuitGame(); });
}

// One row of the win panel's reward: the gold, the bow part (always one) and the arrows, in
// the row's three places; `suffix` tells the doubled row's cells apart by name.
struct RewardCells {
    ItemCell gold;
    ItemCell part;
    ItemCell arrows;
};

RewardCells addRewardCells(GameObject& card, const Build& b, const Grid& row, const std::string& suffix) {
    RewardCells cells;
    cells.gold = b.kit.itemCell(card, "Gold" + suffix, row.at(0), coinPicture(), b.theme.cell);
    cells.part = b.kit.itemCell(card, "WeaponPart" + suffix, row.at(1), VectorShape{}, b.theme.cell);
    // The part's count is fixed, so it is written once here; addWinPanel passes on only the gold
    // and arrow count labels.
    cells.part.count->setText(formatQuantity(1));
    cells.arrows = b.kit.itemCell(card, "Arrows" + suffix, row.at(2), VectorShape{}, b.theme.cell);
    return cells;
}

void addWinPanel(GameObject& canvas, const Build& b, campaign::CampaignUIController& ui,
                 campaign::CampaignManager& level) {
    const UiKit& kit = b.kit;
    const Theme& theme = b.theme;
    const Vec2 panel = b.h.panel;
    GameObject& card = kit.panel(canvas, "WinGameUI", panel, "Victory!", theme.text.winTitle, panelOffset(b.h));
    // As in the pause panel, the card's parent is what gets shown, and it carries the panel's
    // component.
    ui.WinGameUI = &card.transform().parent()->gameObject();
    auto& win = ui.WinGameUI->addComponent<campaign::WinCampaignLevel>();
    win.campaignUI = &ui;
    win.CampaignManagerGO = &level.gameObject();
    // Pictures are pushed in the order of arrWeaponParts, so a part's index is also its picture's
    // index. Without an ItemsManager the list stays empty, so the items must be set up before the
    // screen is built.
    if (const auto* items = economy::ItemsManager::Instance()) {
        for (const auto& part : items->arrWeaponParts) win.arrWeaponPartImage.push_back(iconPicture(part.icon));
    }

    // Rows from the top: the title, the reward, the doubled reward, then the buttons. The
    // pictures of the part and the arrows are filled in by the win panel.
    const float cell = 108.0f;
    // The offset is to the row's centre: 118 + 54 = 172 below the panel's top, so the row fills
    // 118 to 226. Three cells of 108 with two gaps of 24 make it 372 wide.
    const Grid row = Grid::centered(3, 1, {cell, cell}, {24.0f, 0.0f}, anchor::kTop, {0.0f, -(118.0f + cell * 0.5f)});
    const RewardCells reward = addRewardCells(card, b, row, "");
    win.goldReward = reward.gold.cell;
    win.txtGold = reward.gold.count;
    win.weaponPartReward = reward.part.cell;
    win.imgWeaponPart = reward.part.icon;
    win.arrowReward = reward.arrows.cell;
    win.imgArrow = reward.arrows.icon;
    win.txtArrow = reward.arrows.count;

    // The doubled reward: the same cells again, smaller; shown after the advertisement was
    // watched.
    const Vec2 small{100.0f, 72.0f};
    // Starts 14 under the first row: the centre is at 118 + 108 + 14 + 36 = 276, so the row fills
    // 240 to 312. It follows `cell`, but the panel's height does not grow with it.
    const Grid row2 = Grid::centered(3, 1, small, {16.0f, 0.0f}, anchor::kTop,
                                     {0.0f, -(118.0f + cell + 14.0f + small.y * 0.5f)});
    const RewardCells doubled = addRewardCells(card, b, row2, " x2");
    win.goldRewardx2 = doubled.gold.cell;
    win.txtGoldx2 = doubled.gold.count;
    win.weaponPartRewardx2 = doubled.part.cell;
    win.imgWeaponPartx2 = doubled.part.icon;
    win.arrowRewardx2 = doubled.arrows.cell;
    win.imgArrowx2 = doubled.arrows.icon;
    win.txtArrowx2 = doubled.arrows.count;
    for (GameObject* o : {doubled.gold.cell, doubled.part.cell, doubled.arrows.cell}) o->setActive(false);

    // Two columns that fit the panel: at a width of 800 each button is 335, and with the gap of 20
    // the pair takes 690, leaving 55 at either side. Indices run along the rows, so 2 and 3 are
    // the lower row.
    const Grid buttons = Grid::centered(2, 2, {(panel.x - 130.0f) * 0.5f, theme.sizes.compactButton}, {20.0f, 12.0f},
                                        anchor::kBottom, {0.0f, 98.0f});
    Button& watch = kit.button(card, "WatchAds", buttons.span(0, 0, 2, 1), "Watch an ad: double reward",
                               theme.buttons.ad, [&win] { win.WatchAdsForX2Reward(); });
    // Takes the same place as the advertisement button, the whole upper row, so only one of the
    // two may be visible at a time. This one starts hidden.
    Button& claim = kit.button(card, "ClaimX2", buttons.span(0, 0, 2, 1), "Claim the second reward",
                               theme.buttons.claim, [&win] { win.X2Reward(); });
    claim.gameObject().setActive(false);
    // The win panel gets both objects, to swap one for the other, and the claim button's Button as
    // well.
    win.btnWatchAds = &watch.gameObject();
    win.btnClaimGO = &claim.gameObject();
    win.btnClaim = &claim;
    kit.button(card, "Home", buttons.at(2), "Main menu", theme.buttons.neutral, [&win] { win.GoHome(); });
    kit.button(card, "Next", buttons.at(3), "Next level", theme.buttons.go, [&win] { win.NextLevel(); });
}

void addLosePanel(GameObject& canvas, const Build& b, campaign::CampaignUIController& ui,
                  campaign::CampaignManager& level) {
    const UiKit& kit = b.kit;
    const Theme& theme = b.theme;
    // Lower than the other panels, as it holds one line and one row of buttons: a panel of 800 by
    // 600 gives 640 by 372.
    const Vec2 size{b.h.panel.x * 0.8f, b.h.panel.y * 0.62f};
    GameObject& card = kit.panel(canvas, "LoseGameUI", size, "Defeated", theme.text.loseTitle, panelOffset(b.h));
    ui.LoseGameUI = &card.transform().parent()->gameObject();
    auto& lose = ui.LoseGameUI->addComponent<campaign::LoseCampaignLevel>();
    lose.campaignUI = &ui;
    lose.CampaignManagerGO = &level.gameObject();
    kit.text(card, "Hint", Place::centered({size.x - 80.0f, 50.0f}, {0.0f, 20.0f}), "The road is closed. Try again?",
             theme.text.hint);
    // On a card 640 wide each button is 265; with the gap of 22 the pair takes 552 and leaves 44
    // at either side.
    const Grid buttons = Grid::centered(2, 1, {(size.x - 110.0f) * 0.5f, theme.sizes.button}, {22.0f, 0.0f},
                                        anchor::kBottom, {0.0f, 70.0f});
    kit.button(card, "Home", buttons.at(0), "Main menu", theme.buttons.neutral, [&lose] { lose.GoHome(); });
    kit.button(card, "Replay", buttons.at(1), "Play again", theme.buttons.go, [&lose] { lose.RePlayLevel(); });
}

}  // namespace

LevelHud buildLevelHud(Engine& engine, const UiKit& kit, const HudLayout& h, campaign::CampaignManager& level) {
    // Holds `h` and the kit by reference and is used only during this call.
    const Build b{kit, kit.theme(), h};
    LevelHud hud;
    Canvas& canvas = createCanvas(engine, "LevelUI", 10);
    GameObject& root = canvas.gameObject();
    // Added before any part is built, because the add functions below write into it and their
    // callbacks refer to it.
    auto& ui = root.addComponent<campaign::CampaignUIController>();
    hud.controls = &ui;
    // As with the weapon parts, the pictures keep the order of arrArrows, and the list stays empty
    // without an ItemsManager.
    if (const auto* items = economy::ItemsManager::Instance()) {
        for (const auto& arrow : items->arrArrows) ui.arrImage.push_back(iconPicture(arrow.icon));
    }

    addHealthBar(root, b, hud);
    addGoldCounter(root, b, ui);
    const float pauseSize = h.buttonSize * 0.75f;
    kit.button(root, "Pause", Place::at(anchor::kTopRight, {-h.margin, -h.margin}, {pauseSize, pauseSize}), "II",
               kit.roundLook(pauseSize), [&ui] { ui.ActivatePauseGameUI(); });
    addArrowButtons(root, b, ui);
    addBoosterButtons(root, b, ui);
    addPausePanel(root, b, ui);
    addWinPanel(root, b, ui, level);
    addLosePanel(root, b, ui, level);
    // Made last, after the controls and the three panels it has to cover.
    hud.loader = &kit.loadingPanel(root, root);
    // The result holds plain pointers into the canvas and owns nothing; they are valid only while
    // the canvas exists.
    return hud;
}

}  // namespace content
