#pragma once
// Checks for programmer errors: a state the code itself rules out (a null the design says
// never happens, an index past the end of a list the code built). A failed check logs where
// and why; a debug build then stops, so the fault is seen where it happens, while a release
// build carries on with the caller's own fallback. Bad outside input (files, flags, saves)
// is never checked this way: it is reported by name and refused.

#include <source_location>
#include <string_view>

namespace platform {

// Logs "programmer error: FILE:LINE: WHAT" and, in a debug build, aborts.
void failCheck(std::string_view what, std::source_location where = std::source_location::current());

// True when `condition` holds; otherwise reports the failure and returns false, so a release
// build can take its fallback: `if (!expect(list != nullptr, "no list")) return;`
inline bool expect(bool condition, std::string_view what,
                   std::source_location where = std::source_location::current()) {
    if (!condition) failCheck(what, where);
    return condition;
}

}  // namespace platform
