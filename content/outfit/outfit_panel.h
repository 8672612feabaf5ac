#pragma once
// The wardrobe screen of the main menu: a card with two tabs (head items, clothes); each tab
// has its try-on figure at the left, under the tried item's name and over its bonus, and the
// list of boxes at the right, one per catalogue entry. A slot at the card's top left
// ("Card/HeaderSlot") takes the purse header, with the "+" to the accessory shop beside it.
// OutfitUI sits on the returned object, which is hidden until the menu opens it.
//
// Stable names for presses: "Card/Close", "Card/btnGold", "Card/btnHead", "Card/btnClothes",
// the figures "Card/HeadUI/Preview/playerPreviewHead" and
// "Card/ClothesUI/Preview/playerPreviewOutfit", the boxes
// "Card/HeadUI/ListArea/List/Viewport/Content/Head<i>" and
// "Card/ClothesUI/ListArea/List/Viewport/Content/Clothes<i>", each with "btnItem", "btnBuy" and
// "btnEquip"; the pop-up is "NotifUI" on the canvas the screen is built on.

#include "content/ui/ui_kit.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"

#include <functional>

namespace content {

// `canvas` is where the screen and its pop-ups go (the menu's "GameUI" canvas or a layer on it).
platform::GameObject& buildOutfitPanel(platform::Engine& engine, const UiKit& kit, platform::GameObject& canvas,
                                       std::function<void()> onClose);

}  // namespace content
