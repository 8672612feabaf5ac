#pragma once
// Rounding to the nearest whole number with halves going to the even neighbour (2.5 -> 2,
// 3.5 -> 4), as the wheel rounds its angles and step counts.

#include <cmath>

namespace infinity {

inline int roundHalfEven(double x) {
    const double down = std::floor(x);
    const double rest = x - down;
    if (rest > 0.5) return static_cast<int>(down) + 1;
    if (rest < 0.5) return static_cast<int>(down);
    const int d = static_cast<int>(down);
    return d % 2 == 0 ? d : d + 1;
}

}  // namespace infinity
