#pragma once
// The runs of each level summed up: how many were won, and the means of what the won and lost
// ones left (health, time, arrows, head shots). A run that crashed, hung, printed nothing or
// did not finish counts as lost and is left out of the means; it is listed among the failures.

#include "apps/balance/run_outcome.h"

#include <string>
#include <vector>

namespace balance {

struct LevelSummary {
    int level = 0;
    int wins = 0;
    int seeds = 0;     // runs of the level
    int finished = 0;  // runs that won or lost: the means are over these
    int failures = 0;  // crashed, hung, silent or unfinished
    double healthLeftMean = 0.0;
    double timeMeanSeconds = 0.0;
    double arrowsMean = 0.0;
    double headshotsMean = 0.0;

    double winRate() const { return seeds > 0 ? static_cast<double>(wins) / seeds : 0.0; }
};

inline constexpr const char* kCsvHeader = "level,wins,seeds,health_left_mean,time_mean_s,arrows_mean,headshots_mean";

// One summary per level that has runs, in level order.
std::vector<LevelSummary> summarize(const std::vector<RunOutcome>& runs);

// The CSV: the header above, then one row per level.
std::string csvText(const std::vector<LevelSummary>& levels);
// The table printed at the end of a run, one row per level.
std::string tableText(const std::vector<LevelSummary>& levels);
// One line per failed run: "level 3 seed 7: stopped after the time allowed".
std::string failuresText(const std::vector<RunOutcome>& runs);

}  // namespace balance
