#pragma once
// Designer numbers of the Viking, read from assets/enemies/viking_boss.json: his figure, stats,
// timings, the mover's speeds, the fight-range probe, the attack-range circle and the strike,
// his solid outline and hit zones, and the shield (how many arrows it swallows, its layer and
// outline). Points are world units from his feet, facing left. A bad file gives a message
// naming the file and the field.

#include "combat/tuning_result.h"
#include "content/enemies/soldier_tuning.h"

#include <string>
#include <vector>

namespace content {

inline constexpr const char* kVikingTuningFile = "enemies/viking_boss.json";

// A circle probe: its centre from the feet and its radius.
struct BossProbeTuning {
    PointTuning centre;
    float range = 0.0f;
};

struct BossMoverTuning {
    float moveSpeed = 7.0f;
    bool baka = false;
};

struct VikingTuning {
    std::string figure;
    float scale = 1.0f;
    std::string shieldlessSkin;
    float healthLevel0 = 0.0f;
    float damageLevel0 = 0.0f;
    float attackSpeed = 0.0f;
    float timeKnockBackSet = 0.0f;
    float timeWaitAttackSet = 0.0f;
    float timeFromDieToDestroyObject = 0.0f;
    float timeSmileSet = 0.0f;
    float timeDropShieldSet = 0.0f;
    float timeBetweenDropCamera = 0.0f;
    BossMoverTuning mover;
    float chargeSpeed = 4.0f;
    float moveSpeedShield = 1.5f;
    float moveSpeedNoShield = 3.0f;
    BossProbeTuning fightRange, attackRange, strike;
    ZoneTuning outline;  // the solid box that stops arrows and lands him
    ZoneTuning head, body, legs;
    int countAttack = 0;
    int shieldLayer = 22;
    PointTuning shieldCentre;
    std::vector<PointTuning> shieldOutline;  // around shieldCentre
};

combat::TuningResult<VikingTuning> parseVikingTuning(const std::string& jsonText, const std::string& fileName);

// The reading of the parts both bosses' files share.
namespace boss_fields {
PointTuning point(const platform::DataField& read, const std::string& path);
ZoneTuning zone(const platform::DataField& read, const std::string& path);
BossProbeTuning probe(const platform::DataField& read, const std::string& path);
BossMoverTuning mover(const platform::DataField& read, const std::string& path);
}  // namespace boss_fields

}  // namespace content
