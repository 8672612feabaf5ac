/*
 * Pins down the exact texts that the number formatters give for ordinary, negative, huge and
 * broken values.
 */
#include "platform/ui/text_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace platform::ui;

namespace {

TEST(CountdownText, MinutesAndSecondsRoundedDownWithTwoDigits) {
    const struct {
        double seconds;
        const char* text;
    } cases[] = {
        {65.0, "01:05"},  {65.99, "01:05"}, {247.0, "04:07"}, {59.999, "00:59"}, {60.0, "01:00"},
        {0.4, "00:00"},   {0.0, "00:00"},   {3599.0, "59:59"}, {6000.0, "100:00"}, {36000.5, "600:00"},
        // A count-down that ran past zero within the frame, or a broken value.
        {-0.5, "00:00"},  {-125.0, "00:00"}, {std::nan(""), "00:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(formatCountdown(c.seconds), c.text) << c.seconds;
    // Infinity has no sensible minutes, so only a non-empty result is asked for, not a certain
    // text.
    EXPECT_FALSE(formatCountdown(std::numeric_limits<double>::infinity()).empty());
}

TEST(QuantityText, AnXThenTheNumber) {
    EXPECT_EQ(formatQuantity(3), "x3");
    EXPECT_EQ(formatQuantity(0), "x0");
    EXPECT_EQ(formatQuantity(1250), "x1250");
    EXPECT_EQ(formatQuantity(-1), "x-1");
}

TEST(NumberTexts, TwoDigitsPercentagesAndPlainNumbers) {
    EXPECT_EQ(formatTwoDigits(5), "05");
    EXPECT_EQ(formatTwoDigits(123), "123");
    // The padding counts digits and leaves out the sign, so -5 becomes -05.
    EXPECT_EQ(formatTwoDigits(-5), "-05");
    // The magnitude of the smallest 64-bit value does not fit the signed type, so plain negation
    // would overflow.
    EXPECT_EQ(formatTwoDigits(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");

    EXPECT_EQ(formatPercent(0.45f / 0.9f), "50%");
    EXPECT_EQ(formatPercent(1.0f), "100%");
    EXPECT_EQ(formatPercent(1.3f), "100%");
    // 0.04f is stored slightly below 0.04, so cutting off 3.9999999 instead of rounding it would
    // give 03%.
    EXPECT_EQ(formatPercent(0.04f), "04%");
    EXPECT_EQ(formatPercent(-0.2f), "00%");

    EXPECT_EQ(formatNumber(35.0f), "35");
    EXPECT_EQ(formatNumber(100.0f), "100");
    EXPECT_EQ(formatNumber(2.5f), "2.5");
    // Negative zero must not show its sign.
    EXPECT_EQ(formatNumber(-0.0f), "0");
}

}  // namespace
