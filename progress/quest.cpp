/*
 * Clears a quest's active flag and logs it, without paying or saving.
 */
#include "progress/quest.h"

#include "platform/core/log.h"

namespace progress {

void Quest::Complete() {
    isActive = false;
    platform::Log::info(title + "was complete!");
}

}  // namespace progress
