#pragma once
// The floating texts of a battle, as the game manager hands them to every scene: the damage
// number over a hit character (with its critical-hit star and head-shot banner) and the
// "Block" over the archer when his helmet takes a head hit.

#include "combat/combat_tuning.h"
#include "platform/core/engine.h"

namespace content {

platform::Template damagePopupTemplate(const combat::FeedbackTuning& tuning);
platform::Template blockPopupTemplate(const combat::FeedbackTuning& tuning);

}  // namespace content
