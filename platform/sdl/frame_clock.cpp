/*
 * Returns the fixed frame time if set, otherwise the gap since the previous reading, never below
 * zero.
 */
#include "platform/sdl/frame_clock.h"

namespace platform::sdl {

double FrameClock::frameSeconds(double now) {
    if (fixed()) return fixed_;
    if (restart_) {
        restart_ = false;
        last_ = now;
        return 0.0;
    }
    const double elapsed = now - last_;
    last_ = now;
    return elapsed > 0.0 ? elapsed : 0.0;
}

}  // namespace platform::sdl
