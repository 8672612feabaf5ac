#pragma once
// Designer numbers of the foot and ranged soldiers, read from assets/enemies/*.json: one file
// per kind (figure, stats, timings, reach, firing points, tilt) and battlefield.json (the
// collision layers, the hit zones of a figure, the sky carriers). A bad file gives a message
// naming the file and the field.

#include "combat/combat_tuning.h"
#include "content/effects/particle_recipes.h"

#include <cstdint>
#include <optional>
#include <string>

namespace content {

struct PointTuning {
    float x = 0.0f;
    float y = 0.0f;
};

struct SoldierKindTuning {
    std::string figure;
    float scale = 1.0f;
    // Stats.
    float healthLevel0 = 0.0f;
    float healthPerLevel = 20.0f;
    float damageLevel0 = 0.0f;
    float attackSpeed = 0.0f;  // attacks per second in campaign mode
    // Timings.
    float timeKnockBackSet = 0.0f;
    float timeWaitAttackSet = 0.0f;
    float timeFromDieToDestroyObject = 0.0f;
    // Walker (melee kinds and the walking ranged variants): speed, stop range and where the
    // range probe sits, from the feet.
    float moveSpeed = 0.0f;
    float rangeMove = 0.0f;
    PointTuning probe;
    // Melee: the strike circle, from the feet.
    float attackRange = 0.0f;
    PointTuning strike;
    // Throwers and bowmen: when the missile leaves and the two firing points, from the
    // upper-body pivot (the figure's aim bone).
    float timeWaitInstantiateArrowSet = 0.0f;
    PointTuning release;
    PointTuning releaseEnd;
    // Javelin thrower and archer: the tilt before the release.
    float timeRotateSet = 0.0f;
    int minRandom = 0;
    int maxRandom = 0;
};

struct ZoneTuning {
    PointTuning centre;  // figure units from the feet
    PointTuning size;
};

struct PatrolTuning {
    float rangeMoveSet = 0.0f;
    float moveSpeed = 0.0f;
};

struct BattlefieldTuning {
    int enemyHead = 8, enemyBody = 9, enemyLegs = 10, enemyMain = 11;
    int archerMain = 12, archerHead = 13, archerBody = 14, archerLegs = 15;
    int ground = 18, enemyMissile = 19;
    ZoneTuning head, body, legs;
    float aimPivotY = 1.0f;  // figure units from the feet to the aim bone
    PatrolTuning patrolLR, patrolTB;
    float ledgeWidth = 1.4f;

    // Every layer the archer's colliders are on.
    std::uint32_t archerLayers() const {
        return (1u << archerMain) | (1u << archerHead) | (1u << archerBody) | (1u << archerLegs);
    }
};

struct SoldierTuning {
    BattlefieldTuning field;
    SoldierKindTuning sword, spear, axe, javelin, archer, crossbow;
    // From the combat files: the status effects every enemy carries, the head-shot coin,
    // and the probes of the missiles the scene shows.
    combat::EffectTuning effects;
    combat::FeedbackTuning feedback;
    combat::ProjectileTuning projectiles;
    // From assets/effects: the particles of hits, fire and poison on a soldier.
    ParticleRecipes particles;
};

enum class SoldierKind { Melee, Axe, Javelin, Archer, Crossbow };

combat::TuningResult<SoldierKindTuning> parseSoldierKind(const std::string& jsonText, const std::string& fileName,
                                                         SoldierKind kind);
combat::TuningResult<BattlefieldTuning> parseBattlefield(const std::string& jsonText, const std::string& fileName);

// Loads battlefield.json and the six kind files from a folder (normally assets/enemies), the
// combat tuning from `combatFolder` (normally assets/combat) and the particle recipes of the
// asset folder; the first bad file ends the load.
combat::TuningResult<SoldierTuning> loadSoldierTuning(const std::string& folder, const std::string& combatFolder);

}  // namespace content
