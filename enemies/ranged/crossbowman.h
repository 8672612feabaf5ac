#pragma once
// The crossbowman: at the release he snaps his upper body round to the archer and fires a
// bolt whose speed grows with the distance, holds the aim to the end of the cycle and
// straightens up. The campaign classes aim by and shoot at the campaign archer.

#include "combat/enemy_combat.h"
#include "combat/enemy_controller.h"
#include "combat/enemy_stat.h"
#include "platform/core/math.h"

namespace enemies {

// Unsigned angle in degrees between the line from `root` to `archer` and the vertical from
// `root` to the archer's height; 90 (a level aim) when the archer stands exactly at the
// root's height, and 0 when he stands on the root itself.
float aimAngle(platform::Vec3 root, platform::Vec3 archer);

class ScrossBowController : public combat::EnemyController {
public:
    platform::Ref<platform::GameObject> upperBody;  // the part that turns to aim

    void start() override;
    void CheckAttack() override;
    // The aiming angle toward the infinity archer.
    virtual float GetPositionPlayer();
};

class ScrossBowCombat : public combat::EnemyCombat {
public:
    platform::Ref<platform::GameObject> startPoint;  // where the bolt leaves the crossbow
    platform::Ref<platform::GameObject> endPoint;    // ahead of it along the crossbow

    void Attack() override;

protected:
    void shootAt(bool campaign);
};

class ScrossBowStat : public combat::EnemyStat {};

class CrossBowCampaignController : public ScrossBowController {
public:
    // The aiming angle toward the campaign archer.
    float GetPositionPlayer() override;
};

class CrossBowCampaignCombat : public ScrossBowCombat {
public:
    void Attack() override;
};

class CrossBowCampaignStat : public ScrossBowStat {};

}  // namespace enemies
