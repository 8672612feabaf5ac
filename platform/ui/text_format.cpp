/*
 * Turns numbers into short display texts. formatCountdown and formatPercent bring NaN and
 * out-of-range input into bounds before converting to an integer, then share formatTwoDigits for
 * the padding.
 */
#include "platform/ui/text_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace platform::ui {

std::string formatTwoDigits(std::int64_t value) {
    const bool negative = value < 0;
    // Through unsigned so the most negative value does not overflow.
    const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    std::string digits = std::to_string(magnitude);
    // Padding goes on the magnitude before the sign is added, so the minus does not count as a
    // digit.
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    return negative ? "-" + digits : digits;
}

std::string formatCountdown(double seconds) {
    if (!(seconds > 0.0)) return "00:00";  // also NaN
    // Whole seconds first, so the minutes and seconds are rounded down alike.
    constexpr double cap = static_cast<double>(std::numeric_limits<std::int64_t>::max() / 2);
    // The cap keeps the cast within the integer's range, even for infinity. 125.9 becomes 125,
    // then 2 minutes and 5 seconds.
    const auto whole = static_cast<std::int64_t>(std::floor(std::min(seconds, cap)));
    return formatTwoDigits(whole / 60) + ":" + formatTwoDigits(whole % 60);
}

std::string formatQuantity(std::int64_t count) { return "x" + std::to_string(count); }

std::string formatPercent(float fraction) {
    if (std::isnan(fraction)) fraction = 0.0f;
    const float clamped = fraction < 0.0f ? 0.0f : (fraction > 1.0f ? 1.0f : fraction);
    // Halves round away from zero: 0.125 gives 12.5 and so "13%".
    return formatTwoDigits(std::lround(static_cast<double>(clamped) * 100.0)) + "%";
}

std::string formatNumber(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0.0f ? "Infinity" : "-Infinity";
    if (value == 0.0f) return "0";  // no "-0"
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so the end pointer sets the length.
    return std::string(buffer, result.ptr);
}

}  // namespace platform::ui
