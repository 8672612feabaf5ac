#pragma once
// The quest screen of the main menu: a card with two tabs (daily quests, achievements), one
// entry per goal with its title, reward, progress bar and text and its state (doing, claim,
// done), the badges on the tabs, a close button, and a slot at the card's top left
// ("Card/HeaderSlot") where the menu puts the purse header. QuestUI sits on the returned
// object, which is hidden until the menu opens it.
//
// Stable names for presses: "Card/Close", "Card/btnDailyQuest", "Card/btnAchievement", the
// entries "Card/DailyQuest/List/Viewport/Content/Quest<i>" and
// "Card/Achievement/List/Viewport/Content/Achievement<i>", each with "btnGetReward".

#include "content/ui/ui_kit.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"

#include <functional>

namespace content {

platform::GameObject& buildQuestPanel(platform::Engine& engine, const UiKit& kit, platform::GameObject& canvas,
                                      std::function<void()> onClose);

}  // namespace content
