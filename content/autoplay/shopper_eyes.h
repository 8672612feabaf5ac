#pragma once
// What the menu shopper sees of the main menu: the purse as the open screen's purse header
// shows it, the gear the bow screen and the wardrobe list (read, never changed), the shop's
// healer offer once the shop has filled it, and a fingerprint of everything a purchase can
// change, to tell whether a press did something.

#include "content/autoplay/shopping_choice.h"
#include "platform/core/engine.h"

#include <optional>
#include <string>
#include <utility>

namespace content {

class AccessoriesBox;

// Gold and gems as the header of the screen shown (the home view's when none is open) reads.
std::optional<std::pair<int, int>> shownPurse();

// The picture the shopping rules judge; none while the menu or its purse is not up.
std::optional<ShopperView> lookAtMenu(const platform::Engine& engine);

// The shop's box that offers the healing booster, once the shop has filled it.
AccessoriesBox* healerBox(const platform::Engine& engine);

// The purse and every piece of gear, as one string.
std::string gearSignature();

}  // namespace content
