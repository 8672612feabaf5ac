#pragma once
// An enemy missile aimed at the campaign archer: campaign rolls (a smaller head bonus,
// critical on body and legs below 20 in 99).

#include "combat/if_enemy_arrow.h"

namespace combat {

class CampaignEnemyArrow : public IfEnemyArrow {
public:
    void SetDealDamage(platform::Collider2D& attackPointCollider, const std::string& attackPoint) override;
};

}  // namespace combat
