#pragma once
// The game's own process run from a benchmark: started with the given arguments, its output
// dropped, waited for. Its wall time in seconds when it ended with status 0; nothing when it
// could not start or ended otherwise.

#include <optional>
#include <string>
#include <vector>

namespace bench {

std::optional<double> runQuietly(std::vector<std::string> args);

}  // namespace bench
