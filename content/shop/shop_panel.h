#pragma once
// The main menu's shop screen (GameUI's ShopUI): the purse at the top, the chest tab (the free
// chest after an advertisement, two gem chests, the opening panel) and the accessory tab (the
// boosters, two special arrows and two fragment lots, sold-out marks, the refresh count-down).
// The returned object is hidden until the menu opens it.
//
// Stable names for presses, from the returned object: "Card/Close", "Card/btnTreansure",
// "Card/btnAccessories"; "Card/treansureUI/FreeChest/" with "btnWatchAds", "btnOpenTreasure",
// "btnTime"; "Card/treansureUI/GemChest2/" and ".../GemChest3/" with "btnOpen1" and
// "btnOpen10"; the opening panel "TreasureReward" with "open1Treasure/Treasure<kind>/
// btnGroundOpen1/btnOpenAgain" (and "btnClaim"; "open10Treasure/.../btnGroundOpen10/...");
// "Card/accessoriesUI/pnlBooster/accessoriesBox<i>/btnBuy" (and pnlArrow, pnlWeaponPart),
// "Card/accessoriesUI/btnRefresh". Notices ("NotifFaled", button "Card/btnNotif") and the
// confirmation panel ("NotifSuccessed", "Card/btnBuy", "Card/Close") open on `canvas`.

#include "content/ui/ui_kit.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"

#include <functional>

namespace content {

platform::GameObject& buildShopPanel(platform::Engine& engine, const UiKit& kit, platform::GameObject& canvas,
                                     std::function<void()> onClose);

}  // namespace content
