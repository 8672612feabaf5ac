// bowfall: the game.
#include "apps/game/game_app.h"

#include <SDL.h>

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    game::GameOptions options;
    std::string error;
    // Status 2 is also what runGame returns for an unknown scene.
    if (!game::parseGameOptions(args, options, error)) {
        std::fprintf(stderr, "bowfall: %s\n%s", error.c_str(), game::gameUsage());
        return 2;
    }
    // Answered before runGame, so help needs no assets, save folder or window.
    if (options.help) {
        std::fputs(game::gameUsage(), stdout);
        return 0;
    }
    return game::runGame(options);
}
