#pragma once
// What the bow screen's two tabs are built from: the kit, the theme and the layout, kept
// alive for the boxes and notices made after the builder's kit is gone; the notice opener
// and the picture chooser both tabs hand to their panels.

#include "content/bows/bow_screen_layout.h"
#include "content/ui/ui_kit.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/ui/widgets.h"
#include "shell/bows/bow_notice.h"

#include <memory>
#include <string>
#include <vector>

namespace shell {
class ParentArrow;
class ParentWeapon;
class ShowArrow;
class ShowWeapon;
}  // namespace shell

namespace content {

struct BowScreenLook {
    Theme theme;
    BowScreenLayout layout;
};

struct BowBuild {
    const UiKit& kit;
    const Theme& theme;
    const BowScreenLayout& l;
    std::shared_ptr<const BowScreenLook> kept;
    shell::BowNotice notice;
};

// The icon of a catalogue entry as the screen draws it.
platform::VectorShape bowScreenIcon(const std::string& icon);

// A row of `count` stars of `size` centred at `place`'s middle, under a widget named "Stars".
std::vector<platform::Ref<platform::ui::Image>> addStarRow(const BowBuild& b, platform::GameObject& parent,
                                                           const platform::ui::Place& place, int count, float size);

// A label with its text shrunk to fit.
platform::ui::Label& fittedText(const BowBuild& b, platform::GameObject& parent, std::string name,
                                const platform::ui::Place& place, const platform::ui::TextStyle& style);

// The bow tab under `card`: its panel and list (both woken when the tab first shows).
struct BowTab {
    platform::GameObject* tab = nullptr;
    shell::ShowWeapon* show = nullptr;
    shell::ParentWeapon* list = nullptr;
};
BowTab buildBowTab(const BowBuild& b, platform::GameObject& card);

struct ArrowTab {
    platform::GameObject* tab = nullptr;
    shell::ShowArrow* show = nullptr;
    shell::ParentArrow* list = nullptr;
};
ArrowTab buildArrowTab(const BowBuild& b, platform::GameObject& card);

}  // namespace content
