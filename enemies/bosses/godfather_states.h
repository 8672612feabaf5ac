#pragma once
// The state names of both GodFather forms, handed by their controllers to every animated part.
// The GodFather figure names its animations after them.

#include <string_view>

namespace enemies::godfather_states {

inline constexpr std::string_view Idle = "Idle";
inline constexpr std::string_view Walk = "Walk";
inline constexpr std::string_view Growl = "Growl";
inline constexpr std::string_view Intro = "Intro";
inline constexpr std::string_view Jump = "Jump";
inline constexpr std::string_view JumpDownToIntro = "JumpDownToIntro";
inline constexpr std::string_view Attack = "Attack";
inline constexpr std::string_view SkillPrepare = "SkillPrepare";
inline constexpr std::string_view SkillPrepareIdle = "SkillPrepareIdle";
inline constexpr std::string_view SkillAttack = "SkillAttack";
inline constexpr std::string_view Dizzy = "Dizzy";
inline constexpr std::string_view DizzyRun = "DizzyRun";
inline constexpr std::string_view Die = "Die";

}  // namespace enemies::godfather_states
