#pragma once
// Designer numbers of the masked boss, read from assets/enemies/mask_boss.json: his figure,
// stats, timings of the intro, the bow shot, the phase change, the sword cycle and the leap,
// the tilt of his bow shot, the firing points, the mover's speeds, the probes (fight range,
// attack range, strike, ground), his solid outline and hit zones. Points are world units
// from his feet, facing left; the firing points from his upper-body pivot. A bad file gives
// a message naming the file and the field.

#include "content/bosses/viking_tuning.h"

#include <string>

namespace content {

inline constexpr const char* kMaskTuningFile = "enemies/mask_boss.json";

struct MaskTuning {
    std::string figure;
    float scale = 1.0f;
    float healthLevel0 = 0.0f;
    float damageLevel0 = 0.0f;
    float attackSpeed = 0.0f;
    float dropBowPercent = 70.0f;
    float timeKnockBackSet = 0.0f;
    float timeWaitAttackSet = 0.0f;
    float timeWaitInstantiateArrowSet = 0.0f;
    float timeFromDieToDestroyObject = 0.0f;
    float timeIntroSet = 2.1f;
    float timeDropBowSet = 1.5f;
    float timeJumpSet = 0.5f;
    float timeWaitAttackSwordSet = 0.933f;
    float timeBetweenDropCamera = 0.0f;
    float timeRotateSet = 0.0f;
    int minRandom = 0;
    int maxRandom = 0;
    float aimPivotY = 1.0f;
    PointTuning release, releaseEnd;
    BossMoverTuning mover;
    float runSpeed = 12.0f;
    float jumpSpeed = 0.0f;
    BossProbeTuning fightRange, attackRange, strike, groundProbe;
    ZoneTuning outline;
    ZoneTuning head, body, legs;
};

combat::TuningResult<MaskTuning> parseMaskTuning(const std::string& jsonText, const std::string& fileName);

}  // namespace content
