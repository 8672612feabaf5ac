/*
 * Converts the saved daily time with the clock found in the registry; a missing clock is logged as
 * an error and a value out of range as a warning, and both return nothing.
 */
#include "persistence/copy_back.h"

#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/storage/clock.h"

namespace persistence {

std::optional<platform::DateTime> dailyTimeOf(const TimeData& data) {
    const auto* clock = platform::AppRegistry::get().service<platform::Clock>();
    if (clock == nullptr) {
        platform::Log::error("saves: no clock service is published; the daily time cannot be read");
        return std::nullopt;
    }
    auto time = platform::fromBinary(data.dailyTime, *clock);
    if (!time) platform::Log::warning("saves: the stored daily time " + std::to_string(data.dailyTime) + " is out of range");
    return time;
}

}  // namespace persistence
