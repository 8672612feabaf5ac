/*
 * Pins down the calendar arithmetic on ticks and the single 64-bit number a date is stored as.
 * Civil times are turned into ticks and back, then dates of each kind go through the stored form
 * under clocks with chosen offsets. Expected numbers are written out in full, so a change that
 * breaks both directions alike still fails.
 */
#include "platform/storage/date_time.h"

#include "platform/storage/fake_clock.h"

#include <gtest/gtest.h>

namespace {

using platform::CivilTime;
using platform::DateKind;
using platform::DateTime;
using platform::FakeClock;

// The top two bits of a stored value hold the kind and the low 62 the ticks; neither bit set means
// Unspecified. The largest date, about 3.16e18 ticks, stays below bit 62, about 4.61e18.
constexpr std::int64_t kLocalBit = std::int64_t(1) << 63;  // as a signed value: the top bit
constexpr std::int64_t kUtcBit = std::int64_t(1) << 62;

FakeClock zone(int offsetMinutes) {
    FakeClock clock;
    clock.setZoneOffsetMinutes(offsetMinutes);
    return clock;
}

TEST(DateTime, CivilTimesMatchKnownTickCounts) {
    struct Case {
        CivilTime civil;
        std::int64_t ticks;
    };
    const Case cases[] = {
        {{1, 1, 1, 0, 0, 0, 0}, 0},
        {{1970, 1, 1, 0, 0, 0, 0}, 621'355'968'000'000'000},
        {{2000, 1, 1, 0, 0, 0, 0}, 630'822'816'000'000'000},
        {{2024, 2, 29, 12, 34, 56, 0}, 638'448'068'960'000'000},
        {{9999, 12, 31, 23, 59, 59, 9'999'999}, platform::kMaxDateTicks},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.civil.year);
        // Compared as an optional, so a refused date fails the check instead of being
        // dereferenced.
        EXPECT_EQ(platform::ticksFromCivil(c.civil), c.ticks);
        EXPECT_EQ(platform::civilFromTicks(c.ticks), c.civil);
    }
}

// 1900 divides by 100 but not by 400, so it has no 29 February, while 2000 has one. Hour 24 and
// second 60 are refused too.
TEST(DateTime, RejectsImpossibleCalendarTimes) {
    for (const CivilTime& bad : {CivilTime{2023, 2, 29}, CivilTime{1900, 2, 29}, CivilTime{2024, 13, 1},
                                 CivilTime{0, 12, 31}, CivilTime{10000, 1, 1}, CivilTime{2024, 4, 31},
                                 CivilTime{2024, 1, 1, 24}, CivilTime{2024, 1, 1, 0, 0, 60}}) {
        EXPECT_FALSE(platform::ticksFromCivil(bad).has_value()) << bad.year << "-" << bad.month << "-" << bad.day;
    }
    EXPECT_TRUE(platform::ticksFromCivil({2000, 2, 29}).has_value());
}

// The value a reference save file holds: local kind, 2026-12-23 05:00:00 UTC.
TEST(DateTime, ReadsTheReferenceDailyTimeInAnyZone) {
    // Without the top bit this is 639'335'988'000'000'000, the ticks of 05:00 UTC; the reader's
    // offset is added after that, giving 07:00 at +120 minutes.
    const std::int64_t stored = -8'584'036'048'854'775'808;
    const std::int64_t utc = *platform::ticksFromCivil({2026, 12, 23, 5, 0, 0});
    EXPECT_EQ(platform::fromBinary(stored, zone(0)), (DateTime{utc, DateKind::Local}));
    EXPECT_EQ(platform::fromBinary(stored, zone(120)), (DateTime{utc + 2 * platform::kTicksPerHour, DateKind::Local}));
    EXPECT_EQ(platform::fromBinary(stored, zone(-300)), (DateTime{utc - 5 * platform::kTicksPerHour, DateKind::Local}));
}

TEST(DateTime, LocalTimesAreStoredAsTheirUtcInstant) {
    const std::int64_t local = *platform::ticksFromCivil({2024, 6, 1, 12, 0, 0});
    // Noon at +60 minutes is stored as 11:00 UTC, 638'528'364'000'000'000 ticks, plus the top bit.
    EXPECT_EQ(platform::toBinary({local, DateKind::Local}, zone(60)), -8'584'843'672'854'775'808);
    // Written an hour east, read five hours west: the same instant, six hours earlier on the wall.
    const std::int64_t binary = platform::toBinary({local, DateKind::Local}, zone(60));
    EXPECT_EQ(platform::fromBinary(binary, zone(-300))->ticks, local - 6 * platform::kTicksPerHour);
}

TEST(DateTime, UtcAndUnspecifiedKeepTheirTicksAndKind) {
    const std::int64_t ticks = *platform::ticksFromCivil({2019, 1, 1});
    const auto clock = zone(180);
    // 636'818'976'000'000'000 ticks plus bit 62; the three-hour offset must leave no trace.
    EXPECT_EQ(platform::toBinary({ticks, DateKind::Utc}, clock), 5'248'504'994'427'387'904);
    EXPECT_EQ(platform::toBinary({ticks, DateKind::Unspecified}, clock), ticks);
    for (DateKind kind : {DateKind::Utc, DateKind::Unspecified}) {
        EXPECT_EQ(platform::fromBinary(platform::toBinary({ticks, kind}, clock), clock), (DateTime{ticks, kind}));
    }
}

TEST(DateTime, LocalTimeJustAfterTheFirstInstantWrapsAndComesBack) {
    const std::int64_t local = 30 * 60 * platform::kTicksPerSecond;  // 0001-01-01 00:30 local, one hour east
    const std::int64_t binary = platform::toBinary({local, DateKind::Local}, zone(60));
    // 00:30 less one hour is -18'000'000'000 ticks, before the calendar starts. It wraps within
    // the low 62 bits to 2^62 - 18'000'000'000, and the top bit is added. Reading has to undo the
    // wrap before adding the offset.
    EXPECT_EQ(binary, -4'611'686'036'427'387'904);
    EXPECT_EQ(platform::fromBinary(binary, zone(60)), (DateTime{local, DateKind::Local}));
}

TEST(DateTime, OutOfRangeValuesReadAsNothing) {
    const auto clock = zone(60);
    // One tick too many still fits below the kind bits, so it is the range check that must refuse
    // it.
    EXPECT_FALSE(platform::fromBinary(platform::kMaxDateTicks + 1, clock).has_value());
    EXPECT_FALSE(platform::fromBinary(kUtcBit | (platform::kMaxDateTicks + 1), clock).has_value());
    // The last instant as UTC, pushed past the end of the calendar by a zone east of Greenwich.
    EXPECT_FALSE(platform::fromBinary(kLocalBit | platform::kMaxDateTicks, clock).has_value());
}

TEST(DateTime, HoursBetweenIsFractional) {
    const DateTime from{*platform::ticksFromCivil({2024, 1, 1, 8, 0, 0}), DateKind::Local};
    const DateTime to{*platform::ticksFromCivil({2024, 1, 2, 8, 30, 0}), DateKind::Local};
    EXPECT_DOUBLE_EQ(platform::hoursBetween(from, to), 24.5);
    // The result is signed: swapping the arguments negates it.
    EXPECT_DOUBLE_EQ(platform::hoursBetween(to, from), -24.5);
}

}  // namespace
