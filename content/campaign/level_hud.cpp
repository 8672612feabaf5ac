#include "content/campaign/level_hud.h"

#include "campaign/campaign_manager.h"
#include "campaign/campaign_ui_controller.h"
#include "campaign/lose_campaign_level.h"
#include "campaign/pause_campaign_ui.h"
#include "campaign/use_skill_controller.h"
#include "campaign/win_campaign_level.h"
#include "content/campaign/icons.h"
#include "economy/items_manager.h"
#include "platform/ui/widgets.h"
#include "shell/level_loader.h"
#include "shell/stat.h"

#include <functional>

namespace content {

using namespace platform;
using namespace platform::ui;

namespace {

const Color kInk = Color::hex(0x2A1E14);
const Color kCream = Color::hex(0xFFF4D6);
const Color kCard = Color::hex(0x3B2A1E, 0.96f);
const Color kButtonFace = Color::hex(0x4A3424, 0.92f);

TextStyle text(float size, Color color = kCream, FontStyle style = FontStyle::Bold) {
    TextStyle t;
    t.size = size;
    t.color = color;
    t.style = style;
    t.outlineWidth = size * 0.08f;
    t.outlineColor = kInk;
    return t;
}

ButtonStyle buttonStyle(Color face, float textSize = 30.0f, float corner = 18.0f) {
    ButtonStyle s;
    s.face = face;
    s.cornerRadius = corner;
    s.text = text(textSize);
    return s;
}

// A button whose action makes its own click sound.
Button& actionButton(GameObject& parent, const char* name, const Place& place, const char* caption,
                     const ButtonStyle& style, std::function<void()> action) {
    Button& button = createButton(parent, name, place, caption, style);
    button.setUsesClickHook(false);
    button.onClick().add(std::move(action));
    return button;
}

Image& picture(GameObject& parent, const char* name, const Place& place, const VectorShape& shape) {
    Image& image = createImage(parent, name, place, Color::white());
    image.setShape(shape);
    image.setPreserveAspect(true);
    image.setRaycastTarget(false);
    return image;
}

// A panel over a dimmed screen: the card in the middle of what the banner leaves free, with
// its title. Hidden.
GameObject& modal(GameObject& canvas, const char* name, Vec2 size, const char* title, Color titleColor,
                  const HudLayout& h) {
    Panel& dim = createPanel(canvas, name, Place::fill(), Color::hex(0x000000, 0.55f), 0.0f, false);
    Panel& card = createPanel(dim.gameObject(), "Card", Place::centered(size, {0.0f, h.bannerHeight * 0.5f}), kCard,
                              28.0f, true);
    createImage(card.gameObject(), "Trim", Place::fill(8.0f), Color::hex(0xC9A36B, 0.18f), 22.0f).setRaycastTarget(false);
    createLabel(card.gameObject(), "Title", Place::at(anchor::kTop, {0.0f, -28.0f}, {size.x - 60.0f, 80.0f}), title,
                text(56.0f, titleColor));
    dim.gameObject().setActive(false);
    return card.gameObject();
}

// A round HUD button with a picture, a count in its corner and (for arrows) a focus ring.
struct RoundButton {
    Button* button = nullptr;
    Image* icon = nullptr;
    Label* count = nullptr;
};

RoundButton roundButton(GameObject& parent, const char* name, const Place& place, float size, const VectorShape& shape,
                        std::function<void()> action) {
    RoundButton b;
    b.button = &actionButton(parent, name, place, "", buttonStyle(kButtonFace, 24.0f, size * 0.5f), std::move(action));
    b.icon = &picture(b.button->gameObject(), "Icon", Place::fill(size * 0.18f), shape);
    Image& badge = createImage(b.button->gameObject(), "Badge",
                               Place::at(anchor::kBottomRight, {6.0f, -6.0f}, {size * 0.52f, size * 0.34f}),
                               Color::hex(0x1E140C, 0.9f), size * 0.16f);
    badge.setRaycastTarget(false);
    b.count = &createLabel(badge.gameObject(), "Count", Place::fill(2.0f), "", text(size * 0.24f));
    return b;
}

void addHealthBar(GameObject& root, const HudLayout& h, LevelHud& hud) {
    const Vec2 size = h.healthBar;
    Image& back = createImage(root, "HealthBar", Place::at(anchor::kTopLeft, {h.margin, -h.margin}, size),
                              Color::hex(0x1E140C, 0.85f), size.y * 0.5f);
    back.setRaycastTarget(false);
    Image& fill = createImage(back.gameObject(), "Fill", Place::fill(4.0f), Color::hex(0xD9463B));
    fill.setFilled(true);
    fill.setFillMethod(FillMethod::Horizontal);
    fill.setRaycastTarget(false);
    auto& stat = fill.gameObject().addComponent<shell::Stat>();
    stat.img = &fill;
    stat.speedFillAmount = h.fillSpeed;
    stat.txtStat = &createLabel(back.gameObject(), "Text", Place::fill(2.0f), "", text(size.y * 0.62f));
    hud.healthBar = &stat;
}

void addGoldCounter(GameObject& root, const HudLayout& h, campaign::CampaignUIController& ui) {
    const float height = h.buttonSize * 0.55f;
    Image& back = createImage(root, "HeadShotGold", Place::at(anchor::kTop, {0.0f, -h.margin}, {height * 3.6f, height}),
                              Color::hex(0x1E140C, 0.8f), height * 0.5f);
    back.setRaycastTarget(false);
    picture(back.gameObject(), "Coin", Place::at(anchor::kLeft, {height * 0.15f, 0.0f}, {height * 0.8f, height * 0.8f}),
            coinPicture());
    TextStyle t = text(height * 0.62f, Color::hex(0xFFE27A));
    t.align = TextAlign::Right;
    ui.txtGoldHeadShot = &createLabel(back.gameObject(), "Count", Place::stretch(height, 0.0f, height * 0.35f, 0.0f), "0", t);
}

void addArrowButtons(GameObject& root, const HudLayout& h, campaign::CampaignUIController& ui) {
    const float s = h.buttonSize;
    for (int i = 0; i < 2; ++i) {
        const Vec2 at{h.margin + static_cast<float>(i) * (s + h.gap), h.bannerHeight + h.margin};
        const Place place = Place::at(anchor::kBottomLeft, at, {s, s});
        // The ring behind the button that says it is selected.
        Image& focus = createImage(root, i == 0 ? "FocusArrow1" : "FocusArrow2",
                                   Place::at(anchor::kBottomLeft, at - Vec2{8.0f, 8.0f}, {s + 16.0f, s + 16.0f}),
                                   Color::hex(0xFFD04A), (s + 16.0f) * 0.5f);
        focus.setRaycastTarget(false);
        focus.gameObject().setActive(false);
        RoundButton b = roundButton(root, i == 0 ? "Arrow1" : "Arrow2", place, s, VectorShape{},
                                    i == 0 ? std::function<void()>([&ui] { ui.UserArrow1(); })
                                           : std::function<void()>([&ui] { ui.UserArrow2(); }));
        if (i == 0) {
            ui.focusArrow1 = &focus.gameObject();
            ui.btnArrow1 = b.button;
            ui.imgArrow1 = b.icon;
            ui.txtArrow1 = b.count;
        } else {
            ui.focusArrow2 = &focus.gameObject();
            ui.btnArrow2 = b.button;
            ui.imgArrow2 = b.icon;
            ui.txtArrow2 = b.count;
        }
    }
}

void addBoosterButtons(GameObject& root, const HudLayout& h, campaign::CampaignUIController& ui) {
    const float s = h.buttonSize;
    struct Booster {
        const char* name;
        const char* icon;
        int slot;  // from the right edge
    };
    const Booster boosters[] = {{"Healer", "booster-healer", 1}, {"TripleShot", "booster-tripleshot", 0}};
    for (const Booster& booster : boosters) {
        const Vec2 at{-h.margin - static_cast<float>(booster.slot) * (s + h.gap), h.bannerHeight + h.margin};
        const bool healer = booster.slot == 1;
        RoundButton b = roundButton(root, booster.name, Place::at(anchor::kBottomRight, at, {s, s}), s,
                                    iconPicture(booster.icon),
                                    healer ? std::function<void()>([&ui] { ui.UseHealth(); })
                                           : std::function<void()>([&ui] { ui.UseMultipArrow(); }));
        Image& shade = createImage(b.button->gameObject(), "CoolDown", Place::fill(4.0f), Color::hex(0x000000, 0.55f));
        shade.setShape(VectorShape::circle(0.5f, Paint(Color::white())));
        shade.setFilled(true);
        shade.setFillMethod(FillMethod::Radial360);
        shade.setFillAmount(0.0f);
        shade.setRaycastTarget(false);
        shade.gameObject().setActive(false);
        auto& coolDown = b.button->gameObject().addComponent<campaign::UseSkillController>();
        coolDown.btnSkill = b.button;
        coolDown.imgSkill = b.icon;
        coolDown.imgBG = &shade;
        coolDown.timeWaitSet = h.boosterCoolDown;
        if (healer) {
            ui.healthGO = &b.button->gameObject();
            ui.txtHealth = b.count;
        } else {
            ui.multipArrowGO = &b.button->gameObject();
            ui.txtMultipArrow = b.count;
        }
    }
}

void addPausePanel(GameObject& canvas, const HudLayout& h, campaign::CampaignUIController& ui) {
    const Vec2 size{h.panel.x * 0.75f, h.panel.y * 0.9f};
    GameObject& card = modal(canvas, "PauseGameUI", size, "Paused", kCream, h);
    ui.PauseGameUI = &card.transform().parent()->gameObject();
    auto& pause = ui.PauseGameUI->addComponent<campaign::PauseCampaignUI>();
    pause.campaignUI = &ui;
    const Grid grid = Grid::centered(1, 4, {size.x - 140.0f, 66.0f}, {0.0f, 14.0f}, anchor::kCenter, {0.0f, -55.0f});
    Button& music = actionButton(card, "Music", grid.at(0), "Music: On", buttonStyle(Color::hex(0x5B6B7A)),
                                 [&pause] { pause.OnOffBackgroundMusic(); });
    Button& sound = actionButton(card, "Sound", grid.at(1), "Sound: On", buttonStyle(Color::hex(0x5B6B7A)),
                                 [&pause] { pause.OnOffSounds(); });
    pause.txtMusic = music.gameObject().getComponentInChildren<Label>();
    pause.txtSound = sound.gameObject().getComponentInChildren<Label>();
    actionButton(card, "Resume", grid.at(2), "Resume", buttonStyle(Color::hex(0x4F8F3A)), [&pause] { pause.ReSumeGame(); });
    actionButton(card, "Quit", grid.at(3), "Main menu", buttonStyle(Color::hex(0xA8453A)), [&pause] { pause.QuitGame(); });
}

// One reward cell: a picture over its "x" count; the picture is filled in by the win panel.
GameObject& rewardCell(GameObject& parent, const char* name, const Place& place, Image*& icon, Label*& count,
                       const VectorShape& shape) {
    Image& cell = createImage(parent, name, place, Color::hex(0x1E140C, 0.7f), 18.0f);
    cell.setRaycastTarget(false);
    icon = &picture(cell.gameObject(), "Icon", Place::stretch(14.0f, 38.0f, 14.0f, 10.0f), shape);
    count = &createLabel(cell.gameObject(), "Count", Place::bottomBand(38.0f, 2.0f), "", text(30.0f));
    return cell.gameObject();
}

void addWinPanel(GameObject& canvas, const HudLayout& h, campaign::CampaignUIController& ui,
                 campaign::CampaignManager& level) {
    GameObject& card = modal(canvas, "WinGameUI", h.panel, "Victory!", Color::hex(0xFFE27A), h);
    ui.WinGameUI = &card.transform().parent()->gameObject();
    auto& win = ui.WinGameUI->addComponent<campaign::WinCampaignLevel>();
    win.campaignUI = &ui;
    win.CampaignManagerGO = &level.gameObject();
    if (const auto* items = economy::ItemsManager::Instance()) {
        for (const auto& part : items->arrWeaponParts) win.arrWeaponPartImage.push_back(iconPicture(part.icon));
    }

    // Rows from the top: the title, the reward, the doubled reward, then the buttons.
    const float cell = 108.0f;
    const Grid row = Grid::centered(3, 1, {cell, cell}, {24.0f, 0.0f}, anchor::kTop, {0.0f, -(118.0f + cell * 0.5f)});
    Image* icon = nullptr;
    Label* count = nullptr;
    win.goldReward = &rewardCell(card, "Gold", row.at(0), icon, count, coinPicture());
    win.txtGold = count;
    win.weaponPartReward = &rewardCell(card, "WeaponPart", row.at(1), icon, count, VectorShape{});
    win.imgWeaponPart = icon;
    count->setText("x1");
    win.arrowReward = &rewardCell(card, "Arrows", row.at(2), icon, count, VectorShape{});
    win.imgArrow = icon;
    win.txtArrow = count;

    // The doubled reward: the same cells again, smaller, under a "x2" tag; shown after the
    // advertisement was watched.
    const Vec2 small{100.0f, 72.0f};
    const Grid row2 = Grid::centered(3, 1, small, {16.0f, 0.0f}, anchor::kTop,
                                     {0.0f, -(118.0f + cell + 14.0f + small.y * 0.5f)});
    win.goldRewardx2 = &rewardCell(card, "Gold x2", row2.at(0), icon, count, coinPicture());
    win.txtGoldx2 = count;
    win.weaponPartRewardx2 = &rewardCell(card, "WeaponPart x2", row2.at(1), icon, count, VectorShape{});
    win.imgWeaponPartx2 = icon;
    count->setText("x1");
    win.arrowRewardx2 = &rewardCell(card, "Arrows x2", row2.at(2), icon, count, VectorShape{});
    win.imgArrowx2 = icon;
    win.txtArrowx2 = count;
    for (GameObject* o : {win.goldRewardx2.get(), win.weaponPartRewardx2.get(), win.arrowRewardx2.get()}) {
        for (Label* l : {o->getComponentInChildren<Label>()}) {
            if (l) l->setFontSize(22.0f);
        }
        o->setActive(false);
    }

    const Grid buttons = Grid::centered(2, 2, {(h.panel.x - 130.0f) * 0.5f, 62.0f}, {20.0f, 12.0f}, anchor::kBottom,
                                        {0.0f, 98.0f});
    Button& watch = actionButton(card, "WatchAds", buttons.span(0, 0, 2, 1), "Watch an ad: double reward",
                                 buttonStyle(Color::hex(0x8E5BB0), 28.0f), [&win] { win.WatchAdsForX2Reward(); });
    Button& claim = actionButton(card, "ClaimX2", buttons.span(0, 0, 2, 1), "Claim the second reward",
                                 buttonStyle(Color::hex(0xC9902A), 28.0f), [&win] { win.X2Reward(); });
    claim.gameObject().setActive(false);
    win.btnWatchAds = &watch.gameObject();
    win.btnClaimGO = &claim.gameObject();
    win.btnClaim = &claim;
    actionButton(card, "Home", buttons.at(2), "Main menu", buttonStyle(Color::hex(0x5B6B7A)), [&win] { win.GoHome(); });
    actionButton(card, "Next", buttons.at(3), "Next level", buttonStyle(Color::hex(0x4F8F3A)), [&win] { win.NextLevel(); });
}

void addLosePanel(GameObject& canvas, const HudLayout& h, campaign::CampaignUIController& ui,
                  campaign::CampaignManager& level) {
    const Vec2 size{h.panel.x * 0.8f, h.panel.y * 0.62f};
    GameObject& card = modal(canvas, "LoseGameUI", size, "Defeated", Color::hex(0xFF8A7A), h);
    ui.LoseGameUI = &card.transform().parent()->gameObject();
    auto& lose = ui.LoseGameUI->addComponent<campaign::LoseCampaignLevel>();
    lose.campaignUI = &ui;
    lose.CampaignManagerGO = &level.gameObject();
    createLabel(card, "Hint", Place::centered({size.x - 80.0f, 50.0f}, {0.0f, 20.0f}), "The road is closed. Try again?",
                text(28.0f, kCream, FontStyle::Regular));
    const Grid buttons = Grid::centered(2, 1, {(size.x - 110.0f) * 0.5f, 66.0f}, {22.0f, 0.0f}, anchor::kBottom, {0.0f, 70.0f});
    actionButton(card, "Home", buttons.at(0), "Main menu", buttonStyle(Color::hex(0x5B6B7A)), [&lose] { lose.GoHome(); });
    actionButton(card, "Replay", buttons.at(1), "Play again", buttonStyle(Color::hex(0x4F8F3A)),
                 [&lose] { lose.RePlayLevel(); });
}

}  // namespace

shell::LevelLoader& addLoadingPanel(GameObject& canvas, GameObject& owner) {
    Panel& panel = createPanel(canvas, "LoadingUI", Place::fill(), Color::hex(0x14100C, 0.92f));
    createLabel(panel.gameObject(), "Title", Place::centered({600.0f, 80.0f}, {0.0f, 70.0f}), "Loading", text(52.0f));
    SliderStyle bar;
    bar.track = Color::hex(0x3B2A1E);
    bar.fill = Color::hex(0xE0B830);
    bar.cornerRadius = 12.0f;
    Slider& slider = createSlider(panel.gameObject(), "Progress", Place::centered({640.0f, 28.0f}, {0.0f, -10.0f}), bar);
    slider.setInteractable(false);
    Label& percent = createLabel(panel.gameObject(), "Percent", Place::centered({200.0f, 50.0f}, {0.0f, -60.0f}), "00%",
                                 text(34.0f));
    panel.gameObject().setActive(false);
    auto& loader = owner.addComponent<shell::LevelLoader>();
    loader.loadingUI = &panel.gameObject();
    loader.slider = &slider;
    loader.txtFilter = &percent;
    return loader;
}

LevelHud buildLevelHud(Engine& engine, const HudLayout& h, campaign::CampaignManager& level) {
    LevelHud hud;
    Canvas& canvas = createCanvas(engine, "LevelUI", 10);
    GameObject& root = canvas.gameObject();
    auto& ui = root.addComponent<campaign::CampaignUIController>();
    hud.controls = &ui;
    if (const auto* items = economy::ItemsManager::Instance()) {
        for (const auto& arrow : items->arrArrows) ui.arrImage.push_back(iconPicture(arrow.icon));
    }

    addHealthBar(root, h, hud);
    addGoldCounter(root, h, ui);
    const float pauseSize = h.buttonSize * 0.75f;
    Button& pause = actionButton(root, "Pause", Place::at(anchor::kTopRight, {-h.margin, -h.margin}, {pauseSize, pauseSize}),
                                 "II", buttonStyle(kButtonFace, pauseSize * 0.42f, pauseSize * 0.5f),
                                 [&ui] { ui.ActivatePauseGameUI(); });
    (void)pause;
    addArrowButtons(root, h, ui);
    addBoosterButtons(root, h, ui);
    addPausePanel(root, h, ui);
    addWinPanel(root, h, ui, level);
    addLosePanel(root, h, ui, level);
    hud.loader = &addLoadingPanel(root, root);
    return hud;
}

}  // namespace content
