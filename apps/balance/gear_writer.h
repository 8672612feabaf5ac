#pragma once
// Makes a data folder hold what a player who has reached a campaign level owns: the levels
// before it won and their rewards paid, the head-shot coins of the expected progression, and
// the level's expected gear bought, levelled and worn. Everything goes through the game's own
// ItemsManager, Currency and SaveSystem, as the win panel, the bow screen and the wardrobe
// would write it.

#include "content/balance/expected_progression.h"
#include "shell/game_data.h"

#include <filesystem>
#include <string>

namespace balance {

struct GearSources {
    const shell::GameData* game = nullptr;  // catalogue, new player's purse, level rewards
    const content::ExpectedProgression* progression = nullptr;
    int goldPerCoin = 0;
};

// Writes the save files of a player about to play `level` into `folder` (made when missing).
// Empty on success, otherwise what went wrong. Uses the app registry for the time it runs: it
// must not run while a game is live in this process.
std::string writeExpectedGear(const std::filesystem::path& folder, int level, const GearSources& sources);

}  // namespace balance
