#pragma once
// The campaign archer's arrow: the infinity arrow's flight and contacts, with the campaign
// bow's damage (three times on the head, a 29-in-99 chance of a double critical elsewhere).

#include "combat/if_player_arrow.h"

namespace combat {

class CampaignplayerArrow : public IfPlayerArrow {
public:
    Archer* player() const override;

    void Setup() override;
    void update() override;
    void IsTouchEnemy() override;
    void SetDealDamage(platform::Collider2D& attackPointCollider, const std::string& attackPoint) override;
    void SetTakeDamage(EnemyCombat& EC) override;
};

}  // namespace combat
