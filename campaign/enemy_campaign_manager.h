#pragma once
// Base of the campaign levels' wave scripts (EnemyLevel_1 ... ): for each wave, which enemies
// come from the pool, where, at what level and with what launch speed. The level controller
// starts wave W when the archer reaches his W-th stop point. A wave the level does not script
// only waits and spawns nothing, so the archer walks through its stop point.

#include "campaign/level_script.h"
#include "platform/core/component.h"
#include "platform/core/link.h"
#include "platform/core/math.h"
#include "platform/core/sequence.h"

#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace combat {
class ObjectPooler;
}  // namespace combat

namespace campaign {

class CampaignManager;

inline constexpr int kMaxWaves = 5;

class EnemyCampaignManager : public platform::Component {
public:
    ~EnemyCampaignManager() override;

    // Spawn points of waves 1 to 5; element k is where the wave's (k+1)-th enemy appears.
    std::vector<platform::Vec3> arrTransformEnemyWave1;
    std::vector<platform::Vec3> arrTransformEnemyWave2;
    std::vector<platform::Vec3> arrTransformEnemyWave3;
    std::vector<platform::Vec3> arrTransformEnemyWave4;
    std::vector<platform::Vec3> arrTransformEnemyWave5;
    // The level's number of waves: it is won at this stop point once the wave is dead.
    int maxWave = 0;
    platform::Link<combat::ObjectPooler> enemyPooler;
    platform::Link<CampaignManager> campaignManager;

    virtual platform::Sequence CreateWave1IE(float time);
    virtual platform::Sequence CreateWave2IE(float time);
    virtual platform::Sequence CreateWave3IE(float time);
    virtual platform::Sequence CreateWave4IE(float time);
    virtual platform::Sequence CreateWave5IE(float time);

    void CreateEnemyWave1(float time);
    void CreateEnemyWave2(float time);
    void CreateEnemyWave3(float time);
    void CreateEnemyWave4(float time);
    void CreateEnemyWave5(float time);

    // The spawn points of wave 1..5 (empty for any other number).
    const std::vector<platform::Vec3>& spawnPoints(int wave) const;
    std::vector<platform::Vec3>* spawnPointsOf(int wave);

    void start() override;

    // The level's script, when it has one, so that the scene start can check it.
    virtual const LevelScript* levelScript() const { return nullptr; }

protected:
    EnemyCampaignManager() : platform::Component(platform::Tick::None) {}

    // The scripted wave: the level controller's counter is set to the number of spawns at
    // once, then one enemy appears every `time` seconds, the first after `time`, each at
    // the spawn point of the wave that it names.
    platform::Sequence spawnWave(float time, int wave, std::span<const WaveSpawn> spawns, int enemyLevel);

private:
    platform::Sequence waitOnly(float time);
    // Removed with its scene; the two references are plain pointers, dropped if either goes.
    void takeScene();
    // A tag the enemy pool does not know would leave its wave uncleared for ever: each is
    // reported once, when the scene has started and the pool is filled, rather than at every
    // spawn.
    void reportTagsMissingFromThePool() const;
    platform::Sequence reportOnceThePoolIsFilled();

    double startedAt_ = 0.0;  // game time at the level's start, for the spawn trace
};

}  // namespace campaign
