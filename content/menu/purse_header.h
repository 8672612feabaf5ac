#pragma once
// The purse header (HeaderMenuQuest): the gold and gem counters side by side, following the
// scene's purse as it changes. The main menu puts it in the top-right corner; other menu
// screens (the quest screen) put one at their top.
//
//   buildPurseHeader(kit, card, Place::at(anchor::kTopRight, {-20, -20}, {438, 60}), 14);

#include "content/ui/ui_kit.h"
#include "platform/core/game_object.h"
#include "platform/ui/place.h"

namespace shell {
class HeaderMenuQuest;
}  // namespace shell

namespace content {

// The header at `place` (both counters; each takes half of the width left by `gap`).
shell::HeaderMenuQuest& buildPurseHeader(const UiKit& kit, platform::GameObject& parent,
                                         const platform::ui::Place& place, float gap);

}  // namespace content
