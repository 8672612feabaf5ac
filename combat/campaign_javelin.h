#pragma once
// A javelin aimed at the campaign archer.

#include "combat/campaign_enemy_arrow.h"
#include "combat/thrown_javelin.h"

namespace combat {

class CampaignJavelin : public ThrownJavelin<CampaignEnemyArrow> {};

}  // namespace combat
