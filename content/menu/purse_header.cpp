/*
 * Builds a header object with a gold counter at its left and a gem counter at its right, and gives
 * both labels to the HeaderMenuQuest on it.
 */
#include "content/menu/purse_header.h"

#include "content/ui/icons.h"
#include "platform/ui/widgets.h"
#include "shell/header_menu_quest.h"

namespace content {

using namespace platform;
using namespace platform::ui;

shell::HeaderMenuQuest& buildPurseHeader(const UiKit& kit, GameObject& parent, const Place& place, float gap) {
    GameObject& header = createWidget(parent, "HeaderMenuQuest", place);
    auto& purse = header.addComponent<shell::HeaderMenuQuest>();
    // For a 438 by 60 place and a gap of 14, each counter is 212 by 60.
    const Vec2 counter{(place.size.x - gap) * 0.5f, place.size.y};
    purse.txtGold = &kit.counter(header, "Gold", Place::at(anchor::kLeft, {}, counter), coinPicture(), "0");
    purse.txtGem = &kit.counter(header, "Gem", Place::at(anchor::kRight, {}, counter), gemPicture(), "0");
    return purse;
}

}  // namespace content
