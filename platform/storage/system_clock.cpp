/*
 * Converts between the system's POSIX time and ticks of 100 ns, and asks the C library's zone
 * rules for the UTC offset at a UTC or a local time.
 */
#include "platform/storage/system_clock.h"

#include <chrono>
#include <ctime>

namespace platform {

namespace {

std::int64_t offsetOfPosixTime(std::time_t seconds) {
    std::tm local{};
    // A time that cannot be converted is treated as UTC.
    if (::localtime_r(&seconds, &local) == nullptr) return 0;
    return static_cast<std::int64_t>(local.tm_gmtoff) * kTicksPerSecond;
}

}  // namespace

std::int64_t SystemClock::utcNowTicks() const {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    // Dividing nanoseconds by 100 gives ticks: 1,500 ns become 15.
    return kUnixEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() / 100;
}

std::int64_t SystemClock::utcOffsetAt(std::int64_t utcTicks) const {
    return offsetOfPosixTime(static_cast<std::time_t>((utcTicks - kUnixEpochTicks) / kTicksPerSecond));
}

std::int64_t SystemClock::utcOffsetForLocal(std::int64_t localTicks) const {
    // Clamped to the range from 0 to kMaxDateTicks before being split into calendar fields.
    const CivilTime civil = civilFromTicks(localTicks < 0 ? 0 : localTicks > kMaxDateTicks ? kMaxDateTicks : localTicks);
    std::tm local{};
    local.tm_year = civil.year - 1900;
    local.tm_mon = civil.month - 1;
    local.tm_mday = civil.day;
    local.tm_hour = civil.hour;
    local.tm_min = civil.minute;
    local.tm_sec = civil.second;
    local.tm_isdst = -1;  // let the zone rules decide whether daylight saving applies
    // Also fills in tm_gmtoff, which the return below reads.
    const std::time_t seconds = std::mktime(&local);
    if (seconds == static_cast<std::time_t>(-1)) return utcOffsetAt(utcNowTicks());
    return static_cast<std::int64_t>(local.tm_gmtoff) * kTicksPerSecond;
}

}  // namespace platform
