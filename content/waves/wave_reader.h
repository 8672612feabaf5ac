#pragma once
// Reads the waves of a level file with the designer-data reader, so a bad wave is refused as
// "<file>: <field>: <problem>". A wave is two lists: its spawn points, each {"x", "y"}, and
// the enemies it sends, each {"tag", "forceAttack", "point"}: a pool tag of the mode's
// vocabulary, the launch speed of what the enemy throws or shoots, and the index of the
// spawn point it appears at. A campaign wave and an infinity sub-wave read the same way.

#include "combat/wave_spawn.h"
#include "platform/core/math.h"
#include "platform/data/data_field.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace content {

// The pool tags a mode may send and the word for them in messages ("campaign enemy").
struct TagVocabulary {
    std::span<const std::string_view> tags;
    std::string_view kind;
};

// The spawn points in `list`, reported as "<list>[k].x".
std::vector<platform::Vec3> readSpawnPoints(const platform::DataField& list);

// The enemies in `list`, reported as "<list>[k].tag"; each point must be below `pointCount`,
// the number of spawn points the wave has (`pointsPath` names them in the message).
std::vector<combat::WaveSpawn> readWaveSpawns(const platform::DataField& list, const TagVocabulary& vocabulary,
                                              std::size_t pointCount, const std::string& pointsPath);

}  // namespace content
