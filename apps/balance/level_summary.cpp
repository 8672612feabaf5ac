/*
 * Groups run outcomes by level, turns their sums into means, and writes the summaries as CSV or as
 * a table, with the failed runs as a separate list. The mean fields hold sums until all runs are
 * in, and only then are divided. The ordered map gives the summaries their level order.
 */
#include "apps/balance/level_summary.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace balance {

namespace {

std::string formatted(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}  // namespace

std::vector<LevelSummary> summarize(const std::vector<RunOutcome>& runs) {
    std::map<int, LevelSummary> byLevel;
    for (const RunOutcome& run : runs) {
        LevelSummary& s = byLevel[run.level];
        s.level = run.level;
        ++s.seeds;
        if (run.won()) ++s.wins;
        // A failed run is already counted in `seeds` but adds nothing to the sums. With 3 won, 1
        // lost and 1 crashed, `seeds` is 5 and `finished` 4: the win rate is 60%, and the means
        // divide by 4.
        if (run.failed()) {
            ++s.failures;
            continue;
        }
        ++s.finished;
        // Health below zero counts as 0, so a hard loss does not pull the mean down: 40 and -10
        // give 20, not 15.
        s.healthLeftMean += std::max(run.result.health, 0);
        s.timeMeanSeconds += run.result.seconds;
        s.arrowsMean += run.result.arrows;
        s.headshotsMean += run.result.headshots;
    }
    std::vector<LevelSummary> out;
    for (auto& [level, s] : byLevel) {
        // A level whose runs all failed keeps its means at 0 instead of dividing by zero, and
        // still gets its row.
        if (s.finished > 0) {
            const double n = s.finished;
            s.healthLeftMean /= n;
            s.timeMeanSeconds /= n;
            s.arrowsMean /= n;
            s.headshotsMean /= n;
        }
        out.push_back(s);
    }
    return out;
}

std::string csvText(const std::vector<LevelSummary>& levels) {
    std::string text = std::string(kCsvHeader) + "\n";
    for (const LevelSummary& s : levels) {
        text += std::to_string(s.level) + "," + std::to_string(s.wins) + "," + std::to_string(s.seeds) + "," +
                formatted("%.2f", s.healthLeftMean) + "," + formatted("%.2f", s.timeMeanSeconds) + "," +
                formatted("%.2f", s.arrowsMean) + "," + formatted("%.2f", s.headshotsMean) + "\n";
    }
    return text;
}

std::string tableText(const std::vector<LevelSummary>& levels) {
    std::string text = "level   won        win rate   health left   time s   arrows   head shots   failed\n";
    for (const LevelSummary& s : levels) {
        char row[160];
        std::snprintf(row, sizeof row, "%5d   %3d / %-3d   %7.0f%%   %11.1f   %6.1f   %6.1f   %10.1f   %6d\n", s.level,
                      s.wins, s.seeds, s.winRate() * 100.0, s.healthLeftMean, s.timeMeanSeconds, s.arrowsMean,
                      s.headshotsMean, s.failures);
        text += row;
    }
    return text;
}

std::string failuresText(const std::vector<RunOutcome>& runs) {
    std::string text;
    for (const RunOutcome& run : runs) {
        if (!run.failed()) continue;
        text += "level " + std::to_string(run.level) + " seed " + std::to_string(run.seed) + ": " + run.detail + "\n";
    }
    return text;
}

}  // namespace balance
