#include "content/autoplay/autoplay_result.h"

#include <cstdio>

namespace content {

std::string AutoplayResult::line() const {
    const char* outcome = !finished ? "unfinished" : (won ? "won" : "lost");
    char text[160];
    std::snprintf(text, sizeof text, "result: %s level %d time %.1f s arrows %d headshots %d health %d/%d", outcome, level,
                  seconds, arrows, headshots, health, maxHealth);
    return text;
}

}  // namespace content
