#pragma once
// The state names of the mounted enemies, handed by the controller to every animated part of
// rider and horse. The horse and rider figures name their animations after them.

#include <string_view>

namespace enemies::horse_states {

inline constexpr std::string_view Idle = "Idle";
inline constexpr std::string_view Walk = "Walk";
inline constexpr std::string_view Run = "Run";
inline constexpr std::string_view Attack = "Attack";
inline constexpr std::string_view KnockBack = "KnockBack";
inline constexpr std::string_view Die = "Die";

}  // namespace enemies::horse_states
