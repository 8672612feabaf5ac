#pragma once
// Templates of the missiles the foot and ranged soldiers throw and shoot, for the arrow pool:
// the enemy arrow (also the crossbow bolt), the axe and the javelin, in both modes' kinds.
// Their tip probes look for the archer's head, body and legs layers.

#include "combat/combat_tuning.h"
#include "content/enemies/soldier_tuning.h"
#include "platform/core/engine.h"

#include <string_view>

namespace content {

// The missile of an arrow pool tag ("EnemyArrowCampaign", "EnemyArrow", "EnemyAxeCampaign",
// "Axe", "JavelinCampaign", "Javelin"); empty for any other tag.
platform::Template enemyMissileTemplate(std::string_view tag, const combat::ProjectileTuning& projectiles,
                                        const BattlefieldTuning& field);

}  // namespace content
