#pragma once
// The archer information panel of a run: level, health, damage, cooldown and the critical
// numbers, read from the archer's stats when it starts and each time it opens.

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace platform::ui {
class Label;
}

namespace infinity {

class PlayerInfinityStat;

class PlayerInfinityInfor : public platform::Component {
public:
    PlayerInfinityInfor() : platform::Component(platform::Tick::None) {}

    platform::Ref<platform::ui::Label> txtLevel;
    platform::Ref<platform::ui::Label> txtHealth;
    platform::Ref<platform::ui::Label> txtDamage;
    platform::Ref<platform::ui::Label> txtCooldownTime;
    platform::Ref<platform::ui::Label> txtCriticalChance;
    platform::Ref<platform::ui::Label> txtCriticalDamage;
    platform::Ref<PlayerInfinityStat> playerStat;

    void start() override;
    void UpdateUI();
};

}  // namespace infinity
