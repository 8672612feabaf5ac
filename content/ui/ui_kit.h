#pragma once
// The UI kit every screen is built from: texts, pictures and buttons in the theme's looks, the
// round battle button, the panel card over a dimmed screen, the value bar, count ("x3") and
// count-down ("04:07") labels, item cells, the counter pill, the one-button notice and the
// loading panel. Its buttons play the click sound "BtnClick" themselves, once per press, so the
// actions they run never do. The theme (assets/ui/theme.json) says how things look; where they
// sit is the screen's own business.
//
//   const UiKit kit(theme);
//   GameObject& card = kit.panel(canvas, "PauseGameUI", {570, 450}, "Paused", theme.text.title);
//   kit.button(card, "Resume", place, "Resume", theme.buttons.go, [&] { pause.ReSumeGame(); });

#include "content/ui/theme.h"
#include "platform/core/game_object.h"
#include "platform/render/vector_shape.h"
#include "platform/ui/widgets.h"

#include <cstdint>
#include <functional>
#include <string>

namespace shell {
class LevelLoader;
class NotifFaled;
class Stat;
}  // namespace shell

namespace content {

// When a button sounds its click: before its action (every button but one), or after it, for a
// switch whose action may silence all sound first (music off stops every playing sound).
enum class ClickSound { BeforeAction, AfterAction };

struct RoundButton {
    platform::ui::Button* button = nullptr;
    platform::ui::Image* icon = nullptr;
    platform::ui::Label* count = nullptr;  // in the badge
};

struct ItemCell {
    platform::GameObject* cell = nullptr;
    platform::ui::Image* icon = nullptr;
    platform::ui::Label* count = nullptr;
};

class UiKit {
public:
    explicit UiKit(const Theme& theme) : theme_(theme) {}
    const Theme& theme() const { return theme_; }

    platform::ui::Label& text(platform::GameObject& parent, std::string name, const platform::ui::Place& place,
                              std::string text, const platform::ui::TextStyle& style) const;
    // "x" and the number.
    platform::ui::Label& countLabel(platform::GameObject& parent, std::string name, const platform::ui::Place& place,
                                    std::int64_t count, const platform::ui::TextStyle& style) const;
    // Minutes ":" seconds, each rounded down, at least two digits.
    platform::ui::Label& countdownLabel(platform::GameObject& parent, std::string name,
                                        const platform::ui::Place& place, double seconds,
                                        const platform::ui::TextStyle& style) const;

    // A picture that keeps its proportions and lets touches through.
    platform::ui::Image& picture(platform::GameObject& parent, std::string name, const platform::ui::Place& place,
                                 const platform::VectorShape& shape) const;
    // A plain coloured shape that lets touches through (a back, a ring, a shade).
    platform::ui::Image& plate(platform::GameObject& parent, std::string name, const platform::ui::Place& place,
                               platform::Color colour, float cornerRadius = 0.0f) const;

    // A button that plays the click sound and runs `action` on every press.
    platform::ui::Button& button(platform::GameObject& parent, std::string name, const platform::ui::Place& place,
                                 std::string caption, const ButtonLook& look, std::function<void()> action,
                                 ClickSound click = ClickSound::BeforeAction) const;
    // The round battle button's look at a size (its caption scaled to it).
    ButtonLook roundLook(float size) const;
    // A round battle button of `size` with a picture and an empty count badge.
    RoundButton roundButton(platform::GameObject& parent, std::string name, const platform::ui::Place& place,
                            float size, const platform::VectorShape& icon, std::function<void()> action) const;

    // A hidden panel: the dimmed screen (named `name`, filling `canvas`) with the card in its
    // middle, moved by `offset`, and the title at the card's top. Returns the card; its parent
    // is the object to show.
    platform::GameObject& panel(platform::GameObject& canvas, std::string name, platform::Vec2 size, std::string title,
                                const platform::ui::TextStyle& titleStyle, platform::Vec2 offset = {}) const;

    // A value bar in `look` (the theme's healthBar, say): the back at `place` (a place at an
    // anchor, whose size is the bar's), the fill following the value at `fillSpeed` of the way
    // per second, the value's text over it.
    shell::Stat& valueBar(platform::GameObject& parent, std::string name, const platform::ui::Place& place,
                          const BarLook& look, float fillSpeed) const;

    // A picture over its count, in a cell of `look`.
    ItemCell itemCell(platform::GameObject& parent, std::string name, const platform::ui::Place& place,
                      const platform::VectorShape& icon, const CellLook& look) const;

    // A pill at `place` with `icon` at its left; returns the amount's label (right-aligned).
    platform::ui::Label& counter(platform::GameObject& parent, std::string name, const platform::ui::Place& place,
                                 const platform::VectorShape& icon, std::string amount) const;

    // The one-button notice over `parent` (a screen's canvas): the newest notice becomes
    // NotifFaled's Instance; its button closes it.
    shell::NotifFaled& notice(platform::GameObject& parent, const std::string& title, const std::string& text,
                              const std::string& caption) const;

    // The hidden loading panel over `canvas` and a scene loader on `owner` that shows it.
    shell::LevelLoader& loadingPanel(platform::GameObject& canvas, platform::GameObject& owner) const;

private:
    const Theme& theme_;
};

}  // namespace content
