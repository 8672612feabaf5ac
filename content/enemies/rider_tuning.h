#pragma once
// Designer numbers of the mounted enemies, read from assets/enemies: horse.json (the horse's
// figure, layer, health per level, speeds, walk-in distance, death delay, and where the rider
// sits: his zones and the height of his aim) and one file per rider (figure, the horse's skin
// under him, stats, timings, firing points, tilt). What they share with the soldiers (the
// battlefield, effects, feedback, particles) comes from the soldiers' tuning. A bad file gives
// a message naming the file and the field.

#include "content/enemies/soldier_tuning.h"

#include <optional>
#include <string>

namespace content {

struct HorseTuning {
    std::string figure;
    float scale = 1.0f;
    int layer = 21;            // the horse zone's layer, which the archer's arrows look for
    float healthLevel0 = 0.0f;  // horse health per level
    float moveSpeedWalk = 0.0f;
    float moveSpeedRun = 0.0f;
    float rangeMoveSet = 0.0f;
    float timeWaitAnmDieSet = 0.0f;
    ZoneTuning horse, head, body, legs;  // world units from the hooves, facing left
    float aimPivotY = 1.8f;              // the rider's aim bone, from the hooves
};

struct RiderKindTuning {
    std::string figure;
    std::string horseSkin;
    float healthLevel0 = 0.0f;
    float healthPerLevel = 20.0f;
    float damageLevel0 = 0.0f;
    float timeKnockBackSet = 0.0f;
    float timeWaitAttackSet = 0.0f;
    float timeFromDieToDestroyObject = 0.0f;
    float timeWaitInstantiateArrowSet = 0.0f;
    PointTuning release;  // from the upper-body pivot, facing left
    PointTuning releaseEnd;
    // Bowman and javelin thrower: the lean before the release.
    float timeRotateSet = 0.0f;
    int minRandom = 0;
    int maxRandom = 0;

    // Where an infinity rider's shot leaves and how he leans, when his file gives them apart
    // ("infinity": the infinity bowman lobs where the campaign bowman shoots a bolt).
    struct Aim {
        PointTuning release, releaseEnd;
        float timeRotateSet = 0.0f;
        int minRandom = 0;
        int maxRandom = 0;
    };
    std::optional<Aim> infinityAim;
};

struct RiderTuning {
    SoldierTuning shared;
    HorseTuning horse;
    RiderKindTuning bow, crossbow, javelin;
};

enum class RiderKind { Bow, Crossbow, Javelin };

// The rider files, under the enemies folder.
inline constexpr const char* kRiderFiles[] = {"horse.json", "horse_bow.json", "horse_crossbow.json", "horse_javelin.json"};

combat::TuningResult<HorseTuning> parseHorse(const std::string& jsonText, const std::string& fileName);
combat::TuningResult<RiderKindTuning> parseRiderKind(const std::string& jsonText, const std::string& fileName,
                                                     RiderKind kind);

// Loads the soldiers' tuning (see loadSoldierTuning) and the rider files of `folder`; the
// first bad file ends the load. The horse's death delay must be shorter than each rider's
// removal time, or the riderless horse would never gallop.
combat::TuningResult<RiderTuning> loadRiderTuning(const std::string& folder, const std::string& combatFolder);

}  // namespace content
