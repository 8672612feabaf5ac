/*
 * Turns one process's output and exit into a single verdict. The causes are tried in order
 * (time-out, signal, no result line, wrong level) and the first that fits decides, so a result
 * line printed before a crash or a time-out is not used.
 */
#include "apps/balance/run_outcome.h"

#include <sstream>

namespace balance {

RunOutcome outcomeOf(int level, std::uint64_t seed, const std::string& output, int exitStatus, int signal,
                     bool timedOut) {
    RunOutcome out;
    out.level = level;
    out.seed = seed;
    std::optional<content::AutoplayResult> last;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        // A later result line replaces an earlier one; lines that do not parse are passed over.
        if (auto result = content::AutoplayResult::parse(line)) last = result;
    }
    if (timedOut) {
        out.ending = RunOutcome::Ending::TimedOut;
        out.detail = "stopped after the time allowed";
        return out;
    }
    if (signal != 0) {
        out.ending = RunOutcome::Ending::Crashed;
        out.detail = "killed by signal " + std::to_string(signal);
        return out;
    }
    if (!last) {
        out.ending = exitStatus == 127 ? RunOutcome::Ending::Crashed : RunOutcome::Ending::NoResult;
        out.detail = exitStatus == 127 ? "the game could not be started"
                                       : "no result line (exit status " + std::to_string(exitStatus) + ")";
        return out;
    }
    if (last->level != level) {
        out.ending = RunOutcome::Ending::NoResult;
        out.detail = "the result is of level " + std::to_string(last->level);
        return out;
    }
    out.ending = RunOutcome::Ending::Result;
    out.result = *last;
    // An unfinished level keeps Ending::Result, yet failed() still counts it, and this text says
    // why.
    if (!last->finished) out.detail = "the level was not over when the game gave up";
    return out;
}

}  // namespace balance
