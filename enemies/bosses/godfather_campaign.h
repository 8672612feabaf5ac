#pragma once
// The wave-15 GodFather's campaign classes: his own behaviour with the campaign's defaults.
// No campaign level sends him.

#include "enemies/bosses/godfather_enemy_combat.h"
#include "enemies/bosses/godfather_enemy_controller.h"
#include "enemies/bosses/godfather_enemy_stat.h"

namespace enemies {

class GodFatherCampaignController : public GodFatherEnemyController {};
class GodFatherCampaignCmbat : public GodFatherEnemyCombat {};
class GodFatherCampaignStat : public GodFatherEnemyStat {};

}  // namespace enemies
