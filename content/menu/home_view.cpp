/*
 * Lays out the home view's texts and buttons and ties the buttons to the screens in GameUI. Which
 * optional buttons exist, and what play does, is settled once here from the panels ui holds at
 * that moment; a panel given later changes neither. The side buttons are first gathered as
 * entries, then placed by addSideColumn, which makes each through roundButton and addBadge. The
 * click actions keep a plain reference to ui, so it must outlive the view.
 */
#include "content/menu/home_view.h"

#include "content/bows/bow_pictures.h"
#include "content/campaign/campaign_scenes.h"
#include "content/goal_screens/goal_pictures.h"
#include "content/menu/menu_pictures.h"
#include "content/menu/purse_header.h"
#include "content/outfit/outfit_pictures.h"
#include "content/ui/icons.h"
#include "platform/core/handle.h"
#include "platform/ui/widgets.h"
#include "shell/game_ui.h"
#include "shell/level_loader.h"
#include "shell/notif_badge.h"

#include <string>
#include <vector>

namespace content {

using namespace platform;
using namespace platform::ui;

namespace {

// Bundles what the helpers share. It holds references only, so it is good for the length of
// buildHomeView; no callback may capture it.
struct Build {
    const UiKit& kit;
    const Theme& theme;
    const MenuLayout& m;
};

// The dot in a button's top-right corner that says something waits behind it.
void addBadge(const Build& b, Button& button, std::function<bool()> rule) {
    // An empty rule makes neither dot nor component; the shop, bow and outfit buttons count on
    // this.
    if (!rule) return;
    const float size = b.m.badgeSize;
    // A positive inset moves the dot in from the corner, a negative one pushes it out past the
    // button.
    Image& dot = b.kit.plate(button.gameObject(), "Notif",
                             Place::at(anchor::kTopRight, {-b.m.badgeInset, -b.m.badgeInset}, {size, size}),
                             b.theme.text.loseTitle.color, size * 0.5f);
    dot.setShape(VectorShape::circle(0.5f, Paint(Color::white())).withOutline(0.08f, b.theme.text.label.outlineColor));
    b.kit.text(dot.gameObject(), "Mark", Place::fill(), "!", resized(b.theme.text.label, size * 0.8f));
    dot.gameObject().setActive(false);
    // The component goes on the button and not on the dot, so hiding the dot leaves the
    // component's own object active.
    auto& badge = button.gameObject().addComponent<shell::NotifBadge>();
    badge.rule = std::move(rule);
    badge.imgNotif = &dot.gameObject();
    badge.pollSeconds = b.m.badgePollSeconds;
}

// A round button without the count badge the battle's buttons carry.
Button& roundButton(const Build& b, GameObject& parent, std::string name, const Place& place, const VectorShape& icon,
                    std::function<void()> action) {
    // Only the place's width sets the button's size, so callers pass square places.
    RoundButton round = b.kit.roundButton(parent, std::move(name), place, place.size.x, icon, std::move(action));
    // The count badge is found by its object name, so this must match the name the kit gives it.
    // The dot from addBadge is called Notif and is not affected.
    if (Transform* count = round.button->gameObject().transform().find("Badge")) count->gameObject().setActive(false);
    return *round.button;
}

// One button of a side column. The name becomes the button's object name and, with "Caption"
// added, that of its text; the caption is what the player reads. Both are borrowed pointers,
// filled from literals below.
struct SideEntry {
    const char* name;
    const char* caption;
    VectorShape icon;
    std::function<void()> action;
    std::function<bool()> badge;
};

// The buttons down one edge, each over its caption (as wide as the button and the margins on
// either side, so it never leaves the screen), centred on the column's middle: the goals, the
// rewards and the shop down the right edge, the archer's gear down the left.
void addSideColumn(const Build& b, GameObject& home, const std::vector<SideEntry>& entries, bool leftEdge) {
    const MenuLayout& m = b.m;
    const float s = m.roundButton;
    const float pitch = s + m.roundCaption + m.roundGap;
    const Vec2 edge = leftEdge ? anchor::kLeft : anchor::kRight;
    // Measured from the anchored edge, so the right column needs a negative offset to come inward.
    const float x = leftEdge ? m.margin + s * 0.5f : -(m.margin + s * 0.5f);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const SideEntry& e = entries[i];
        // The first entry is the highest. With a pitch of 150 and the column at 0, three entries
        // sit at 150, 0 and -150, and two at 75 and -75. The size is at least 1 inside the loop,
        // so the subtraction can't wrap.
        const float middle =
            m.roundColumnY + (static_cast<float>(entries.size() - 1) * 0.5f - static_cast<float>(i)) * pitch;
        // Button and caption are centred together on the middle. With a button of 100, a caption
        // of 30 and a middle of 0, the button's centre is at 15 and covers -35 to 65, and the
        // caption's is at -50 and covers -65 to -35, touching it from below.
        const float buttonY = middle + m.roundCaption * 0.5f;
        Button& button =
            roundButton(b, home, e.name, Place::at(edge, {x, buttonY}, {s, s}).withPivot(anchor::kCenter),
                        e.icon, e.action);
        addBadge(b, button, e.badge);
        b.kit.text(home, std::string(e.name) + "Caption",
                   Place::at(edge, {x, buttonY - (s + m.roundCaption) * 0.5f}, {s + m.margin * 2.0f, m.roundCaption})
                       .withPivot(anchor::kCenter),
                   e.caption, resized(b.theme.text.label, m.roundCaption * 0.8f));
    }
}

}  // namespace

GameObject& buildHomeView(const UiKit& kit, const MenuLayout& m, GameObject& canvas, shell::GameUI& ui,
                          shell::LevelLoader& loader, const HomeBadges& badges) {
    const Theme& theme = kit.theme();
    const Build b{kit, theme, m};
    GameObject& home = createWidget(canvas, "playerUI", Place::fill());

    kit.text(home, "Title", Place::at(anchor::kTop, {0.0f, -m.gameName.distance}, m.gameName.size), "Bowfall",
             theme.text.gameName);
    kit.text(home, "Tagline", Place::at(anchor::kTop, {0.0f, -m.tagline.distance}, m.tagline.size),
             "Hold the forest road, one arrow at a time", theme.text.tagline);

    // Wide enough for two counters and the gap between them: counters of 200 with a gap of 16 need
    // 416.
    buildPurseHeader(
        kit, home,
        Place::at(anchor::kTopRight, {-m.margin, -m.margin}, {m.purseCounter.x * 2.0f + m.purseGap, m.purseCounter.y}),
        m.purseGap);

    roundButton(b, home, "Settings",
                Place::at(anchor::kTopLeft, {m.margin, -m.margin}, {m.settingsButton, m.settingsButton}), gearPicture(),
                [&ui] { ui.OpenSettingUI(); });

    // Until the menu has its level map, play goes straight into the first level.
    Ref<shell::LevelLoader> loaderRef(&loader);
    std::function<void()> play = [&ui] { ui.OpenLoadCampaignUI(); };
    if (!ui.LoadCampaignUI) {
        // The loader is reached through a Ref checked at the press, so play does nothing if the
        // loader is gone by then.
        play = [loaderRef] {
            if (shell::LevelLoader* l = loaderRef.get()) l->LoadLevel(kLevel1SceneIndex);
        };
    }
    kit.button(home, "Play", Place::at(anchor::kBottom, {m.playX, m.play.distance}, m.play.size), "Play",
               theme.buttons.play, std::move(play));
    if (ui.LoadDungeonUI) {
        kit.button(home, "Dungeon", Place::at(anchor::kBottom, {m.dungeonX, m.dungeon.distance}, m.dungeon.size),
                   "Endless", theme.buttons.go, [&ui] { ui.OpenLoadDungeon(); });
    }

    // The order of the pushes is the order from top to bottom. A missing panel leaves no hole,
    // since the column is centred on however many entries there are.
    std::vector<SideEntry> side;
    if (ui.QuestUI) side.push_back({"Quests", "Quests", starPicture(), [&ui] { ui.OpenQuest(); }, badges.quests});
    if (ui.ShopUI) side.push_back({"Shop", "Shop", chestPicture(), [&ui] { ui.OpenShop(); }, {}});
    if (ui.FreeDailyUI)
        side.push_back({"FreeDaily", "Rewards", giftPicture(), [&ui] { ui.OpenFreeDailyUI(); }, badges.freeRewards});
    addSideColumn(b, home, side, false);
    std::vector<SideEntry> gear;
    if (ui.WeaponUI)
        gear.push_back({"Weapons", "Bows", bowScreenPicture("bow-basicbow"), [&ui] { ui.OpenWeapons(); }, {}});
    if (ui.OutfitUI)
        gear.push_back({"Outfit", "Outfits", wardrobePicture(), [&ui] { ui.OpenOutfit(); }, {}});
    // With neither panel present the list is empty and no left column is made.
    addSideColumn(b, home, gear, true);

    ui.playerUI = &home;
    return home;
}

}  // namespace content
