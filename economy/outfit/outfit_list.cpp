/*
 * Fills a wardrobe list with one box per catalogue entry and keeps the boxes in step with the
 * entries. start() builds them once through CreateShopHeads(), and UpdateUI() then passes each
 * entry to the box at the same index. The two derived lists differ in the slot that picks the
 * vector, and each publishes a scene-wide instance through which its boxes can be refreshed.
 */
#include "economy/outfit/outfit_list.h"

#include "economy/items_manager.h"
#include "economy/outfit/outfit_box.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace economy {

std::vector<Outfit>* OutfitList::entries() const {
    ItemsManager* items = itemsManager.get();
    if (!items) return nullptr;
    return slot_ == EquipmentSlot::Head ? &items->arrHeads : &items->arrClothes;
}

void OutfitList::CreateShopHeads() {
    if (created_) return;
    const std::vector<Outfit>* list = entries();
    platform::GameObject* parent = content ? content.get() : &gameObject();
    if (!list || !outfitBox) {
        platform::Log::error("wardrobe: a list has no catalogue or no box template; it stays empty");
        return;
    }
    // Set only after the checks above, so a call that found no catalogue or template can be
    // repeated later.
    created_ = true;
    {
        platform::Engine::ConstructionScope scope(engine());
        arrOutFitBox.clear();
        arrOutFitBox.reserve(list->size());
        for (std::size_t i = 0; i < list->size(); ++i) {
            OutfitBox& box = outfitBox(*parent, i);
            box.idOutfit = static_cast<int>(i);
            box.slot = slot_;
            box.list = this;
            arrOutFitBox.emplace_back(&box);
        }
    }
    UpdateUI();
}

void OutfitList::UpdateUI() {
    const std::vector<Outfit>* list = entries();
    if (!list) return;
    // Bounded by both lengths, so a call before the boxes exist does nothing.
    for (std::size_t i = 0; i < arrOutFitBox.size() && i < list->size(); ++i) {
        if (OutfitBox* box = arrOutFitBox[i].get()) box->UpdateUI((*list)[i], iconPrices);
    }
}

ParentHeads::~ParentHeads() { platform::withdrawView<ParentHeads>(*this); }
ParentHeads* ParentHeads::Instance() { return platform::publishedView<ParentHeads>(); }
void ParentHeads::awake() {
    // The first instance to wake stays published; a later one leaves it in place.
    if (!Instance()) platform::publishView<ParentHeads>(*this, platform::InstanceScope::Scene);
}

ParentClothes::~ParentClothes() { platform::withdrawView<ParentClothes>(*this); }
ParentClothes* ParentClothes::Instance() { return platform::publishedView<ParentClothes>(); }
void ParentClothes::awake() {
    if (!Instance()) platform::publishView<ParentClothes>(*this, platform::InstanceScope::Scene);
}

}  // namespace economy
