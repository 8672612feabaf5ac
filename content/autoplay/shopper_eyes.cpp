/*
 * Reads the menu for the shopping rules and changes nothing in it. lookAtMenu() joins three
 * sources: the purse as the header labels show it, the gear from the items and currency managers,
 * and the healer's current offer from its shop box once there is one. Without the managers or a
 * readable header it returns nothing rather than a partial view. gearSignature() packs purse and
 * gear into a string, so that two moments can be compared for a change.
 */
#include "content/autoplay/shopper_eyes.h"

#include "content/shop/accessories_box.h"
#include "content/shop/accessories_controller.h"
#include "economy/currency.h"
#include "economy/items_manager.h"
#include "platform/core/game_object.h"
#include "platform/ui/label.h"
#include "shell/bows/bow_rules.h"
#include "shell/game_ui.h"
#include "shell/header_menu_quest.h"

#include <charconv>
#include <cmath>
#include <string_view>
#include <vector>

namespace content {

using platform::GameObject;

namespace {

bool shown(const GameObject* o) { return o && o->activeInHierarchy() && !o->isBeingDestroyed(); }

// The whole text must be a number: "655" gives 655, while "1,200", "12k", an empty text or one too
// large for an int gives nothing. Taking the leading digits alone would read "1,200" as 1.
std::optional<int> parseWhole(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

// Whether the box is visible is not checked, only that it is not being destroyed; null when there
// is none. The entry is asked for on booster boxes only.
AccessoriesBox* healerBox(const platform::Engine& engine) {
    for (const auto& object : engine.objects()) {
        if (object->isBeingDestroyed()) continue;
        auto* box = object->getComponent<AccessoriesBox>();
        const economy::Accessories* entry = box && box->IsBooster ? box->entry() : nullptr;
        if (entry && entry->typeAccessories == economy::TypeAccessories::Healer) return box;
    }
    return nullptr;
}

std::optional<std::pair<int, int>> shownPurse() {
    const shell::GameUI* menu = shell::GameUI::Instance();
    if (!menu) return std::nullopt;
    // The home view comes last, so the header of an opened screen is preferred to the one at home.
    for (GameObject* screen : {menu->WeaponUI.get(), menu->OutfitUI.get(), menu->ShopUI.get(), menu->playerUI.get()}) {
        if (!shown(screen)) continue;
        std::vector<shell::HeaderMenuQuest*> headers;
        screen->getComponentsInChildren<shell::HeaderMenuQuest>(headers);
        for (const shell::HeaderMenuQuest* header : headers) {
            const platform::ui::Label* gold = header->txtGold.get();
            const platform::ui::Label* gems = header->txtGem.get();
            if (!gold || !gems || !shown(&header->gameObject())) continue;
            const std::optional<int> g = parseWhole(gold->text());
            const std::optional<int> m = parseWhole(gems->text());
            // Gold and gems are taken from the same header or not at all; if either label is
            // unreadable, the next header is tried.
            if (g && m) return std::pair{*g, *m};
        }
    }
    return std::nullopt;
}

std::optional<ShopperView> lookAtMenu(const platform::Engine& engine) {
    const economy::ItemsManager* items = economy::ItemsManager::Instance();
    const economy::Currency* purse = economy::Currency::Instance();
    const std::optional<std::pair<int, int>> money = shownPurse();
    if (!items || !purse || !money) return std::nullopt;
    ShopperView view;
    view.gold = money->first;
    view.gems = money->second;
    // The index doubles as the bow's id for the fragment count, and view.bows keeps the order of
    // arrWeapons.
    for (std::size_t i = 0; i < items->arrWeapons.size(); ++i) {
        const economy::Weapons& bow = items->arrWeapons[i];
        BowSeen seen;
        seen.name = bow.name;
        seen.owned = bow.WasOwned;
        seen.equipped = bow.WasEquiped;
        seen.level = bow.level;
        seen.levelCap = static_cast<int>(shell::levelCap(bow));
        seen.stars = bow.stars;
        seen.maxStars = bow.maxStars;
        seen.fragments = purse->GetCountFragByIdWeapon(static_cast<int>(i));
        seen.fragmentsForStar = bow.flagToUpWeapon;
        seen.damage = bow.baseDamage;
        // The second value of a price says whether it is in gems; the same holds for the outfits,
        // the healer and the refresh below.
        seen.levelUpPrice = {static_cast<float>(shell::levelUpPrice(bow)), bow.typePrice == economy::TypePrice::gem};
        view.bows.push_back(seen);
    }
    const auto outfits = [](const std::vector<economy::Outfit>& entries, bool heads) {
        std::vector<OutfitSeen> out;
        for (const economy::Outfit& entry : entries) {
            OutfitSeen seen;
            seen.name = entry.name;
            seen.owned = entry.WasOwned;
            seen.worn = entry.WasEquiped;
            // The bonus means blocked hits for heads and health for clothes, rounded to the
            // nearest whole (12.5 becomes 13), so the two lists are not on one scale.
            seen.bonus = heads ? entry.blockHits : static_cast<int>(std::lround(entry.health));
            seen.price = {entry.price, entry.typePrice == economy::TypePrice::gem};
            out.push_back(seen);
        }
        return out;
    };
    view.clothes = outfits(items->arrClothes, false);
    view.heads = outfits(items->arrHeads, true);
    for (const economy::Accessories& booster : items->arrBoosters) {
        if (booster.typeAccessories != economy::TypeAccessories::Healer) continue;
        // Until the shop has been opened its offer reads as the catalogue's.
        OfferSeen offer{booster.name, false, {static_cast<float>(booster.Price), booster.typePrice == economy::TypePrice::gem},
                        purse->healers};
        if (const AccessoriesBox* box = healerBox(engine)) {
            offer.soldOut = box->soldOut();
            const platform::ui::Label* price = box->txtPrice.get();
            // A label that is not a plain number leaves the catalogue's price in place.
            if (const std::optional<int> shownPrice = price ? parseWhole(price->text()) : std::nullopt)
                offer.price.amount = static_cast<float>(*shownPrice);
        }
        view.healer = offer;
        // Only the first healer in the catalogue is offered to the rules.
        break;
    }
    // The refresh price is filled in only when a healer box exists, so before that the rules see
    // the view's default.
    if (healerBox(engine)) {
        for (const auto& object : engine.objects()) {
            if (const auto* shop = object->getComponent<AccessoriesController>()) {
                view.shopRefresh = PriceSeen{static_cast<float>(shop->gemToRefeshShop), true};
                break;
            }
        }
    }
    return view;
}

// Reads the managers, not the header labels. With 655 gold, 10 gems, 2 healers and one bow of
// level 3 with 1 star, owned, equipped and with 4 fragments, it begins "655/10/2|3,1,11,4". Empty
// when a manager is absent.
std::string gearSignature() {
    const economy::ItemsManager* items = economy::ItemsManager::Instance();
    const economy::Currency* purse = economy::Currency::Instance();
    if (!items || !purse) return {};
    std::string s = std::to_string(purse->gold) + "/" + std::to_string(purse->gem) + "/" + std::to_string(purse->healers);
    for (std::size_t i = 0; i < items->arrWeapons.size(); ++i) {
        const economy::Weapons& bow = items->arrWeapons[i];
        s += "|" + std::to_string(bow.level) + "," + std::to_string(bow.stars) + "," + std::to_string(bow.WasOwned) +
             std::to_string(bow.WasEquiped) + "," + std::to_string(purse->GetCountFragByIdWeapon(static_cast<int>(i)));
    }
    for (const auto* list : {&items->arrClothes, &items->arrHeads}) {
        s += "|";
        // Each outfit adds two digits, owned then worn: "10" is owned but not worn. Changing what
        // is worn therefore alters the text even when the purse stays the same.
        for (const economy::Outfit& entry : *list) s += std::to_string(entry.WasOwned) + std::to_string(entry.WasEquiped);
    }
    return s;
}

}  // namespace content
