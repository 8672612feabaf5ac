/*
 * Routes each of the five wave slots either to the level's script or to the base class, depending
 * on whether the script has that wave.
 */
#include "campaign/scripted_campaign_level.h"

namespace campaign {

using platform::Sequence;

// The wave counts from 1 and is not checked here, so call this only once scripts(wave) has held;
// wave 3 reads entry 2 of the list.
Sequence ScriptedCampaignLevel::playWave(float time, int wave) {
    return spawnWave(time, wave, script.waves[static_cast<std::size_t>(wave - 1)], script.enemyLevel);
}

Sequence ScriptedCampaignLevel::CreateWave1IE(float time) {
    return scripts(1) ? playWave(time, 1) : EnemyCampaignManager::CreateWave1IE(time);
}
Sequence ScriptedCampaignLevel::CreateWave2IE(float time) {
    return scripts(2) ? playWave(time, 2) : EnemyCampaignManager::CreateWave2IE(time);
}
Sequence ScriptedCampaignLevel::CreateWave3IE(float time) {
    return scripts(3) ? playWave(time, 3) : EnemyCampaignManager::CreateWave3IE(time);
}
Sequence ScriptedCampaignLevel::CreateWave4IE(float time) {
    return scripts(4) ? playWave(time, 4) : EnemyCampaignManager::CreateWave4IE(time);
}
Sequence ScriptedCampaignLevel::CreateWave5IE(float time) {
    return scripts(5) ? playWave(time, 5) : EnemyCampaignManager::CreateWave5IE(time);
}

}  // namespace campaign
