/*
 * Builds the card with its text and two buttons, and connects it to a LoadDungeonEntry. The entry
 * sits on the card's parent, the object returned to the caller, and is handed both the start
 * button and the sign that shares its place. Pressing start goes through the entry's PlayDungeon,
 * while the back button runs the caller's onClose.
 */
#include "content/menu/dungeon_panel.h"

#include "platform/ui/label.h"
#include "platform/ui/widgets.h"
#include "shell/load_dungeon_entry.h"

namespace content {

using namespace platform;
using namespace platform::ui;

GameObject& buildLoadDungeonPanel(const UiKit& kit, const MenuLayout& m, GameObject& canvas,
                                  std::function<void()> onClose) {
    const Theme& theme = kit.theme();
    GameObject& card = kit.panel(canvas, "LoadDungeonUI", m.dungeonPanel, "Endless Road", theme.text.title);
    GameObject& screen = card.transform().parent()->gameObject();
    auto& entry = screen.addComponent<shell::LoadDungeonEntry>();
    const float top = theme.panel.titleTop + theme.panel.titleHeight;
    // The bottom inset ends 30 above the button row, whose top edge is at 40 plus the button
    // height.
    Label& about = kit.text(card, "About", Place::stretch(50.0f, 70.0f + theme.sizes.button, 50.0f, top + 10.0f),
                            "Twenty waves on foot, a boss every fifth. Take a new ability after each wave, spin the "
                            "wheel after every third, and rise again for gems if you fall.",
                            theme.text.hint);
    about.setWrap(true);
    // Two cells and the gap of 22 leave 44 free on either side: a panel 710 wide gets cells of 300
    // and a row of 622.
    const Grid buttons = Grid::centered(2, 1, {(m.dungeonPanel.x - 110.0f) * 0.5f, theme.sizes.button}, {22.0f, 0.0f},
                                        anchor::kBottom, {0.0f, 40.0f + theme.sizes.button * 0.5f});
    kit.button(card, "Close", buttons.at(0), "Back", theme.buttons.neutral, std::move(onClose));
    // The click holds a Ref and not a plain reference, so it does nothing once the entry can no
    // longer be reached.
    Ref<shell::LoadDungeonEntry> self = &entry;
    Button& play = kit.button(card, "btnPlay", buttons.at(1), "Start", theme.buttons.play, [self] {
        if (shell::LoadDungeonEntry* e = self.get()) e->PlayDungeon();
    });
    entry.btnPlay = &play.gameObject();
    Image& soon = kit.plate(card, "ComingSoon", buttons.at(1), theme.panel.card, 12.0f);
    kit.text(soon.gameObject(), "Text", Place::fill(), "Coming soon", resized(theme.text.hint, 26.0f));
    entry.comingSoon = &soon.gameObject();
    return screen;
}

}  // namespace content
