#pragma once
// The state names of the Viking, set by his controller every frame and handed to each of his
// animated parts. His figure names its animations after them.

#include <array>
#include <string_view>

namespace enemies::viking_states {

inline constexpr std::string_view Idle = "Idle";
inline constexpr std::string_view IdleNoShield = "IdleNoShield";
inline constexpr std::string_view AttackNoShield = "AttackNoShield";
inline constexpr std::string_view AttackShield = "AttackShield";
inline constexpr std::string_view DieBody = "DieBody";
inline constexpr std::string_view DieHead = "DieHead";
inline constexpr std::string_view DieLower = "DieLower";
inline constexpr std::string_view KnockBack = "KnockBack";
inline constexpr std::string_view MoveNoShield = "MoveNoShield";
inline constexpr std::string_view MoveShield = "MoveShield";
inline constexpr std::string_view ShieldBroken = "ShieldBroken";
inline constexpr std::string_view Smile = "Smile";
inline constexpr std::string_view SmileRunTo = "SmileRunTo";

// Every state a part is told to play; any other name is not passed on.
inline constexpr std::array<std::string_view, 13> kAll = {
    Idle,      IdleNoShield, AttackNoShield, AttackShield, DieBody, DieHead,   DieLower,
    KnockBack, MoveNoShield, MoveShield,     ShieldBroken, Smile,   SmileRunTo,
};

constexpr bool isAnimated(std::string_view state) {
    for (std::string_view s : kAll)
        if (s == state) return true;
    return false;
}

}  // namespace enemies::viking_states
