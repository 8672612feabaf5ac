/*
 * Runs a level's waves as timed sequences: a wave call starts the matching virtual sequence, which
 * a level overrides to send its scripted enemies through spawnWave. The level controller's count
 * of fighting enemies is set before the first enemy appears and lowered for each one that fails to
 * spawn. At scene start the script's tags are checked against the enemy pool, after waiting for
 * the pool to be filled if need be.
 */
#include "campaign/enemy_campaign_manager.h"

#include "campaign/campaign_manager.h"
#include "campaign/spawn_trace.h"
#include "combat/object_pooler.h"
#include "platform/core/log.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace campaign {

using platform::Sequence;
using platform::WaitSeconds;

EnemyCampaignManager::~EnemyCampaignManager() = default;

void EnemyCampaignManager::start() {
    startedAt_ = engine().time().time;
    takeScene();
    // Checking tags before the rings exist could report enemies the pool is still about to add, so
    // the check moves to a sequence.
    if (enemyPooler && !enemyPooler->ringsBuilt()) {
        startSequence(reportOnceThePoolIsFilled());
        return;
    }
    reportTagsMissingFromThePool();
}

Sequence EnemyCampaignManager::reportOnceThePoolIsFilled() {
    // The pool fills its rings at its own scene start, which may come after this one.
    for (;;) {
        // Looked up afresh each frame, so the wait ends quietly if the pool is gone instead of
        // polling forever.
        enemyPooler = combat::ObjectPooler::Instance();
        if (!enemyPooler) co_return;
        if (enemyPooler->ringsBuilt()) break;
        co_await platform::NextFrame{};
    }
    reportTagsMissingFromThePool();
}

// Tags already reported are skipped, so one missing from waves 2 and 4 gives a single error that
// names wave 2. Without a script or a pool nothing is checked.
void EnemyCampaignManager::reportTagsMissingFromThePool() const {
    const LevelScript* script = levelScript();
    if (!script || !enemyPooler) return;
    std::vector<std::string_view> reported;
    for (std::size_t w = 0; w < script->waves.size(); ++w) {
        for (const WaveSpawn& spawn : script->waves[w]) {
            if (enemyPooler->hasTag(spawn.tag) || std::find(reported.begin(), reported.end(), spawn.tag) != reported.end()) continue;
            reported.push_back(spawn.tag);
            platform::Log::error("level script: the enemy pool has no \"" + std::string(spawn.tag) + "\" (first sent in wave " +
                                 std::to_string(w + 1) + "); those enemies will never appear");
        }
    }
}

void EnemyCampaignManager::takeScene() {
    enemyPooler = combat::ObjectPooler::Instance();
    campaignManager = CampaignManager::Instance();
}

// Leaves the fighting count untouched, so an unscripted wave adds no enemies to wait for.
Sequence EnemyCampaignManager::waitOnly(float time) { co_await WaitSeconds{time}; }

Sequence EnemyCampaignManager::CreateWave1IE(float time) { return waitOnly(time); }
Sequence EnemyCampaignManager::CreateWave2IE(float time) { return waitOnly(time); }
Sequence EnemyCampaignManager::CreateWave3IE(float time) { return waitOnly(time); }
Sequence EnemyCampaignManager::CreateWave4IE(float time) { return waitOnly(time); }
Sequence EnemyCampaignManager::CreateWave5IE(float time) { return waitOnly(time); }

// The sequence is made through a virtual call, so a level that overrides the wave gets its own
// version started here.
void EnemyCampaignManager::CreateEnemyWave1(float time) { startSequence(CreateWave1IE(time)); }
void EnemyCampaignManager::CreateEnemyWave2(float time) { startSequence(CreateWave2IE(time)); }
void EnemyCampaignManager::CreateEnemyWave3(float time) { startSequence(CreateWave3IE(time)); }
void EnemyCampaignManager::CreateEnemyWave4(float time) { startSequence(CreateWave4IE(time)); }
void EnemyCampaignManager::CreateEnemyWave5(float time) { startSequence(CreateWave5IE(time)); }

std::vector<platform::Vec3>* EnemyCampaignManager::spawnPointsOf(int wave) {
    switch (wave) {
        case 1: return &arrTransformEnemyWave1;
        case 2: return &arrTransformEnemyWave2;
        case 3: return &arrTransformEnemyWave3;
        case 4: return &arrTransformEnemyWave4;
        case 5: return &arrTransformEnemyWave5;
        default: return nullptr;
    }
}

// The const_cast only reuses the switch above; nothing is modified. The empty list is static so
// that the returned reference stays valid for an unknown wave number.
const std::vector<platform::Vec3>& EnemyCampaignManager::spawnPoints(int wave) const {
    static const std::vector<platform::Vec3> kNone;
    const auto* points = const_cast<EnemyCampaignManager*>(this)->spawnPointsOf(wave);
    return points ? *points : kNone;
}

// With two spawns and a time of 1.5, the count becomes 2 at once and the enemies appear 1.5 and 3
// seconds later. An empty wave sets the count to 0, waits once and ends.
Sequence EnemyCampaignManager::spawnWave(float time, int wave, std::span<const WaveSpawn> spawns, int enemyLevel) {
    // The scene may start the wave before this component's own scene start has run.
    if (!campaignManager || !enemyPooler) takeScene();
    // The wave is kept in the sequence itself: the script may change while it waits.
    const std::vector<WaveSpawn> sent(spawns.begin(), spawns.end());
    const int count = static_cast<int>(sent.size());
    // Set before the first wait, so the controller does not see a wave without enemies while the
    // first one is still due.
    if (campaignManager) campaignManager->enemyFighting = count;
    co_await WaitSeconds{time};
    // Unlike the spawns, the points are not copied: this refers to the component's own list, and
    // its size is tested again for each enemy after the waits.
    const std::vector<platform::Vec3>& points = spawnPoints(wave);
    for (int k = 0; k < count; ++k) {
        const WaveSpawn& spawn = sent[static_cast<std::size_t>(k)];
        platform::GameObject* enemy = nullptr;
        // A point outside the list or a missing pool leaves the enemy null, which takes the same
        // failure path as a pool that returns nothing.
        if (spawn.point >= 0 && spawn.point < static_cast<int>(points.size()) && enemyPooler) {
            enemy = enemyPooler->SpawnFromPool(spawn.tag, points[static_cast<std::size_t>(spawn.point)], {}, false,
                                               false, enemyLevel, spawn.forceAttack);
        }
        if (enemy) {
            const platform::Vec3 at = points[static_cast<std::size_t>(spawn.point)];
            SpawnTrace::tell({campaignManager ? campaignManager->id + 1 : 0, wave, k + 1, spawn.tag, enemyLevel,
                              spawn.forceAttack, at, engine().time().time - startedAt_});
        } else {
            // An enemy that cannot appear would never die: it must not hold the archer forever.
            platform::Log::error("wave " + std::to_string(wave) + ": enemy " + std::to_string(k + 1) + " (\"" +
                                 std::string(spawn.tag) + "\") could not be spawned");
            if (campaignManager) campaignManager->enemyFighting -= 1;
        }
        // No wait follows the last enemy, so the sequence ends as soon as it has been handled.
        if (k + 1 < count) co_await WaitSeconds{time};
    }
}

}  // namespace campaign
