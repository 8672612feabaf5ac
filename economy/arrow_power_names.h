#pragma once
// The catalogue names of the special arrows, by which the campaign archer picks the power of
// the arrow in each slot. The catalogue's arrow records carry exactly these names.

#include <string_view>

namespace economy {

namespace arrow_power_names {
inline constexpr std::string_view FireArrow = "Fire Arrow";
inline constexpr std::string_view IceArrow = "Ice Arrow";
inline constexpr std::string_view PoisonArrow = "Poison Arrow";
inline constexpr std::string_view LightArrow = "Light Arrow";
}  // namespace arrow_power_names

}  // namespace economy
