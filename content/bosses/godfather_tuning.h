#pragma once
// Designer numbers of both GodFather forms, read from assets/enemies: godfather15.json and
// godfather20.json (figure and skin, size, hit zones, stats, timings, probes, throw and barrage
// points, the rock, the platforms and the power bar). What they share with the soldiers (the
// battlefield layers, effects, feedback, particles) comes from the soldiers' tuning. A bad
// file gives a message naming the file and the field. Points are world units from his feet,
// facing left.

#include "content/enemies/soldier_tuning.h"

#include <string>

namespace content {

struct GodFatherLook {
    std::string figure;
    std::string skin;
    float scale = 1.0f;
    PointTuning solid;  // his solid body, standing on his feet: lands him, stops the archer's arrows
    ZoneTuning head, body, legs;
};

struct GodFatherStats {
    float healthLevel0 = 0.0f;
    float healthPerLevel = 20.0f;
    float damageLevel0 = 0.0f;
    float timeWaitAttackSet = 0.0f;
    float timeWaitInstantiateArrowSet = 0.0f;
    float timeFromDieToDestroyObject = 0.0f;
};

struct GodFatherRockTuning {
    float radius = 0.3f;
    float gravityScale = 1.0f;
    float timeSetCollider = 0.1f;
};

struct GodFather15Tuning {
    GodFatherLook look;
    GodFatherStats stats;
    float timeWaitIntroSet = 0.0f;
    float timeWaitGrowlSet = 0.0f;
    float timeWaitDizzySet = 1.77f;
    float timeWaitDeactivateSet = 5.0f;
    float timeBetweenDropCameraMoveSet = 0.0f;
    float timeBetweenDropCameraGrowlSet = 0.0f;
    float timeBetweenDropCamera = 0.2f;
    float moveSpeedWalk = 3.0f;
    float moveSpeedDizzyRun = 10.0f;
    PointTuning fightPoint;
    float fightRange = 0.0f;
    PointTuning stopPoint;
    float stopRange = 0.0f;
    PointTuning throwFrom, throwEnd;
    PointTuning dizzyPoint;
    float dizzyLifetime = 0.0f;  // how long the stars over his head last
    GodFatherRockTuning rock;
};

struct GodFather20Tuning {
    GodFatherLook look;
    GodFatherStats stats;
    float timeWaitIntroSet = 2.1f;
    float timeWaitStartIntroSet = 0.15f;
    float timeWaitAttackSkillSet = 0.0f;
    float timeWaitNextAttackSkillSet = 0.0f;
    float timeGotPowerLowHPSet = 0.0f;
    float timeBetweenDropCameraMoveSet = 0.0f;
    float timeBetweenDropCameraGrowlSet = 0.0f;
    float timeBetweenDropCamera = 0.2f;
    float timeSetUpShowInviSet = 0.1f;
    float dropSpeed = 20.0f;
    PointTuning groundPoint;
    float groundRange = 0.0f;
    PointTuning throwFrom, throwEnd;
    PointTuning barragePoint;
    float moveSpeedSkill = 0.0f;
    float timeBetweenTwoTimeDropSKillSet = 0.0f;
    PointTuning platformSize;
    float platformTop = 0.0f;  // the slab's top, above the platform's place
    PointTuning powerBarPoint;  // the bar's centre
    PointTuning powerBarSize;
    GodFatherRockTuning rock;
};

struct GodFatherTuning {
    SoldierTuning shared;
    GodFather15Tuning wave15;
    GodFather20Tuning wave20;
};

// The GodFather files, under the enemies folder.
inline constexpr const char* kGodFatherFiles[] = {"godfather15.json", "godfather20.json"};

combat::TuningResult<GodFather15Tuning> parseGodFather15(const std::string& jsonText, const std::string& fileName);
combat::TuningResult<GodFather20Tuning> parseGodFather20(const std::string& jsonText, const std::string& fileName);

// Loads the soldiers' tuning (see loadSoldierTuning) and the GodFather files of `folder`; the
// first bad file ends the load.
combat::TuningResult<GodFatherTuning> loadGodFatherTuning(const std::string& folder, const std::string& combatFolder);

}  // namespace content
