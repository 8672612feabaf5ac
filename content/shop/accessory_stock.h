#pragma once
// The three stock lists of the accessory shop. The boosters: one box per catalogue booster,
// always all of them. The special arrows: two different ones drawn on the gameplay random
// stream, never the plain arrow (and the first box never the first special arrow). The bow
// fragments: two different bows' lots (the first never the first bow's), each a small or a
// large lot by a roll.

#include "content/shop/shop_settings.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"

#include <vector>

namespace content {

class AccessoriesBox;

class AccessoryStock : public platform::Component {
public:
    std::vector<platform::Ref<AccessoriesBox>> arrAcessoriesBoxs;

    virtual void UpdateUI() = 0;

protected:
    AccessoryStock() : Component(platform::Tick::None) {}
};

class ParentBooster : public AccessoryStock {
public:
    void UpdateUI() override;
    void start() override { UpdateUI(); }
};

class ParentArrows : public AccessoryStock {
public:
    void UpdateUI() override;
};

class ParentWeaponPart : public AccessoryStock {
public:
    FragmentLot smallLot{1, 3};
    FragmentLot largeLot{2, 5};
    int smallLotChance = 50;

    void UpdateUI() override;
};

}  // namespace content
