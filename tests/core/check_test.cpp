/*
 * Checks what expect does with a true and a false condition. A true one returns true and logs
 * nothing, while a false one depends on the build: with NDEBUG it logs a single error and returns
 * false, and without it the process ends with the message.
 */
#include "platform/core/check.h"
#include "platform/core/log.h"

#include <gtest/gtest.h>

namespace {

using platform::expect;

TEST(Check, AHoldingConditionSaysNothing) {
    platform::LogCapture log;
    EXPECT_TRUE(expect(true, "never shown"));
    EXPECT_TRUE(log.lines().empty());
}

#ifdef NDEBUG
TEST(Check, AFailedCheckInAReleaseBuildIsLoggedWithItsPlaceAndLetsTheCallerFallBack) {
    platform::LogCapture log;
    EXPECT_FALSE(expect(false, "the pool has no node"));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, platform::LogLevel::Error);
    EXPECT_NE(log.lines()[0].text.find("programmer error: "), std::string::npos);
    EXPECT_NE(log.lines()[0].text.find("check_test.cpp:"), std::string::npos);
    EXPECT_NE(log.lines()[0].text.find("the pool has no node"), std::string::npos);
}
#else
TEST(CheckDeathTest, AFailedCheckStopsADebugBuildWithItsMessage) {
    // The threadsafe style runs the test binary afresh for the death check instead of continuing
    // from a fork, which matters when other threads may be running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(expect(false, "the pool has no node"), "programmer error: .*check_test.cpp:[0-9]+: the pool has no node");
}
#endif

}  // namespace
