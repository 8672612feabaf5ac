#pragma once
// How a self-played level went, and the one line a run prints about it:
// "result: won level 1 time 42.3 s arrows 14 headshots 5 health 72/100".

#include <optional>
#include <string>
#include <string_view>

namespace content {

struct AutoplayResult {
    bool finished = false;  // the level was won or lost (not given up)
    bool won = false;
    int level = 0;          // 1-based, as the map numbers it
    double seconds = 0.0;   // game time from the level's start to its end
    int arrows = 0;         // shots released
    int headshots = 0;      // arrows that struck a head
    int health = 0;
    int maxHealth = 0;

    std::string line() const;
    // The result a line says (as line() writes it, a trailing line end allowed); nothing for any
    // other text.
    static std::optional<AutoplayResult> parse(std::string_view line);
};

}  // namespace content
