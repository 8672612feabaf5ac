#pragma once
// The body zones a tip probe can strike, head before body before legs. The zone found is
// written into the target controller's attackPoint and decides the damage, the hit particle
// and the way an enemy falls.

#include <array>
#include <string_view>

namespace combat {

namespace hit_zones {
inline constexpr std::string_view Head = "Head";
inline constexpr std::string_view Body = "Body";
inline constexpr std::string_view Legs = "Legs";
}  // namespace hit_zones

inline constexpr std::array<std::string_view, 3> kHitZones = {hit_zones::Head, hit_zones::Body, hit_zones::Legs};

}  // namespace combat
