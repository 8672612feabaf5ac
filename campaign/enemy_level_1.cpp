/*
 * Holds level 1's two waves and hands each to the shared spawning sequence; wave numbers count
 * from 1, script indexes from 0.
 */
#include "campaign/enemy_level_1.h"

namespace campaign {

const LevelScript& EnemyLevel_1::script() {
    // Static, so spans into its waves stay valid while a sequence runs.
    static const LevelScript kScript{
        1,
        {
            {{"ArcheryCampaignOnSky", 8.5f}, {"ArcheryCampaignOnSky", 8.5f}},
            {{"ArcheryCampaignOnGround", 8.5f}, {"ArcheryCampaignOnSky", 8.5f}},
        },
    };
    return kScript;
}

platform::Sequence EnemyLevel_1::CreateWave1IE(float time) {
    return spawnWave(time, 1, script().waves[0], script().enemyLevel);
}

platform::Sequence EnemyLevel_1::CreateWave2IE(float time) {
    return spawnWave(time, 2, script().waves[1], script().enemyLevel);
}

}  // namespace campaign
