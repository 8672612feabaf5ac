/*
 * Formats a spawn record as one line of text and passes it to the trace in the app registry, if
 * there is one.
 */
#include "campaign/spawn_trace.h"

#include "platform/core/registry.h"

#include <cstdio>

namespace campaign {

std::string spawnTraceLine(const SpawnRecord& r) {
    // Only the numeric tail goes through this fixed buffer, where snprintf cuts off what does not
    // fit; the tag is joined as a string.
    char numbers[160];
    std::snprintf(numbers, sizeof numbers, " enemy-level %d force %g point %.2f %.2f time %.2f", r.enemyLevel,
                  static_cast<double>(r.forceAttack), static_cast<double>(r.point.x), static_cast<double>(r.point.y),
                  r.time);
    return "spawn: level " + std::to_string(r.level) + " wave " + std::to_string(r.wave) + " entry " +
           std::to_string(r.entry) + " tag " + std::string(r.tag) + numbers;
}

void SpawnTrace::tell(const SpawnRecord& record) {
    if (const SpawnTrace* trace = platform::AppRegistry::get().service<SpawnTrace>()) trace->spawned(record);
}

}  // namespace campaign
