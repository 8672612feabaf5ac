#pragma once
// How a self-played infinity run went, and the one line it prints about it:
// "result: finished wave 20 time 812.4 s level 17 lives-used 1 abilities 19".

#include <optional>
#include <string>
#include <string_view>

namespace content {

struct RunResult {
    bool finished = false;  // the finish screen came (otherwise the run was lost)
    int wave = 0;           // the last wave fought
    double seconds = 0.0;   // game time from the run's start to its end
    int level = 0;          // the archer's level at the end
    int livesUsed = 0;      // times he died and came back
    int abilities = 0;      // abilities taken from the offers and the wheel

    std::string line() const;
    // The result a line says (as line() writes it, a trailing line end allowed); nothing for any
    // other text.
    static std::optional<RunResult> parse(std::string_view line);
};

}  // namespace content
