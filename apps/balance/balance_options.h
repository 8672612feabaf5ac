#pragma once
// The balance tool's command line.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace balance {

struct BalanceOptions {
    int seeds = 20;  // runs per level, seeds 1..seeds
    std::optional<std::filesystem::path> csv;
    int jobs = 0;                               // game processes at once; 0: one per core
    double timeoutSeconds = 180.0;              // wall time one run may take before it counts as hung
    std::optional<std::filesystem::path> game;  // the game's executable; the build's own when not given
    std::vector<int> levels;  // only these levels (each must have a scene); empty: every level that has one
    bool help = false;
};

// False with a message naming the bad argument.
bool parseBalanceOptions(const std::vector<std::string>& args, BalanceOptions& out, std::string& error);
const char* balanceUsage();

}  // namespace balance
