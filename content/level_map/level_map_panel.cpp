/*
 * Builds the campaign map screen as a tree of widgets under the canvas and ties it to the
 * LoadLevelController on its root. The level count is settled first, because the layout is checked
 * against it; if the layout can't be loaded, the screen holds the reason and a back button instead
 * of a map. Otherwise the painted land, region names, level buttons, title bar and details panel
 * are added in that order. The level buttons carry controllers of their own, which receive
 * pointers to the parts they show or hide.
 */
#include "content/level_map/level_map_panel.h"

#include "campaign/level_campaign_controller.h"
#include "campaign/load_level_controller.h"
#include "content/level_map/level_details_panel.h"
#include "content/level_map/level_map_layout.h"
#include "content/level_map/map_art.h"
#include "content/level_map/map_painting.h"
#include "content/level_map/map_pictures.h"
#include "content/ui/icons.h"
#include "content/ui/ui_kit.h"
#include "platform/core/log.h"
#include "platform/storage/asset_folder.h"
#include "platform/ui/widgets.h"
#include "shell/campaign_reward.h"
#include "shell/game_manager.h"

#include <string>

namespace content {

using namespace platform;
using namespace platform::ui;

namespace {

// Holds references to things that live just as long as the build, the layout among them, so a
// button's callback must not capture it.
struct Build {
    const UiKit& kit;
    const Theme& theme;
    const LevelMapLayout& l;
};

// Where a widget centred at `at` (the map's own units, from its bottom-left corner) goes: at
// the same share of the map's width and height, so that it keeps its place on the land when
// the screen's shape makes the map taller.
Place onMap(const LevelMapLayout& l, Vec2 at, Vec2 size) {
    // On a map of 4000 by 600, the spot (1000, 300) becomes the anchor (0.25, 0.5), and the centre
    // pivot puts the widget's middle there. The size stays in units and doesn't stretch.
    return Place::at({at.x / l.map.x, at.y / l.map.y}, {}, size).withPivot(anchor::kCenter);
}

void addRegionNames(GameObject& map, const Build& b) {
    const TextStyle style = resized(b.theme.text.label, 28.0f);
    for (std::size_t i = 0; i < b.l.regions.size(); ++i) {
        // The ribbon takes the band from 16 to 68 units below the map's top; the painting keeps
        // the feet of its landmarks out of the top 86.
        const float centre = (b.l.regionStart(i) + b.l.regionEnd(i)) * 0.5f;
        Image& ribbon =
            b.kit.plate(map, "Region" + std::to_string(i + 1), onMap(b.l, {centre, b.l.map.y - 42.0f}, {320.0f, 52.0f}),
                        b.theme.panel.card, b.theme.panel.cornerRadius * 0.6f);
        b.kit.text(ribbon.gameObject(), "Name", Place::fill(4.0f), b.l.regions[i].name, style);
    }
}

void addLevelButton(GameObject& map, const Build& b, campaign::LoadLevelController& controller, int level) {
    const float s = b.l.levelButton;
    ButtonLook locked;
    locked.face = Color::hex(0x6F6A63);
    // Half the side as corner radius makes the square button a circle, matching the round
    // medallion laid over it.
    locked.cornerRadius = s * 0.5f;
    // showLevel counts from 0, while the button's name and c.level count from 1: the button of
    // level 7 calls showLevel(6). The callback holds a reference to the controller, which sits on
    // the root this button hangs under.
    const int id = level - 1;
    Button& button = b.kit.button(map, "Level" + std::to_string(level), onMap(b.l, b.l.levelPosition(level), {s, s}),
                                  "", locked, [&controller, id] { controller.showLevel(id); });
    ColorBlock colours = button.colors();
    colours.disabled = Color{0.78f, 0.78f, 0.78f, 1.0f};
    button.setColors(colours);
    // The button starts out locked: it can't be pressed, the lock is visible, and the other state
    // pictures below are hidden.
    button.setInteractable(false);
    GameObject& face = button.gameObject();
    auto& c = face.addComponent<campaign::LevelCampaignController>();
    c.level = level;
    c.btnLevel = &button;

    // No pointer to the lock is handed over. The Unlock medallion fills the same face and is added
    // later, so showing it is what hides the lock.
    GameObject& lock = createWidget(face, "Lock", Place::fill());
    b.kit.picture(lock, "Shackle", Place::centered({s * 0.32f, s * 0.2f}, {0.0f, s * 0.12f}), lockShacklePicture());
    b.kit.picture(lock, "Body", Place::centered({s * 0.44f, s * 0.32f}, {0.0f, -s * 0.08f}), lockBodyPicture());

    Image& open =
        b.kit.picture(face, "Unlock", Place::fill(), medallionPicture(Color::hex(0xF2A646), Color::hex(0xB5581E)));
    // A child of the medallion, so the number appears and disappears together with it.
    b.kit.text(open.gameObject(), "Number", Place::fill(), std::to_string(level),
               resized(b.theme.text.label, s * 0.42f));
    open.gameObject().setActive(false);
    c.unlock = &open.gameObject();

    // 30 units larger than the button, which leaves 15 for the ring on every side.
    Image& ring = b.kit.picture(face, "Focus", Place::centered({s + 30.0f, s + 30.0f}),
                                focusRingPicture(b.theme.colours.focusRing));
    ring.gameObject().setActive(false);
    c.focus = &ring.gameObject();
    Image& pointer =
        b.kit.picture(face, "FocusArrow", Place::at(anchor::kTop, {0.0f, s * 0.78f}, {s * 0.44f, s * 0.4f}),
                      pointerPicture(b.theme.colours.focusRing));
    pointer.gameObject().setActive(false);
    c.focusArrow = &pointer.gameObject();

    Image& star = b.kit.picture(
        face, "Collected", Place::at(anchor::kTopRight, {s * 0.14f, s * 0.14f}, {s * 0.44f, s * 0.44f}), starPicture());
    star.gameObject().setActive(false);
    c.collected = &star.gameObject();

    Image& soon = b.kit.plate(face, "ComingSoon", Place::at(anchor::kBottom, {0.0f, -34.0f}, {150.0f, 30.0f}),
                              b.theme.panel.card, 12.0f);
    b.kit.text(soon.gameObject(), "Text", Place::fill(), "Coming soon", resized(b.theme.text.hint, 20.0f));
    soon.gameObject().setActive(false);
    c.comingSoon = &soon.gameObject();

    // Called for levels 1, 2, 3 and so on, so a button's index in arrLevel is its level less one,
    // the same number showLevel takes.
    controller.arrLevel.push_back(&face);
}

void addTitleBar(GameObject& root, const Build& b, std::function<void()> onClose) {
    Image& bar = b.kit.plate(root, "TopBar", Place::topBand(b.l.topBar), b.theme.panel.card);
    b.kit.plate(bar.gameObject(), "Edge", Place::bottomBand(4.0f), b.theme.panel.trim.withAlpha(0.6f));
    b.kit.text(bar.gameObject(), "Title", Place::centered({600.0f, b.l.topBar}), "Campaign",
               resized(b.theme.text.winTitle, 48.0f));
    b.kit.button(bar.gameObject(), "Close", Place::at(anchor::kLeft, {b.l.margin, 0.0f}, b.l.closeButton), "Back",
                 b.theme.buttons.neutral, std::move(onClose));
}

// The loaded level list decides the count; the constant steps in when there is no game manager or
// its list is still empty.
int campaignLevels() {
    const shell::GameManager* gm = shell::GameManager::Instance();
    return gm && !gm->arrEnchantedLevel.empty() ? static_cast<int>(gm->arrEnchantedLevel.size())
                                                : shell::kCampaignLevelCount;
}

}  // namespace

GameObject& buildLevelMapPanel(Engine& engine, const UiKit& kit, GameObject& canvas, shell::LevelLoader& loader,
                               std::function<void()> onClose) {
    Engine::ConstructionScope scope(engine);
    const Theme& theme = kit.theme();
    Panel& panel = createPanel(canvas, "LoadCampaignUI", Place::fill(), theme.colours.plainScreen);
    GameObject& root = panel.gameObject();
    root.setActive(false);
    auto& controller = root.addComponent<campaign::LoadLevelController>();
    // The capture refers to the panel's object and not to the local name, so it holds after this
    // function returns, for as long as the object lives.
    if (!onClose) onClose = [&root] { root.setActive(false); };

    const int levels = campaignLevels();
    const LevelMapLayoutLoad load = loadLevelMapLayout(assetPath(kLevelMapLayoutFile), levels);
    if (!load.layout) {
        Log::error(load.error);
        kit.text(root, "Reason", Place::fill(60.0f), load.error, theme.text.plainText).setWrap(true);
        kit.button(root, "Close", Place::at(anchor::kBottom, {0.0f, 40.0f}, theme.sizes.plainButton), "Back",
                   theme.buttons.plain, std::move(onClose));
        return root;
    }
    // Refers into load, which therefore has to stay alive until the last builder call below.
    const LevelMapLayout& l = *load.layout;
    const Build b{kit, theme, l};

    // Scrolls sideways only and leaves the title bar's height free. front() needs at least one
    // region, which the parser's check of the covered levels gives for a level count above zero.
    ScrollView& scroll = createScrollView(root, "Map", Place::stretch(0.0f, 0.0f, 0.0f, l.topBar), true, false,
                                          l.regions.front().bottom);
    scroll.setMovementType(MovementType::Clamped);
    RectTransform& content = *scroll.content();
    // As tall as the screen leaves it; the land stretches with it.
    content.setSizeDelta({l.map.x, 0.0f});
    GameObject& map = content.gameObject();
    createWidget(map, "Land", Place::fill()).addComponent<MapPainting>();
    paintLevelMap(*map.transform().find("Land")->gameObject().getComponent<MapPainting>(), l);
    addRegionNames(map, b);
    for (int level = 1; level <= levels; ++level) addLevelButton(map, b, controller, level);
    controller.scrollMap = &scroll;

    addTitleBar(root, b, std::move(onClose));
    // Added last, so that the details lie over both the map and the title bar.
    controller.pnlDetailLevel = &buildLevelDetailsPanel(kit, l, root, controller, loader);
    return root;
}

}  // namespace content
