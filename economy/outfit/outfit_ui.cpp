/*
 * Switches the wardrobe screen between its two tabs and keeps its figures and texts in line with
 * the catalogue. Showing a tab writes the worn bonuses and swaps the panels; trying an entry on
 * dresses that tab's figure and overwrites its texts; redressFigures() puts the worn items back
 * on. Figures are looked up through their objects at each use, so a missing figure or label skips
 * only its own part.
 */
#include "economy/outfit/outfit_ui.h"

#include "economy/items_manager.h"
#include "economy/outfit/outfit_list.h"
#include "economy/outfit/outfit_texts.h"
#include "economy/wardrobe/player_ui_controller.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

#include <cstddef>

namespace economy {

namespace {

const Outfit* worn(const std::vector<Outfit>& list) {
    const Outfit* found = nullptr;
    for (const Outfit& item : list) {
        if (item.WasEquiped) found = &item;  // the last worn entry in catalogue order wins
    }
    return found;
}

// Null for a missing manager or an id outside the chosen list, in which case a preview leaves the
// texts as they were.
const Outfit* entry(const ItemsManager* items, bool heads, int id) {
    if (!items || id < 0) return nullptr;
    const std::vector<Outfit>& list = heads ? items->arrHeads : items->arrClothes;
    return static_cast<std::size_t>(id) < list.size() ? &list[static_cast<std::size_t>(id)] : nullptr;
}

void write(const platform::Ref<platform::ui::Label>& label, std::string text) {
    if (platform::ui::Label* l = label.get()) l->setText(std::move(text));
}

PlayerUIController* figureOn(const platform::Ref<platform::GameObject>& object) {
    platform::GameObject* o = object.get();
    return o ? o->getComponentInChildren<PlayerUIController>(true) : nullptr;
}

}  // namespace

void OutfitUI::start() {
    // The head tab first, unless a tab was chosen before the screen first showed.
    if (!tabChosen_) ShowHeadUI();
    // The hidden tab's figure does not start until its tab shows; it is dressed already.
    redressFigures();
}

// Prices may have become payable or too high while the screen was hidden. A list that has not
// woken yet has no instance and is skipped; it fills itself when it starts.
void OutfitUI::onEnable() {
    if (ParentHeads* heads = ParentHeads::Instance()) heads->UpdateUI();
    if (ParentClothes* clothes = ParentClothes::Instance()) clothes->UpdateUI();
}

// The health line has one label, while the block line goes to the label of the tab being opened.
// When nothing is worn in a slot, its label keeps the old text.
void OutfitUI::showWornBonuses(platform::ui::Label* headText) {
    const ItemsManager* items = itemsManager.get();
    if (!items) return;
    if (const Outfit* clothes = worn(items->arrClothes)) write(txtHealoutfit, healthText(*clothes));
    if (const Outfit* head = worn(items->arrHeads); head && headText) headText->setText(blockHitsText(*head));
}

// The open tab's own button is disabled, so with `heads` true only btnClothes can be pressed.
// Setting tabChosen_ keeps start() from switching back to the head tab.
void OutfitUI::showTab(bool heads) {
    tabChosen_ = true;
    if (platform::GameObject* panel = HeadUI.get()) panel->setActive(heads);
    if (platform::GameObject* panel = ClothesUI.get()) panel->setActive(!heads);
    if (platform::ui::Button* tab = btnHead.get()) tab->setInteractable(!heads);
    if (platform::ui::Button* tab = btnClothes.get()) tab->setInteractable(heads);
}

void OutfitUI::ShowHeadUI() {
    showWornBonuses(txtBlockhitHead.get());
    showTab(true);
}

void OutfitUI::ShowClothesUI() {
    showWornBonuses(txtBlockhitOutfit.get());
    showTab(false);
}

void OutfitUI::PreviewHead(int idHead) {
    if (PlayerUIController* figure = figureOn(playerPreviewHead)) figure->PreviewHead(idHead);
    if (const Outfit* head = entry(itemsManager.get(), true, idHead)) {
        write(txtHeadTitle, head->name);
        write(txtBlockhitHead, blockHitsText(*head));
    }
}

void OutfitUI::PreviewBody(int idBody) {
    if (PlayerUIController* figure = figureOn(playerPreviewOutfit)) figure->PreviewBody(idBody);
    if (const Outfit* clothes = entry(itemsManager.get(), false, idBody)) {
        write(txtOutfitTitle, clothes->name);
        write(txtHealoutfit, healthText(*clothes));
    }
}

void OutfitUI::GoToGold() {
    if (goToGold) goToGold();
}

void OutfitUI::redressFigures() {
    if (PlayerUIController* menuFigure = playerUIController.get()) menuFigure->Setup();
    for (const auto* preview : {&playerPreviewHead, &playerPreviewOutfit}) {
        // A preview object may resolve to the menu's own figure, which was set up just above and
        // is not dressed twice.
        if (PlayerUIController* figure = figureOn(*preview); figure && figure != playerUIController.get()) figure->Setup();
    }
}

}  // namespace economy
