#pragma once
// The free-rewards screen of the main menu: the gold box and the gem box, each paying a fixed
// amount per rewarded advertisement up to its daily limit with a live cool-down between, and
// the daily bonus box that opens once enough advertisements were watched today, with its
// bonus panel (GetDailyRewardUI, its own screen over the canvas). The returned object is
// hidden until the menu opens it.
//
// Stable names for presses: "Card/Close"; "Card/GoldBox/..." and "Card/GemBox/..." with
// "btnWatchAds", "btnTime" and "btnGetReward"; "Card/BonusBox/btnTime" and
// "Card/BonusBox/btnGetReward"; the bonus panel "GetDailyRewardUI" with "Card/Claim" and
// "Card/Close".

#include "content/ui/ui_kit.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"

#include <functional>

namespace content {

platform::GameObject& buildFreeDailyPanel(platform::Engine& engine, const UiKit& kit, platform::GameObject& canvas,
                                          std::function<void()> onClose);

}  // namespace content
