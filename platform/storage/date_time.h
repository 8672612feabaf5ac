#pragma once
// Dates as the save files know them: 100 ns ticks since 0001-01-01 00:00:00 with a kind
// (unspecified, UTC or local wall-clock time), and the 64-bit binary form that packs the kind
// into the top two bits. For local times the binary form holds the UTC instant, so a file
// written in one time zone reads back as the same moment in another.

#include <cstdint>
#include <optional>

namespace platform {

class Clock;

enum class DateKind : std::uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

inline constexpr std::int64_t kTicksPerSecond = 10'000'000;
inline constexpr std::int64_t kTicksPerHour = 3600 * kTicksPerSecond;
inline constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;
// 9999-12-31 23:59:59.9999999, the last representable instant.
inline constexpr std::int64_t kMaxDateTicks = 3'155'378'975'999'999'999;
// 1970-01-01 00:00:00, where POSIX time starts.
inline constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

struct DateTime {
    std::int64_t ticks = 0;  // wall-clock ticks in the time's own kind (local ticks for Local)
    DateKind kind = DateKind::Unspecified;

    friend bool operator==(const DateTime&, const DateTime&) = default;
};

// A calendar date and time of day in the proleptic Gregorian calendar.
struct CivilTime {
    int year = 1;
    int month = 1;   // 1..12
    int day = 1;     // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    std::int64_t subTicks = 0;  // ticks below one second, 0..9'999'999

    friend bool operator==(const CivilTime&, const CivilTime&) = default;
};

// Ticks of a calendar time; nothing for a date outside 0001-01-01 .. 9999-12-31 or a field out of range.
std::optional<std::int64_t> ticksFromCivil(const CivilTime& civil);
// Calendar time of ticks in 0 .. kMaxDateTicks.
CivilTime civilFromTicks(std::int64_t ticks);

// The binary form of a time. A local time is stored as its UTC instant, using the zone
// offset that the clock's time zone had at that wall-clock time.
std::int64_t toBinary(DateTime time, const Clock& zone);
// Reads the binary form back; a local time comes back as local wall-clock time of the
// clock's zone. Nothing when the ticks lie outside the representable range.
std::optional<DateTime> fromBinary(std::int64_t binary, const Clock& zone);

// Hours from one time to another as a fraction, by wall-clock ticks.
double hoursBetween(DateTime from, DateTime to);

}  // namespace platform
