// The pause screen with the run's name and wave, the abilities taken so far, and the ways on;
// and the archer information panel, whose contents the archer's own screen part fills.

#include "content/infinity_ui/infinity_pictures.h"
#include "content/infinity_ui/screen_parts.h"
#include "infinity/ui/infinity_ui.h"
#include "infinity/ui/parent_skills_pause_game.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/widgets.h"

namespace content {

using namespace platform;
using namespace platform::ui;

void addPausePanel(const ScreenBuild& b) {
    const Theme& theme = *b.theme;
    const InfinityScreensLayout& l = b.s.layout;
    GameObject& card = b.kit.panel(b.canvas, "PauseGameUI", l.pauseCard, "Paused", theme.text.title, panelOffset(b));
    b.ui.PauseGameUI = &card.transform().parent()->gameObject();
    // The rows below are stacked by fixed offsets from here: name 0 to 40, wave 40 to 74, caption
    // 82 to 112, icons from 118. A taller row means moving those after it.
    const float top = theme.panel.titleTop + theme.panel.titleHeight;
    b.ui.txtNameDungeon = &b.kit.text(card, "txtNameDungeon", Place::at(anchor::kTop, {0.0f, -top}, {l.pauseCard.x - 80.0f, 40.0f}),
                                      "", resized(theme.text.label, 30.0f));
    b.ui.txtWave = &b.kit.text(card, "txtWave", Place::at(anchor::kTop, {0.0f, -(top + 40.0f)}, {l.pauseCard.x - 80.0f, 34.0f}),
                               "", resized(theme.text.hint, 24.0f));
    b.kit.text(card, "OwnedCaption", Place::at(anchor::kTop, {0.0f, -(top + 82.0f)}, {l.pauseCard.x - 80.0f, 30.0f}),
               "Abilities taken", resized(theme.text.hint, 22.0f));

    // One row of icons per nine abilities.
    const float icon = l.ownedIcon;
    GameObject& list = createWidget(card, "parentSkillsPauseGame",
                                    Place::at(anchor::kTop, {0.0f, -(top + 118.0f)}, {l.pauseCard.x - 80.0f, 2.0f * icon + 10.0f})
                                        .withPivot(anchor::kTop));
    auto& grid = list.addComponent<LayoutGroup>(LayoutAxis::Grid);
    grid.setCellSize({icon, icon});
    grid.setSpacing({10.0f, 10.0f});
    // A row of n icons has only n - 1 gaps, so one gap is added to the width before dividing. A
    // card 780 wide with icons of 68 gives 710 / 78 = 9.1, cut to 9 columns. Within the ranges the
    // settings parser accepts, the result never drops below 1.
    grid.setColumns(static_cast<int>((l.pauseCard.x - 80.0f + 10.0f) / (icon + 10.0f)));
    auto& owned = list.addComponent<infinity::parentSkillsPauseGame>();
    owned.pictures = infinityIconPicture;
    // Captures just the icon size, by value, so the list can still make icons after this function
    // has returned.
    owned.imgSkill = [icon](GameObject& o) {
        o.setName("imgSkill");
        Place::centered({icon, icon}).applyTo(o.addComponent<RectTransform>());
        auto& image = o.addComponent<Image>();
        image.setPreserveAspect(true);
        // The icons are there to be looked at only, so they must not catch presses.
        image.setRaycastTarget(false);
    };
    b.ui.pauseSkillList = &owned;

    // The row's centre is raised by half a button, which leaves its lower edge 40 above the card's
    // bottom.
    const Grid buttons = Grid::centered(2, 1, {(l.pauseCard.x - 110.0f) * 0.5f, theme.sizes.button}, {22.0f, 0.0f},
                                        anchor::kBottom, {0.0f, 40.0f + theme.sizes.button * 0.5f});
    infinity::InfinityUI& ui = b.ui;
    b.kit.button(card, "btnHome", buttons.at(0), "Main menu", theme.buttons.danger, [&ui] {
        // The pause is ended first, by the same call that Resume makes, and only then is level 0
        // loaded.
        ui.DeactivatePauseGame();
        ui.LoadLevel(0);
    });
    b.kit.button(card, "btnResume", buttons.at(1), "Resume", theme.buttons.go, [&ui] { ui.DeactivatePauseGame(); });
}

GameObject& addInforPlayerPanel(const ScreenBuild& b) {
    const Theme& theme = *b.theme;
    const InfinityScreensLayout& l = b.s.layout;
    // Uses the pause card's size, so a change to pauseCard in the settings resizes this panel too.
    GameObject& card = b.kit.panel(b.canvas, "InforPlayerUI", l.pauseCard, "Archer", theme.text.title, panelOffset(b));
    b.ui.InforPlayerUI = &card.transform().parent()->gameObject();
    b.kit.button(card, "btnClose", Place::at(anchor::kBottom, {0.0f, 40.0f + theme.sizes.button * 0.5f},
                                             {260.0f, theme.sizes.button}),
                 "Back", theme.buttons.neutral, [&ui = b.ui] { ui.DeactivateInforPlayerUI(); });
    // The card is returned, not the screen above it, so that the caller can place the contents
    // beside the title and the Back button.
    return card;
}

}  // namespace content
