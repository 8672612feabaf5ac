#pragma once
// The state names the controllers set every frame and hand to the animated body parts,
// one family per driver: the archer's parts (BodyPart) and the foot and ranged enemies'
// parts (BodyPartEnemy). Each figure names its animations after these states.

#include <array>
#include <string_view>

namespace combat {

namespace archer_states {
inline constexpr std::string_view Idle = "Idle";
inline constexpr std::string_view Run = "Run";
inline constexpr std::string_view ShootIdle = "ShootIdle";
inline constexpr std::string_view ShootShoot = "ShootShoot";
inline constexpr std::string_view Die = "Die";
inline constexpr std::string_view Win = "Win";
inline constexpr std::string_view Reborn = "Reborn";
}  // namespace archer_states

inline constexpr std::array<std::string_view, 7> kArcherStates = {
    archer_states::Idle, archer_states::Run, archer_states::ShootIdle, archer_states::ShootShoot,
    archer_states::Die,  archer_states::Win, archer_states::Reborn,
};

namespace enemy_states {
inline constexpr std::string_view Idle = "Idle";
inline constexpr std::string_view Run = "Run";
inline constexpr std::string_view Attack = "Attack";
inline constexpr std::string_view KnockBack = "KnockBack";
inline constexpr std::string_view DieBody = "DieBody";
inline constexpr std::string_view DieHead = "DieHead";
inline constexpr std::string_view DieLower = "DieLower";
}  // namespace enemy_states

inline constexpr std::array<std::string_view, 7> kEnemyStates = {
    enemy_states::Idle,    enemy_states::Run,     enemy_states::Attack,   enemy_states::KnockBack,
    enemy_states::DieBody, enemy_states::DieHead, enemy_states::DieLower,
};

}  // namespace combat
