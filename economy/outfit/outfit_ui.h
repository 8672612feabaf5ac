#pragma once
// The wardrobe screen: two tabs (head items, clothes), each with its list and a preview figure
// of the archer that tries an entry on before it is bought, the texts naming what the figures
// show and the bonuses of what is worn, and the purse header at the top. Trying on changes
// nothing owned or worn. Its buttons make the click sound themselves.

#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/core/link.h"
#include "platform/core/single_instance.h"

#include <functional>

namespace platform::ui {
class Button;
class Label;
}  // namespace platform::ui

namespace economy {

class ItemsManager;
class PlayerUIController;

class OutfitUI : public platform::SingleInstance<OutfitUI, platform::InstanceScope::Scene> {
public:
    OutfitUI() : SingleInstance(platform::Tick::None) {}

    platform::Ref<platform::GameObject> HeadUI;     // the head tab's panel
    platform::Ref<platform::GameObject> ClothesUI;  // the clothes tab's panel
    platform::Ref<platform::ui::Button> btnHead;
    platform::Ref<platform::ui::Button> btnClothes;
    // The preview figures' objects, each carrying a PlayerUIController.
    platform::Ref<platform::GameObject> playerPreviewHead;
    platform::Ref<platform::GameObject> playerPreviewOutfit;
    platform::Ref<platform::ui::Label> txtHeadTitle;
    platform::Ref<platform::ui::Label> txtBlockhitHead;
    platform::Ref<platform::ui::Label> txtOutfitTitle;
    platform::Ref<platform::ui::Label> txtHealoutfit;
    platform::Ref<platform::ui::Label> txtBlockhitOutfit;
    platform::Ref<platform::GameObject> headerMenu;  // the purse header, built by the menu
    platform::Link<PlayerUIController> playerUIController;  // the menu's main figure
    platform::Link<ItemsManager> itemsManager;
    // The way to the accessory shop, set by whoever builds the screen into a menu.
    std::function<void()> goToGold;

    void ShowHeadUI();
    void ShowClothesUI();
    // Tries entry `idHead` of arrHeads on the head tab's figure / entry `idBody` of arrClothes
    // on the clothes tab's figure, and names it with its bonus.
    void PreviewHead(int idHead);
    void PreviewBody(int idBody);
    // Leaves for the accessory shop.
    void GoToGold();

    // Dresses the menu's figure and both preview figures again in what is worn.
    void redressFigures();

    void start() override;
    // Each time the screen shows, its lists show the purse of the moment.
    void onEnable() override;

private:
    void showTab(bool heads);
    void showWornBonuses(platform::ui::Label* headText);

    bool tabChosen_ = false;
};

}  // namespace economy
