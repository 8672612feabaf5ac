#pragma once
// What the advertising controller needs from the app shell, handed in as callbacks so
// that this folder never depends on the shell: the sound player's stop-all and
// resume-music, and the game manager's three earned-reward flags. A hook left empty
// is skipped.

#include <functional>

namespace ads {

struct AdAudioHooks {
    std::function<void()> StopAllSounds;       // a rewarded advertisement opens
    std::function<void()> ResumeCurrentMusic;  // it closes, watched or not
};

struct GameManagerRewardHooks {
    std::function<void()> SetGotRewardTreasure;   // IsGotRewardTreasure = true
    std::function<void()> SetGotRewardGoldDaily;  // IsGotRewardGoldDaily = true
    std::function<void()> SetGotRewardGemDaily;   // IsGotRewardGemDaily = true
};

}  // namespace ads
