/*
 * Turns a screen name into the GameUI calls that open that screen, once. The component waits
 * through its updates until a GameUI exists, schedules its own object for destruction and then
 * opens the screen, going on to a tab, card or pop-up where the name asks for one. Names should
 * pass problem() beforehand, because update() treats a name it does not know as the settings.
 */
#include "content/menu/menu_screen_opener.h"

#include "campaign/load_level_controller.h"
#include "content/shop/shop_ui.h"
#include "economy/currency.h"
#include "economy/items_manager.h"
#include "economy/outfit/outfit_box.h"
#include "economy/outfit/outfit_list.h"
#include "economy/outfit/outfit_ui.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "shell/bows/weapons_ui.h"
#include "shell/game_ui.h"
#include "shell/setting_ui.h"
#include "platform/ui/button.h"

#include <algorithm>

namespace content {

namespace {

// The wardrobe on its head tab, on its clothes tab, or with the pop-up of its first head item
// for sale (confirm) or of the first the purse cannot pay (notice).
void openWardrobe(shell::GameUI& ui, const std::string& screen) {
    ui.OpenOutfit();
    platform::GameObject* panel = ui.OutfitUI.get();
    auto* wardrobe = panel ? panel->getComponent<economy::OutfitUI>() : nullptr;
    if (!wardrobe) return;
    if (screen == "wardrobe-clothes") wardrobe->ShowClothesUI();
    // The plain head tab and the clothes tab are finished here; the rest looks for an item whose
    // pop-up to show.
    if (screen != "wardrobe-confirm" && screen != "wardrobe-notice") return;
    const bool notice = screen == "wardrobe-notice";
    const economy::Currency* purse = economy::Currency::Instance();
    const economy::ItemsManager* items = economy::ItemsManager::Instance();
    if (!purse || !items) return;
    // The lists make their boxes when they first start, which is now.
    economy::ParentHeads* heads = economy::ParentHeads::Instance();
    if (!heads) return;
    heads->CreateShopHeads();
    for (const auto& box : heads->arrOutFitBox) {
        economy::OutfitBox* b = box.get();
        // A box without an active buy button is passed over, as its item is not for sale.
        if (!b || !b->btnBuy || !b->btnBuy->gameObject().activeSelf()) continue;
        // idOutfit serves as the index into arrHeads, and at() checks its range.
        const economy::Outfit& entry = items->arrHeads.at(static_cast<std::size_t>(b->idOutfit));
        const int balance = entry.typePrice == economy::TypePrice::gem ? purse->gem : purse->gold;
        // True when being too dear matches what was asked for. With a balance of 300, a price of
        // 500 suits the notice, while a price of exactly 300 suits the confirmation. If no box
        // matches, the wardrobe simply stays open without a pop-up.
        if ((entry.price > static_cast<float>(balance)) == notice) {
            b->ShowNotifHeadUI();
            return;
        }
    }
}

}  // namespace

const std::vector<std::string>& MenuScreenOpener::screens() {
    // Built on the first call and kept, so the returned reference stays valid. A name added here
    // also needs a branch in update(), or it opens the settings.
    static const std::vector<std::string> names = {"settings", "info",     "map",      "details",          "quests",
                                                   "rewards",  "shop",     "accessories", "wardrobe", "wardrobe-clothes",
                                                   "wardrobe-confirm", "wardrobe-notice", "bows", "arrows", "dungeon"};
    return names;
}

std::string MenuScreenOpener::problem(std::string_view screen) {
    const auto& names = screens();
    if (std::find(names.begin(), names.end(), screen) != names.end()) return {};
    std::string list;
    // Gives "menu:settings, menu:info, ..." with the comma only between names. The parentheses
    // matter, since + binds tighter than ?:.
    for (const std::string& name : names) list += (list.empty() ? "menu:" : ", menu:") + name;
    return "\"" + std::string(screen) + "\" is no menu screen: " + list;
}

void MenuScreenOpener::update() {
    shell::GameUI* ui = shell::GameUI::Instance();
    // No menu yet: the component stays alive and tries again on its next update.
    if (!ui) return;
    // Asked for before the branches so that an early return cannot leave the opener to run again.
    // They still read screen_, so the object has to last until update() returns.
    engine().destroy(gameObject());
    if (screen_ == "shop" || screen_ == "accessories") {
        ui->OpenShop();
        platform::GameObject* shop = ui->ShopUI.get();
        auto* tabs = shop ? shop->getComponent<ShopUI>() : nullptr;
        if (tabs && screen_ == "accessories") tabs->ShowAccessories();
    } else if (screen_ == "quests") {
        ui->OpenQuest();
    } else if (screen_.starts_with("wardrobe")) {
        openWardrobe(*ui, screen_);
    } else if (screen_ == "bows" || screen_ == "arrows") {
        ui->OpenWeapons();
        platform::GameObject* panel = ui->WeaponUI.get();
        auto* bows = panel ? panel->getComponent<shell::WeaponsUI>() : nullptr;
        if (bows && screen_ == "arrows") bows->ShowArrowUI();
    } else if (screen_ == "rewards") {
        ui->OpenFreeDailyUI();
    } else if (screen_ == "dungeon") {
        ui->OpenLoadDungeon();
    } else if (screen_ == "map" || screen_ == "details") {
        ui->OpenLoadCampaignUI();
        platform::GameObject* map = ui->LoadCampaignUI.get();
        // lateLevel counts from 1 and showLevel from 0: 7 opens index 6, and 0 is raised to 1
        // first and opens index 0.
        auto* levels = map ? map->getComponent<campaign::LoadLevelController>() : nullptr;
        // The current level's details, as its button on the map opens them.
        if (levels && screen_ == "details") levels->showLevel(std::max(levels->lateLevel, 1) - 1);
    } else {
        ui->OpenSettingUI();
        if (screen_ != "info") return;
        platform::GameObject* panel = ui->SettingUI.get();
        if (auto* settings = panel ? panel->getComponentInChildren<shell::SettingUI>(true) : nullptr)
            settings->ShowInforGame();
    }
}

}  // namespace content
