/*
 * Turns a run's result into its line and back; the two format strings mirror each other, so a
 * change to one needs the same change in the other.
 */
#include "content/autoplay/run_result.h"

#include <cstdio>

namespace content {

std::string RunResult::line() const {
    char text[160];
    std::snprintf(text, sizeof text, "result: %s wave %d time %.1f s level %d lives-used %d abilities %d",
                  finished ? "finished" : "lost", wave, seconds, level, livesUsed, abilities);
    return text;
}

std::optional<RunResult> RunResult::parse(std::string_view line) {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
    // line() writes into 160 bytes including the terminator, so a longer text cannot be one of its
    // own.
    if (line.size() >= 160) return std::nullopt;
    const std::string text(line);
    RunResult r;
    char outcome[16] = {};
    int end = -1;
    const int read = std::sscanf(text.c_str(), "result: %15s wave %d time %lf s level %d lives-used %d abilities %d%n",
                                 outcome, &r.wave, &r.seconds, &r.level, &r.livesUsed, &r.abilities, &end);
    // %n is not counted among the six fields; it gives the position reached, so "abilities 19x" is
    // refused for its leftover character.
    if (read != 6 || end != static_cast<int>(text.size())) return std::nullopt;
    const std::string word(outcome);
    if (word == "finished") {
        r.finished = true;
    } else if (word != "lost") {
        return std::nullopt;
    }
    if (r.wave < 1 || r.seconds < 0.0 || r.level < 0 || r.livesUsed < 0 || r.abilities < 0) return std::nullopt;
    return r;
}

}  // namespace content
