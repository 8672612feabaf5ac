#pragma once
// The scene-object tags the battle code compares: what a missile struck, what the walking
// archer entered, which objects are the aim dots. Templates and scenes set the same names.

#include <array>
#include <string_view>

namespace combat {

namespace scene_tags {
// The archer and his helmet (a helmet takes the blow and nothing sticks in it).
inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view HelmPlayer = "HelmPlayer";
// An enemy, his shield (stops an arrow) and his helmet (takes it without effect).
inline constexpr std::string_view Enemy = "Enemy";
inline constexpr std::string_view ShieldEnemy = "ShieldEnemy";
inline constexpr std::string_view HelmEnemy = "HelmEnemy";
// The ground of the field and the ledges and carriers in the air.
inline constexpr std::string_view Ground = "Ground";
inline constexpr std::string_view GroundOnSky = "GroundOnSky";
// A thrown rock, which an arrow breaks.
inline constexpr std::string_view Rock = "Rock";
// The archer's own arrows.
inline constexpr std::string_view Arrow = "Arrow";
// The area where the walking campaign archer stops for the next wave.
inline constexpr std::string_view StopPoint = "StopPoint";
// One dot of the aiming trajectory.
inline constexpr std::string_view Point = "Point";
}  // namespace scene_tags

inline constexpr std::array<std::string_view, 11> kSceneTags = {
    scene_tags::Player,    scene_tags::HelmPlayer, scene_tags::Enemy,       scene_tags::ShieldEnemy,
    scene_tags::HelmEnemy, scene_tags::Ground,     scene_tags::GroundOnSky, scene_tags::Rock,
    scene_tags::Arrow,     scene_tags::StopPoint,  scene_tags::Point,
};

}  // namespace combat
