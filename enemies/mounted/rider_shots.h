#pragma once
// How the riders send their missile from the arrow pool: the lob (reach to the archer plus a
// random jitter by level, never below a floor) and the bolt (speed four times the distance,
// never below 10, turned along the aim).

#include "enemies/foot/missile_launch.h"

#include <string_view>

namespace enemies {

class HorseEnemyCombat;

// The rider's jitter on a lob, by level: -20..30 up to 5, then -15..20, -10..15, -5..5 from 16.
JitterRange riderJitter(int level);

// A lob at the archer of the mode (campaign or infinity) under `tag`; `withSound` plays the
// shot sound first.
void lobAt(HorseEnemyCombat& rider, bool campaign, std::string_view tag, float floor, bool withSound);

// A bolt at the archer of the mode under `tag`.
void boltAt(HorseEnemyCombat& rider, bool campaign, std::string_view tag, bool withSound);

}  // namespace enemies
