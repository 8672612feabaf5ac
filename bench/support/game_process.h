#pragma once
// The game's own process run from a benchmark: started with the given arguments, its output
// dropped, waited for. Its wall time in seconds when it ended with status 0; nothing when it
// could not start or ended otherwise.

#include <optional>
#include <string>
#include <vector>

namespace bench {

std::optional<double> runQuietly(std::vector<std::string> args);

// The median wall time, in seconds, of `runs` runs of the game at `gamePath`, each in a fresh
// data folder (given as --data-dir ahead of `args`) removed afterwards. A run that fails stops
// the benchmark with status 1, saying `what` did not happen cleanly.
double medianFreshRunSeconds(const std::string& gamePath, const std::vector<std::string>& args, int runs,
                             const std::string& what);

}  // namespace bench
