#pragma once
// The bow screen of the main menu (GameUI's WeaponUI): a card with two tabs. The bow tab lists
// every bow of the catalogue (picture, stars, level, the lock of a bow not owned, the level-up
// badge, the equipped mark) beside the chosen bow's panel (damage now and its step per level,
// the fragments towards the next star, evolve, level up, equip). The arrow tab lists the
// special arrows with how many are held beside the chosen arrow's panel, where a quantity is
// bought for gold. A slot at the card's top left ("Card/HeaderSlot") takes the purse header;
// the shortcuts to the shop's chests and accessories show only when the menu has a shop.
// WeaponsUI sits on the returned object, which is hidden until the menu opens it.
//
// Stable names for presses, under "Card/": "Close", "btnBow", "btnArrow", "btnChest", "btnGold";
// the bow boxes "BowUI/List/Bow<i>"; "BowUI/Detail/imgEvolve/btnEvolve", "BowUI/Detail/btnLevelUp",
// "BowUI/Detail/btnEquip"; the arrow boxes "arrowUI/List/Arrow<i>" (arrArrows entry i + 1);
// "arrowUI/Detail/btnLess", "arrowUI/Detail/btnMore", "arrowUI/Detail/btnBuy".

#include "content/ui/ui_kit.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"

#include <functional>

namespace content {

platform::GameObject& buildBowPanel(platform::Engine& engine, const UiKit& kit, platform::GameObject& canvas,
                                    std::function<void()> onClose);

}  // namespace content
