#pragma once
// The Viking's behaviour: he charges in, stops to smile at the archer (held meanwhile, and the
// boss cannot be hurt), advances slowly behind his shield and fights in melee; once his shield
// breaks he stands through the shield drop, then moves twice as fast, flinches when hit on the
// way in and swings with his other set of animations. The base's stagger and fixed step serve
// him as they are.

#include "combat/enemy_controller.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"

#include <cstdint>
#include <vector>

namespace enemies {

class BossCheckMove;
class BossMove;

class VikingBossController : public combat::EnemyController {
public:
    std::vector<platform::Ref<platform::GameObject>> arrBodyPartViking;
    bool WasShieldBroken = false;
    bool IsOnTimeDropShield = false;
    float timeDropShieldSet = 0.0f;
    float timeDropShield = 0.0f;
    bool IsOnRangeFight = false;
    bool WasSmile = false;
    float timeSmileSet = 0.0f;
    float timeSmile = 0.0f;
    bool WasSetLayer = false;
    platform::Ref<platform::GameObject> checkAttackPoint;
    float checkAttackRange = 0.0f;
    std::uint32_t playerLayer = 0;
    bool IsOnRangeAttack = false;
    float timeBetweenDropCamera = 0.0f;
    platform::Ref<BossCheckMove> bossCheckMove;
    platform::Ref<BossMove> bossMove;
    // The mover's speeds: the charge while the archer is out of the fight range, and the
    // advance behind the shield and without it (designer values).
    float chargeSpeed = 4.0f;
    float moveSpeedShield = 1.5f;
    float moveSpeedNoShield = 3.0f;

    void SetUp(int level, float forceAttack) override;
    void update() override;
    void CheckAttack() override;

    void CheckAttackRange();
    void CheckAnimation();
    void SetVikingAnimation();
    void DropShield();

private:
    bool moverStopped() const;
    void setMoverStopped(bool stopped);
    void setMoveSpeed(float speed);
    void endSmile();
};

}  // namespace enemies
