#pragma once
// A clock that stands still until told otherwise, in a zone with a fixed offset; for tests
// and tools that must not depend on when or where they run.

#include "platform/storage/clock.h"

namespace platform {

class FakeClock final : public Clock {
public:
    explicit FakeClock(std::int64_t utcTicks = kUnixEpochTicks) : utcTicks_(utcTicks) {}

    std::int64_t utcNowTicks() const override { return utcTicks_; }
    std::int64_t utcOffsetAt(std::int64_t) const override { return offsetTicks_; }
    std::int64_t utcOffsetForLocal(std::int64_t) const override { return offsetTicks_; }

    void setUtcTicks(std::int64_t ticks) { utcTicks_ = ticks; }
    // Sets the clock so that the local wall-clock time reads `local` (ticks in the local zone).
    void setLocalTicks(std::int64_t local) { utcTicks_ = local - offsetTicks_; }
    void advanceTicks(std::int64_t ticks) { utcTicks_ += ticks; }
    void advanceSeconds(double seconds) {
        utcTicks_ += static_cast<std::int64_t>(seconds * static_cast<double>(kTicksPerSecond));
    }
    void setZoneOffsetMinutes(int minutes) { offsetTicks_ = static_cast<std::int64_t>(minutes) * 60 * kTicksPerSecond; }
    std::int64_t zoneOffsetTicks() const { return offsetTicks_; }

private:
    std::int64_t utcTicks_;
    std::int64_t offsetTicks_ = 0;
};

}  // namespace platform
