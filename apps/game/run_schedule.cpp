#include "apps/game/run_schedule.h"

#include <algorithm>
#include <cmath>

namespace game {

RunSchedule::RunSchedule(const GameOptions& options, double frameSeconds, bool headless)
    : frameSeconds_(frameSeconds > 0.0 ? frameSeconds : 1.0 / 60.0), shots_(options.screenshots) {
    if (options.frames) {
        limit_ = *options.frames;
    } else if (options.seconds) {
        limit_ = frameFor(*options.seconds);
    } else if (headless) {
        long last = frameFor(options.autoplay ? kAutoplayHeadlessSeconds * std::max(options.levels, 1)
                                             : kDefaultHeadlessSeconds);
        // A self-playing run goes on past its screenshots to its end.
        if (!shots_.empty() && !options.autoplay) {
            last = 1;
            for (const ScreenshotRequest& s : shots_) last = std::max(last, frameFor(s.atSeconds));
        }
        limit_ = last;
    }
}

long RunSchedule::frameFor(double seconds) const {
    // The first frame whose end reaches that time; the epsilon keeps 1.5 s at
    // 60 frames a second on frame 90 despite rounding.
    const double frames = std::ceil(seconds / frameSeconds_ - 1e-6);
    return std::max(1L, static_cast<long>(frames));
}

std::vector<ScreenshotRequest> RunSchedule::dueAfter(long frame) const {
    std::vector<ScreenshotRequest> due;
    for (const ScreenshotRequest& s : shots_) {
        if (frameFor(s.atSeconds) == frame) due.push_back(s);
    }
    return due;
}

}  // namespace game
