#pragma once
// How an enemy's death was brought about, as EnemyDie and Die are told it: by fire (the fire
// arrow's last blow or a burn-out), which leaves a burn-out particle where he stood, or
// plainly (the empty name).

#include <string_view>

namespace combat {

namespace death_effects {
inline constexpr std::string_view Fire = "Fire";
}  // namespace death_effects

}  // namespace combat
