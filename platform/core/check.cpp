/*
 * Logs the failed check before any abort, so the message is out first; with NDEBUG defined the
 * call returns to its caller.
 */
#include "platform/core/check.h"

#include "platform/core/log.h"

#include <cstdlib>
#include <string>

namespace platform {

void failCheck(std::string_view what, std::source_location where) {
    std::string line = "programmer error: ";
    line += where.file_name();
    line += ':';
    line += std::to_string(where.line());
    line += ": ";
    line += what;
    Log::error(line);
#ifndef NDEBUG
    std::abort();
#endif
}

}  // namespace platform
