#pragma once
// A thrown axe aimed at the campaign archer.

#include "combat/campaign_enemy_arrow.h"
#include "combat/thrown_axe.h"

namespace combat {

class CampaignAxe : public ThrownAxe<CampaignEnemyArrow> {};

}  // namespace combat
