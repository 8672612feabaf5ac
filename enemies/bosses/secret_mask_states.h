#pragma once
// The state names of the masked boss, set by his controller every frame and handed to each of
// his animated parts. His figure names its animations after them.

#include <array>
#include <string_view>

namespace enemies::secret_mask_states {

inline constexpr std::string_view IdleBow = "IdleBow";
inline constexpr std::string_view IdleSword = "IdleSword";
inline constexpr std::string_view AttackBow = "AttackBow";
inline constexpr std::string_view AttackSword = "AttackSword";
inline constexpr std::string_view Die = "Die";
inline constexpr std::string_view DropBowDrawSword = "DropBowDrawSword";
inline constexpr std::string_view Intro = "Intro";
inline constexpr std::string_view Jump = "Jump";
inline constexpr std::string_view KnockBackBow = "KnockBackBow";
inline constexpr std::string_view KnockBackSword = "KnockBackSword";
inline constexpr std::string_view Run = "Run";
inline constexpr std::string_view RunToIntro = "RunToIntro";

// Every state a part is told to play; any other name leaves the part as it is.
inline constexpr std::array<std::string_view, 12> kAll = {
    IdleBow, IdleSword,    AttackBow,      AttackSword, Die, DropBowDrawSword,
    Intro,   Jump,         KnockBackBow,   KnockBackSword, Run, RunToIntro,
};

constexpr bool isAnimated(std::string_view state) {
    for (std::string_view s : kAll)
        if (s == state) return true;
    return false;
}

}  // namespace enemies::secret_mask_states
