#pragma once
// The real clock: the system's UTC time and the local time zone of the process.

#include "platform/storage/clock.h"

namespace platform {

class SystemClock final : public Clock {
public:
    std::int64_t utcNowTicks() const override;
    std::int64_t utcOffsetAt(std::int64_t utcTicks) const override;
    std::int64_t utcOffsetForLocal(std::int64_t localTicks) const override;
};

}  // namespace platform
