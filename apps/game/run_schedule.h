#pragma once
// When a run stops and when its screenshots are taken, counted in frames of a
// fixed frame time, so the same command line gives the same pictures.

#include "apps/game/game_options.h"

#include <optional>
#include <vector>

namespace game {

class RunSchedule {
public:
    // Headless runs with no limit of their own stop after this much game time
    // (or right after their last screenshot, unless they play themselves).
    static constexpr double kDefaultHeadlessSeconds = 5.0;
    // A headless self-playing run ends itself when it is over; this (per level it plays) only
    // bounds one that hangs.
    static constexpr double kAutoplayHeadlessSeconds = 900.0;

    RunSchedule(const GameOptions& options, double frameSeconds, bool headless);

    // Frames to run before stopping; none: until the window is closed.
    std::optional<long> frameLimit() const { return limit_; }
    // The screenshots due once `frame` frames (1, 2, ...) have run.
    std::vector<ScreenshotRequest> dueAfter(long frame) const;
    // The frame a screenshot at this many seconds is taken after.
    long frameFor(double seconds) const;

private:
    double frameSeconds_;
    std::vector<ScreenshotRequest> shots_;
    std::optional<long> limit_;
};

}  // namespace game
