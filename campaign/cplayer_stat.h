#pragma once
// The campaign archer's health and helmet blocks, made from what he wears: the bow sets his
// arrow damage, clothes add health to his base, a head item blocks a number of head hits.

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/link.h"

namespace economy {
class ItemsManager;
}
namespace shell {
class Stat;
}

namespace campaign {

class CPlayerStat : public platform::Component {
public:
    CPlayerStat() : platform::Component(platform::Tick::None) {}

    float baseHealth = 100.0f;
    float health = 0.0f;
    int hitBlock = 0;  // head hits that will still be blocked
    float attackDamage = 0.0f;
    float maxHealth = 0.0f;
    platform::Link<economy::ItemsManager> itemsManager;
    platform::Ref<shell::Stat> healthStat;

    // Health and blocks from the base and the worn items (also when the scene starts).
    void SetUp();
    void UpdateUI();

    void start() override { SetUp(); }
};

}  // namespace campaign
