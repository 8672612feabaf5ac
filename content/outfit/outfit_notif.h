#pragma once
// The wardrobe's item pop-up: a card over the dimmed menu with the title, the item's picture
// on its back, its name and description, and the button that shows the price and its money
// (or "OK"); a round "X" closes it. The wardrobe fills it and gives its button the action.
//
// Stable names: "NotifUI/Card/btnBuy", "NotifUI/Card/Close".

#include "content/outfit/outfit_layout.h"
#include "content/ui/ui_kit.h"
#include "platform/core/game_object.h"

namespace shell {
class NotifUI;
}  // namespace shell

namespace content {

shell::NotifUI& buildOutfitNotif(const UiKit& kit, const OutfitLayout& layout, platform::GameObject& canvas);

}  // namespace content
