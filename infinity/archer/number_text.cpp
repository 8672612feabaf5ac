/*
 * Formats floats through fixed stack buffers: one function writes the shortest digits that read
 * back as the same float, the other rounds to two places and trims the tail.
 */
#include "infinity/archer/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace infinity {

std::string floatText(float value) {
    if (std::isnan(value)) return "NaN";
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string floatTextTwoDecimals(float value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(value));
    std::string text(buffer);
    if (text.find('.') != std::string::npos) {
        while (!text.empty() && text.back() == '0') text.pop_back();
        if (!text.empty() && text.back() == '.') text.pop_back();
    }
    // A value such as -0.001 prints as "-0.00" and trims to "-0", so the sign goes here.
    if (text == "-0") text = "0";
    return text;
}

}  // namespace infinity
