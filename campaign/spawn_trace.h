#pragma once
// A line per campaign enemy as it appears: which level, wave and entry of the wave sent it,
// its pool tag, enemy level, launch speed, where it stands and when (seconds of game time
// since the level started). The app publishes a trace in the registry when it is asked to
// (--trace-spawns); where none is published, nothing is told.

#include "platform/core/math.h"

#include <functional>
#include <string>
#include <string_view>

namespace campaign {

struct SpawnRecord {
    int level = 0;  // the campaign level, 1-based
    int wave = 0;
    int entry = 0;  // the enemy's place in its wave, 1-based
    std::string_view tag;
    int enemyLevel = 0;
    float forceAttack = 0.0f;
    platform::Vec3 point;
    double time = 0.0;
};

// "spawn: level 1 wave 1 entry 1 tag ArcheryCampaignOnSky enemy-level 1 force 8.5 point 7.50 -0.60 time 6.23"
std::string spawnTraceLine(const SpawnRecord& record);

class SpawnTrace {
public:
    explicit SpawnTrace(std::function<void(const std::string& line)> sink) : sink_(std::move(sink)) {}

    void spawned(const SpawnRecord& record) const {
        if (sink_) sink_(spawnTraceLine(record));
    }

    // Tells the published trace, if any.
    static void tell(const SpawnRecord& record);

private:
    std::function<void(const std::string& line)> sink_;
};

}  // namespace campaign
