#pragma once
// The masked boss's behaviour. He runs in, plays his intro (held archer, no harm to him), then
// stands shooting arrows with his upper body tilted at random before each shot. Below 70 % of
// his health he throws the bow away and draws his sword: from then on he sprints at the
// archer, strikes once, leaps, and sprints in again. No attack runs while he changes weapons.

#include "combat/enemy_controller.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"

#include <cstdint>
#include <vector>

namespace enemies {

class BossCheckMove;
class BossMove;

class SecretMaskBossController : public combat::EnemyController {
public:
    std::vector<platform::Ref<platform::GameObject>> arrSecretMaskBossBodyPart;
    bool WasDropBow = false;
    bool IsOnRangeFight = false;
    bool WasIntro = false;
    float timeIntroSet = 2.1f;
    float timeIntro = 0.0f;
    platform::Ref<platform::GameObject> checkAttackPoint;
    float checkAttackRange = 0.0f;
    std::uint32_t playerLayerMask = 0;
    bool IsOnrangeAttack = false;
    bool IsTimeDropBow = false;
    float timeDropBowSet = 1.5f;
    float timeDropBow = 0.0f;
    float jumpSpeed = 0.0f;
    bool IsTimeJump = false;
    float timeJumpSet = 0.5f;
    float timeJump = 0.0f;
    platform::Ref<platform::GameObject> checkGroundPoint;
    float checkGroundRange = 0.0f;
    std::uint32_t ground = 0;
    bool IsTouchGround = false;
    float timeWaitAttackSwordSet = 0.933f;
    float timeWaitAttackSword = 0.0f;
    platform::Ref<platform::GameObject> upperBody;
    float timeBetweenDropCamera = 0.0f;
    bool WasAttack = false;
    platform::Ref<BossCheckMove> bossCheckMove;
    platform::Ref<BossMove> bossMove;
    // The mover's speed in the sword phase's sprint (designer value).
    float runSpeed = 12.0f;

    void SetUp(int level, float forceAttack) override;
    void update() override;
    void CheckKnockBack() override;
    void CheckAttack() override;

    void CheckDropBow();
    void AttackSword();
    void CheckRangeFight();
    void CheckRangeAttack();
    void CheckGround();
    void CheckAnimation();
    void SetSecretMaskAnimation();

private:
    void setMoverStopped(bool stopped);
    void setMoveSpeed(float speed);
    void setBodyKinematic(bool kinematic);
    void endIntro();
    void leap();
    // The bow phase's shot: the upper body tilted forward by a random rate, the release, the
    // tilt back.
    void runBowCycle(float step);
    void tiltUpperBody(float degrees);
    // Back to the start of an attack cycle, upper body upright: a stagger cancels the shot
    // in progress.
    void cancelAttackCycle();
};

}  // namespace enemies
