/*
 * Checks the two clocks that the date code takes zone offsets from: one set by hand, one that asks
 * the system. The hand-set clock is driven step by step, each check starting from the time the
 * last step left. The system clock is read under a zone put in place for that test alone, so the
 * machine's own zone does not matter.
 */
#include "platform/storage/fake_clock.h"
#include "platform/storage/system_clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace {

using platform::kTicksPerHour;
using platform::kTicksPerSecond;

TEST(FakeClock, LocalTimeFollowsTheOffsetAndTheAdvances) {
    platform::FakeClock clock(*platform::ticksFromCivil({2024, 3, 10, 6, 0, 0}));
    clock.setZoneOffsetMinutes(330);
    EXPECT_EQ(clock.localNow(), (platform::DateTime{*platform::ticksFromCivil({2024, 3, 10, 11, 30, 0}),
                                                    platform::DateKind::Local}));
    EXPECT_EQ(clock.utcNow().kind, platform::DateKind::Utc);

    clock.advanceSeconds(90.5);
    EXPECT_EQ(clock.utcNowTicks(), *platform::ticksFromCivil({2024, 3, 10, 6, 1, 30}) + kTicksPerSecond / 2);
    clock.setLocalTicks(*platform::ticksFromCivil({2024, 3, 11, 0, 0, 0}));
    // Setting the local time moves the UTC instant and keeps the offset: midnight less 5 h 30 min
    // is 18:30 the day before.
    EXPECT_EQ(clock.utcNowTicks(), *platform::ticksFromCivil({2024, 3, 10, 18, 30, 0}));
    clock.advanceTicks(kTicksPerHour);
    EXPECT_EQ(clock.localNow().ticks, *platform::ticksFromCivil({2024, 3, 11, 1, 0, 0}));
}

// Sets the process time zone for one test and puts the previous one back.
class ZoneScope {
public:
    explicit ZoneScope(const char* tz) {
        // Copied, since setenv may overwrite the text getenv points to. If TZ was unset this stays
        // empty, and the destructor unsets TZ again.
        if (const char* old = std::getenv("TZ")) previous_ = old;
        ::setenv("TZ", tz, 1);
        ::tzset();
    }
    ~ZoneScope() {
        if (previous_) {
            ::setenv("TZ", previous_->c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
    }

private:
    std::optional<std::string> previous_;
};

TEST(SystemClock, OffsetsFollowTheZoneRules) {
    // The number counts hours west, so EST5 is UTC-5; summer time runs from March's second Sunday
    // to November's first.
    ZoneScope zone("EST5EDT,M3.2.0,M11.1.0");
    platform::SystemClock clock;
    const std::int64_t winter = *platform::ticksFromCivil({2024, 1, 15, 12, 0, 0});
    const std::int64_t summer = *platform::ticksFromCivil({2024, 7, 15, 12, 0, 0});
    EXPECT_EQ(clock.utcOffsetAt(winter), -5 * kTicksPerHour);
    EXPECT_EQ(clock.utcOffsetAt(summer), -4 * kTicksPerHour);
    EXPECT_EQ(clock.utcOffsetForLocal(winter), -5 * kTicksPerHour);
    EXPECT_EQ(clock.utcOffsetForLocal(summer), -4 * kTicksPerHour);

    const std::int64_t binary = platform::toBinary({summer, platform::DateKind::Local}, clock);
    EXPECT_EQ(platform::fromBinary(binary, clock), (platform::DateTime{summer, platform::DateKind::Local}));
}

TEST(SystemClock, UtcZoneHasNoOffset) {
    ZoneScope zone("UTC0");
    platform::SystemClock clock;
    EXPECT_EQ(clock.utcOffsetAt(*platform::ticksFromCivil({2024, 7, 15})), 0);
    EXPECT_EQ(clock.utcOffsetForLocal(*platform::ticksFromCivil({2024, 7, 15})), 0);
}

}  // namespace
