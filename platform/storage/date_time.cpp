/*
 * Converts between calendar fields, tick counts and the packed binary form. Calendar work goes
 * through a day number and years that start on 1 March, which puts the leap day last. toBinary()
 * and fromBinary() mirror each other: one takes the zone offset off a local time, the other adds
 * it back, both asking the given clock. Only ticksFromCivil() and fromBinary() check ranges; the
 * other functions rely on valid input.
 */
#include "platform/storage/date_time.h"

#include "platform/storage/clock.h"

namespace platform {

namespace {

constexpr std::uint64_t kKindMask = 0xC000'0000'0000'0000ull;
constexpr std::uint64_t kLocalBit = 0x8000'0000'0000'0000ull;
constexpr std::uint64_t kUtcBit = 0x4000'0000'0000'0000ull;
constexpr std::uint64_t kTicksMask = 0x3FFF'FFFF'FFFF'FFFFull;
// One past the largest value the 62 tick bits hold; local values that went below zero
// when the zone offset was taken off are stored wrapped around this.
constexpr std::int64_t kTicksCeiling = 0x4000'0000'0000'0000ll;

// Days since 0001-01-01 for a proleptic Gregorian date (after H. Hinnant's days_from_civil).
constexpr std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // January and February belong to the March-based year before, so they take one off.
    y -= m <= 2;
    // Taking off 399 first makes the truncating division round down for negative years.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    // Here (153 * mp + 2) / 5 is the number of days before month mp, counted from March as 0. For
    // 1 May, mp is 2 and 308 / 5 gives 61, the 31 days of March plus the 30 of April.
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 306 days lie between 0000-03-01 (day 0 of the era count) and 0001-01-01.
    return era * 146097 + static_cast<std::int64_t>(doe) - 306;
}

struct Ymd {
    int year;
    unsigned month;
    unsigned day;
};

// The inverse of daysFromCivil(), through the same eras of 146097 days.
constexpr Ymd civilFromDays(std::int64_t days) {
    const std::int64_t z = days + 306;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    // Takes the leap days out before dividing by 365. On the last day of an era, 146096 - 100 + 4
    // - 1 is 145999, which gives year 399; without the last term it would be 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    const auto y = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2));
    return {y, m, d};
}

static_assert(daysFromCivil(1, 1, 1) == 0);
static_assert(daysFromCivil(1970, 1, 1) * kTicksPerDay == kUnixEpochTicks);

constexpr bool isLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

constexpr int daysInMonth(int y, int m) {
    constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && isLeap(y) ? 29 : days[m - 1];
}

}  // namespace

std::optional<std::int64_t> ticksFromCivil(const CivilTime& c) {
    // The month is tested before daysInMonth() uses it as an array index.
    if (c.year < 1 || c.year > 9999 || c.month < 1 || c.month > 12 || c.day < 1 ||
        c.day > daysInMonth(c.year, c.month) || c.hour < 0 || c.hour > 23 || c.minute < 0 || c.minute > 59 ||
        c.second < 0 || c.second > 59 || c.subTicks < 0 || c.subTicks >= kTicksPerSecond) {
        return std::nullopt;
    }
    const std::int64_t days =
        daysFromCivil(c.year, static_cast<unsigned>(c.month), static_cast<unsigned>(c.day));
    const std::int64_t seconds = days * 86400 + c.hour * 3600 + c.minute * 60 + c.second;
    return seconds * kTicksPerSecond + c.subTicks;
}

CivilTime civilFromTicks(std::int64_t ticks) {
    const std::int64_t days = ticks / kTicksPerDay;
    const std::int64_t inDay = ticks % kTicksPerDay;
    const Ymd ymd = civilFromDays(days);
    const std::int64_t seconds = inDay / kTicksPerSecond;
    return CivilTime{ymd.year,
                     static_cast<int>(ymd.month),
                     static_cast<int>(ymd.day),
                     static_cast<int>(seconds / 3600),
                     static_cast<int>(seconds / 60 % 60),
                     static_cast<int>(seconds % 60),
                     inDay % kTicksPerSecond};
}

std::int64_t toBinary(DateTime time, const Clock& zone) {
    switch (time.kind) {
    case DateKind::Local: {
        // With an offset of one hour, local 00:30 on 0001-01-01 becomes minus 30 minutes. Wrapping
        // stores it as kTicksCeiling - 18,000,000,000, which keeps the sign out of the kind bits.
        std::int64_t utc = time.ticks - zone.utcOffsetForLocal(time.ticks);
        if (utc < 0) utc += kTicksCeiling;
        return static_cast<std::int64_t>(static_cast<std::uint64_t>(utc) | kLocalBit);
    }
    case DateKind::Utc:
        return static_cast<std::int64_t>(static_cast<std::uint64_t>(time.ticks) | kUtcBit);
    case DateKind::Unspecified:
        break;
    }
    return time.ticks;
}

std::optional<DateTime> fromBinary(std::int64_t binary, const Clock& zone) {
    const auto bits = static_cast<std::uint64_t>(binary);
    auto ticks = static_cast<std::int64_t>(bits & kTicksMask);
    // Both local kinds (plain and "ambiguous daylight-saving hour") have the top bit set.
    if ((bits & kLocalBit) != 0) {
        // A UTC instant just before 0001-01-01 was wrapped when written; unwrap it.
        if (ticks > kTicksCeiling - kTicksPerDay) ticks -= kTicksCeiling;
        // The clock is asked about an instant clamped into range, but the offset is added to the
        // unclamped ticks. The minus 30 minutes from above thus returns to 00:30, and only the sum
        // is checked.
        const std::int64_t inRange = ticks < 0 ? 0 : ticks > kMaxDateTicks ? kMaxDateTicks : ticks;
        ticks += zone.utcOffsetAt(inRange);
        if (ticks < 0 || ticks > kMaxDateTicks) return std::nullopt;
        return DateTime{ticks, DateKind::Local};
    }
    if (ticks > kMaxDateTicks) return std::nullopt;
    return DateTime{ticks, (bits & kKindMask) == kUtcBit ? DateKind::Utc : DateKind::Unspecified};
}

// Negative when the second time is earlier. The kinds are ignored, so a UTC and a local time
// differ by the zone offset too.
double hoursBetween(DateTime from, DateTime to) {
    return static_cast<double>(to.ticks - from.ticks) / static_cast<double>(kTicksPerHour);
}

}  // namespace platform
