/*
 * Fills the boxes of the shop's stock lists from the item catalogue. Boosters are laid out in
 * catalogue order, while arrows and bow fragments are drawn at random. Each list sets the box's
 * kind flag and then calls offer, which stores the catalogue index and writes the texts.
 */
#include "content/shop/accessory_stock.h"

#include "content/shop/accessories_box.h"
#include "economy/items_manager.h"
#include "platform/core/engine.h"
#include "platform/core/random.h"

namespace content {

namespace {

const std::string& priceIcon(const economy::ItemsManager& items, economy::TypePrice type) {
    return items.arrTypePrice[static_cast<std::size_t>(type)];
}

// The id is an index into the list that the box's kind flag selects, so flag and id must be set
// together for AccessoriesBox::entry to find the right item.
void offer(AccessoriesBox& box, const economy::Accessories& entry, int id, int count, int price,
           const economy::ItemsManager& items) {
    box.idAccessories = id;
    box.typePrice = static_cast<int>(entry.typePrice);
    box.UpdateUI(entry.name, entry.icon, count, price, priceIcon(items, entry.typePrice));
}

// Draws from [first, last] until the draw differs from `previous`.
int drawOtherThan(platform::Random& random, int first, int last, int previous) {
    int b = random.rangeInclusive(first, last);
    while (b == previous && last > first) b = random.rangeInclusive(first, last);
    return b;
}

}  // namespace

void ParentBooster::UpdateUI() {
    const economy::ItemsManager* items = economy::ItemsManager::Instance();
    if (items == nullptr) return;
    // Stops at the shorter of the two lists, so surplus boxes stay unfilled.
    for (std::size_t i = 0; i < arrAcessoriesBoxs.size() && i < items->arrBoosters.size(); ++i) {
        AccessoriesBox* box = arrAcessoriesBoxs[i].get();
        if (box == nullptr) continue;
        const economy::Accessories& entry = items->arrBoosters[i];
        box->IsBooster = true;
        offer(*box, entry, static_cast<int>(i), entry.sttReward, entry.Price, *items);
    }
}

void ParentArrows::UpdateUI() {
    const economy::ItemsManager* items = economy::ItemsManager::Instance();
    // Entry 0 is never offered, so three entries are the least that leave two to choose from.
    if (items == nullptr || items->arrArrows.size() < 3) return;
    const int last = static_cast<int>(items->arrArrows.size()) - 1;
    // Starting at 1 bars entry 1 from the first box. With three entries the first box always gets
    // 2 and the second 1.
    int previous = 1;
    for (const platform::Ref<AccessoriesBox>& ref : arrAcessoriesBoxs) {
        // Drawn before the null check, so a missing box still takes its turn. Only neighbouring
        // boxes are kept different.
        const int b = drawOtherThan(engine().random(), 1, last, previous);
        previous = b;
        AccessoriesBox* box = ref.get();
        if (box == nullptr) continue;
        const economy::Accessories& entry = items->arrArrows[static_cast<std::size_t>(b)];
        box->IsArrow = true;
        offer(*box, entry, b, entry.sttReward, entry.Price, *items);
    }
}

void ParentWeaponPart::UpdateUI() {
    const economy::ItemsManager* items = economy::ItemsManager::Instance();
    if (items == nullptr || items->arrWeaponParts.size() < 2) return;
    const int last = static_cast<int>(items->arrWeaponParts.size()) - 1;
    int previous = 0;
    for (const platform::Ref<AccessoriesBox>& ref : arrAcessoriesBoxs) {
        const int b = drawOtherThan(engine().random(), 0, last, previous);
        previous = b;
        // The roll runs from 1 to 99: a chance of 0 gives only large lots, 99 or more only small
        // ones.
        const FragmentLot lot = engine().random().rangeInclusive(1, 99) <= smallLotChance ? smallLot : largeLot;
        AccessoriesBox* box = ref.get();
        if (box == nullptr) continue;
        box->IsWeaponPart = true;
        // Count and price come from the lot; name, icon and currency still come from the catalogue
        // entry.
        offer(*box, items->arrWeaponParts[static_cast<std::size_t>(b)], b, lot.count, lot.price, *items);
    }
}

}  // namespace content
