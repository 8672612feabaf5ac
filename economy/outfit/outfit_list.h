#pragma once
// The two lists of the wardrobe, head items and clothes: one box per catalogue entry, made
// from the box template under the list's content object when the list first starts, each
// refreshed from its entry (name, picture, price or the wear/take-off caption).

#include "economy/catalogue_records.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/core/link.h"
#include "platform/core/single_instance.h"
#include "platform/render/vector_shape.h"

#include <array>
#include <cstddef>
#include <functional>
#include <vector>

namespace economy {

class ItemsManager;
class OutfitBox;

class OutfitList : public platform::Component {
public:
    // Builds box `index` under `parent`.
    using BoxTemplate = std::function<OutfitBox&(platform::GameObject& parent, std::size_t index)>;

    BoxTemplate outfitBox;
    platform::Ref<platform::GameObject> content;  // where the boxes go
    std::array<platform::VectorShape, 2> iconPrices;  // by TypePrice: gold, gem
    std::vector<platform::Ref<OutfitBox>> arrOutFitBox;
    platform::Link<ItemsManager> itemsManager;

    // Makes one box per entry (once) and refreshes them.
    void CreateShopHeads();
    void UpdateUI();

    EquipmentSlot slot() const { return slot_; }

    void start() override { CreateShopHeads(); }

protected:
    explicit OutfitList(EquipmentSlot slot) : Component(platform::Tick::None), slot_(slot) {}

private:
    std::vector<Outfit>* entries() const;

    EquipmentSlot slot_;
    bool created_ = false;
};

class ParentHeads : public OutfitList {
public:
    ParentHeads() : OutfitList(EquipmentSlot::Head) {}
    ~ParentHeads() override;
    static ParentHeads* Instance();
    void awake() override;
};

class ParentClothes : public OutfitList {
public:
    ParentClothes() : OutfitList(EquipmentSlot::Clothes) {}
    ~ParentClothes() override;
    static ParentClothes* Instance();
    void awake() override;
};

}  // namespace economy
