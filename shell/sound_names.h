#pragma once
// The names by which the game asks the audio manager for its effects and music. The sound
// table (the sound bank) holds an entry under each of them.

#include <array>
#include <string_view>

namespace shell {

namespace sound_names {
// Effects.
inline constexpr std::string_view BtnClick = "BtnClick";  // every button
inline constexpr std::string_view Attack = "Attack";      // a shot loosed
inline constexpr std::string_view Hurt = "Hurt";          // a blow taken
inline constexpr std::string_view Winning = "Winning";
inline constexpr std::string_view Lose = "Lose";
inline constexpr std::string_view Spin = "Spin";
inline constexpr std::string_view Horse = "Horse";
inline constexpr std::string_view AcceptedSkill = "AcceptedSkill";
// Music: the main menu's and the infinity run's (a campaign level names its own piece).
inline constexpr std::string_view BackgroundMenu = "BackgroundMenu";
inline constexpr std::string_view BackgroundForest1 = "BackgroundForest1";
}  // namespace sound_names

inline constexpr std::array<std::string_view, 8> kEffectNames = {
    sound_names::BtnClick, sound_names::Attack, sound_names::Hurt,  sound_names::Winning,
    sound_names::Lose,     sound_names::Spin,   sound_names::Horse, sound_names::AcceptedSkill,
};

inline constexpr std::array<std::string_view, 2> kMusicNames = {sound_names::BackgroundMenu,
                                                                sound_names::BackgroundForest1};

}  // namespace shell
