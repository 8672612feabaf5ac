#pragma once
// Designer numbers of the combat core, read from assets/combat/*.json: pool sizes,
// status-effect damages and durations, projectile probes, pop-ups, the coin and the cameras.
// Templates copy these into their components; a bad file gives a message naming file and field.

#include "combat/tuning_result.h"

#include <optional>
#include <string>
#include <vector>

namespace combat {

struct PoolEntry {
    std::string tag;
    int Size = 0;
};

// One battle scene's two pool lists, in order.
struct ScenePoolLists {
    std::vector<PoolEntry> arrows;
    std::vector<PoolEntry> enemies;
};

struct PoolTuning {
    ScenePoolLists campaign;
    ScenePoolLists infinity;
};

struct EffectTuning {
    float percenDamage = 0;
    float timeFireBurnSet = 0;
    float distancePerTimeBurnSet = 0;
    float timePoisonBurnSet = 0;
    float percenDamagePoisonBurn = 0;
    float distancePerTimePoisonBurnSet = 0;
    float timeFreezeSet = 2.75f;
    float timeDizzySet = 0;
    float particleTimeDestroySet = 0.3f;  // one-shot hit and burst particles
    float cloudTimeDestroySet = 0.3f;     // the poison cloud on a poisoned enemy
    float cloudMoveSpeed = 30;            // push of the three drops of a burst
    float dropTimeActivateCollider = 0.5f;
    float dropPointPoisonMoveSpeed = 8;
};

struct ProbeTuning {
    float vision = 0;                  // radius of the tip probe
    float eyeX = 0;                    // the tip, in the projectile's own frame
    float eyeY = 0;
    float timeDisableColliderSet = 0;  // pause of a piercing arrow between two hits
};

struct ProjectileTuning {
    ProbeTuning playerArrow;
    ProbeTuning enemyArrow;
    ProbeTuning axe;
    ProbeTuning javelin;
    ProbeTuning rock;
    float timeDestroyArrowSet = 2;
    float rockTimeSetCollider = 0.1f;
    float axeSpeedRotate = 2;
};

struct FeedbackTuning {
    // Pop-ups: font sizes are in text points; this turns them into world units.
    float worldUnitsPerPoint = 0.02f;
    std::string blockText;
    int driftXMin = -3, driftXMax = 3;  // half-open, whole steps
    int driftYMin = -1, driftYMax = 4;
    float driftStep = 0.3f;
    float driftSpeed = 30;
    // The head-shot coin.
    float coinMoveSpeed = 0;
    float timeDestroyCoinSet = 0.2f;
    int goldPerCoin = 5;
    // Camera shake and sinking move.
    float timeDropCameraSet = 0;
    float offsetY = 0;
    float timeDropCameraMoveSet = 0;
    float offsetYMove = 0;
    // Infinity camera.
    float followOffsetX = 0;
    float followOffsetY = 0;
    float followMoveSpeed = 0;
};

struct CombatTuning {
    PoolTuning pools;
    EffectTuning effects;
    ProjectileTuning projectiles;
    FeedbackTuning feedback;
};

// Parsers take the JSON text and the file name used in messages.
TuningResult<PoolTuning> parsePoolTuning(const std::string& jsonText, const std::string& fileName);
TuningResult<EffectTuning> parseEffectTuning(const std::string& jsonText, const std::string& fileName);
TuningResult<ProjectileTuning> parseProjectileTuning(const std::string& jsonText, const std::string& fileName);
TuningResult<FeedbackTuning> parseFeedbackTuning(const std::string& jsonText, const std::string& fileName);

// Loads pools.json, effects.json, projectiles.json and feedback.json from a folder
// (normally assets/combat); the first bad file ends the load with its message.
TuningResult<CombatTuning> loadCombatTuning(const std::string& folder);

}  // namespace combat
