#pragma once
// Wall time of one action as the median of several rounds, each round freshly prepared, so
// that one slow moment of a shared machine (or of its disk) does not set the figure.

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

namespace bench {

// Seconds `act()` takes, once.
template <class Act>
double secondsOf(Act&& act) {
    const auto start = std::chrono::steady_clock::now();
    act();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

inline double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// `prepare()` runs untimed before each round; `act()` is the timed part. Seconds.
template <class Prepare, class Act>
double medianSeconds(int rounds, Prepare&& prepare, Act&& act) {
    std::vector<double> times;
    times.reserve(static_cast<std::size_t>(rounds));
    for (int r = 0; r < rounds; ++r) {
        prepare();
        times.push_back(secondsOf(act));
    }
    return median(std::move(times));
}

// The median of `count` calls of `frame()`, each timed on its own, in microseconds.
template <class Frame>
double medianFrameMicroseconds(int count, Frame&& frame) {
    std::vector<double> times;
    times.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) times.push_back(secondsOf(frame) * 1e6);
    return median(std::move(times));
}

}  // namespace bench
