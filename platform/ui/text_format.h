#pragma once
// The game's number texts: count-downs as minutes ":" seconds (each rounded
// down, at least two digits), quantities as "x" and the number, percentages
// with at least two digits, and plain numbers without needless decimals.

#include <cstdint>
#include <string>

namespace platform::ui {

// 247 s -> "04:07", 65.9 s -> "01:05", 6000 s -> "100:00". A count-down that
// has run past zero (or is not a number) shows "00:00".
std::string formatCountdown(double seconds);

// 3 -> "x3".
std::string formatQuantity(std::int64_t count);

// At least two digits: 5 -> "05", 123 -> "123", -5 -> "-05".
std::string formatTwoDigits(std::int64_t value);

// A fraction 0..1 as a rounded percentage of at least two digits: 0.5 -> "50%",
// 0.04 -> "04%"; clamped to 0..100.
std::string formatPercent(float fraction);

// The shortest text that reads back as the same float: 35 -> "35", 2.5 -> "2.5".
std::string formatNumber(float value);

}  // namespace platform::ui
