/*
 * Writes a level's outcome as one line of text and reads such a line back. Both directions spell
 * out the same format, so a change to one needs the same change in the other.
 */
#include "content/autoplay/autoplay_result.h"

#include <cstdio>

namespace content {

std::string AutoplayResult::line() const {
    const char* outcome = !finished ? "unfinished" : (won ? "won" : "lost");
    char text[160];
    // Cuts the text off at 159 characters plus the terminator, which is why parse turns away lines
    // of 160 or more.
    std::snprintf(text, sizeof text, "result: %s level %d time %.1f s arrows %d headshots %d health %d/%d", outcome, level,
                  seconds, arrows, headshots, health, maxHealth);
    return text;
}

std::optional<AutoplayResult> AutoplayResult::parse(std::string_view line) {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
    if (line.size() >= 160) return std::nullopt;
    const std::string text(line);
    AutoplayResult r;
    char outcome[16] = {};
    // Stays -1 unless the scan gets as far as %n. Comparing it with the length then rejects text
    // after the last number. %n is not among the seven conversions counted.
    int end = -1;
    const int read = std::sscanf(text.c_str(), "result: %15s level %d time %lf s arrows %d headshots %d health %d/%d%n", outcome,
                                 &r.level, &r.seconds, &r.arrows, &r.headshots, &r.health, &r.maxHealth, &end);
    if (read != 7 || end != static_cast<int>(text.size())) return std::nullopt;
    const std::string word(outcome);
    if (word == "won") {
        r.finished = r.won = true;
    } else if (word == "lost") {
        r.finished = true;
    } else if (word != "unfinished") {
        return std::nullopt;
    }
    // The game never writes a negative count or time.
    if (r.level < 1 || r.arrows < 0 || r.headshots < 0 || r.seconds < 0.0 || r.maxHealth < 0) return std::nullopt;
    return r;
}

}  // namespace content
