#pragma once
// How one run of one level went: the result line the game printed, or why there was none.

#include "content/autoplay/autoplay_result.h"

#include <cstdint>
#include <string>

namespace balance {

struct RunOutcome {
    enum class Ending {
        Result,    // the game printed its result line (won, lost or unfinished)
        Crashed,   // it died of a signal or could not be started
        TimedOut,  // it ran past the time allowed and was stopped
        NoResult,  // it ended without a result line
    };

    int level = 0;
    std::uint64_t seed = 0;
    Ending ending = Ending::NoResult;
    content::AutoplayResult result;  // meaningful for Ending::Result
    std::string detail;              // what went wrong, for any other ending (or an unfinished level)

    bool won() const { return ending == Ending::Result && result.finished && result.won; }
    // A run that says nothing about the level's balance: crashed, hung, silent or unfinished.
    bool failed() const { return ending != Ending::Result || !result.finished; }
};

// Reads what a game process wrote on its standard output and how it ended: the last result
// line it printed, and a failure when there is none or the process did not end well.
// `exitStatus` is the status it exited with, or -1 when it did not exit normally.
RunOutcome outcomeOf(int level, std::uint64_t seed, const std::string& output, int exitStatus, int signal,
                     bool timedOut);

}  // namespace balance
