#pragma once
// The wave script of campaign level N, EnemyLevel_1 ... EnemyLevel_25: the shared scripted
// level under the level's own name. Its waves are the level's row of
// assets/campaign/wave_table.json, their spawn points in level_NN.json; the level's name is one line, `using EnemyLevel_N = EnemyLevel<N>;`, in enemy_level_N.h.

#include "campaign/scripted_campaign_level.h"

namespace campaign {

inline constexpr int kCampaignLevels = 25;

template <int N>
class EnemyLevel final : public ScriptedCampaignLevel {
    static_assert(N >= 1 && N <= kCampaignLevels, "the campaign has levels 1 to 25");

public:
    static constexpr int levelNumber = N;
};

}  // namespace campaign
