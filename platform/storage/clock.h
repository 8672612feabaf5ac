#pragma once
// Where the game reads the date and time: the current UTC instant and the local time
// zone's offset. The engine publishes one in the registry; tests publish a FakeClock.

#include "platform/storage/date_time.h"

#include <cstdint>

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;

    // Ticks since 0001-01-01 00:00:00 UTC.
    virtual std::int64_t utcNowTicks() const = 0;
    // Local time minus UTC, in ticks, in force at the given UTC instant.
    virtual std::int64_t utcOffsetAt(std::int64_t utcTicks) const = 0;
    // Local time minus UTC, in ticks, in force at the given local wall-clock time.
    virtual std::int64_t utcOffsetForLocal(std::int64_t localTicks) const = 0;

    DateTime utcNow() const { return {utcNowTicks(), DateKind::Utc}; }
    DateTime localNow() const {
        const std::int64_t utc = utcNowTicks();
        return {utc + utcOffsetAt(utc), DateKind::Local};
    }
};

}  // namespace platform
