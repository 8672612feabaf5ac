#pragma once
// The GodFather of wave 20: he drops in from the upper right, lands with a camera shake, plays
// his intro (unhurt, the archer held) and two platforms appear. He never walks: he throws a
// rock, then vanishes and reappears at one of four places. Every fifth of his health lost he
// charges a power bar (which the archer's hits drain) and fires a barrage of straight rocks.
// He dies as any enemy does.

#include "combat/enemy_controller.h"
#include "platform/core/engine.h"

namespace combat {
class CheckGround;
}

namespace enemies {

class GodFather20Combat;

class GodFather20Controller : public combat::EnemyController {
public:
    std::vector<platform::Ref<platform::GameObject>> arrGodFatherBodyPart;
    // The power bar: its fill (scaled across from its left end by powerFill) and background.
    platform::Ref<platform::GameObject> power;
    platform::Ref<platform::GameObject> bgPower;
    float powerFill = 0.0f;
    platform::Template platform;
    float timeWaitIntroSet = 2.1f;
    float timeWaitIntro = 0.0f;
    float timeWaitStartIntroSet = 0.15f;
    float timeWaitStartIntro = 0.0f;
    float timeWaitAttackSkillSet = 0.0f;
    float timeWaitAttackSkill = 0.0f;
    bool IsOnTimeAttackSkill = false;
    float timeWaitNextAttackSkillSet = 0.0f;
    float timeWaitNextAttackSkill = 0.0f;
    bool IsOnTimeWaitNextAttackSkill = false;
    float timeGotPowerLowHPSet = 0.0f;
    float timeGotPowerLowHP = 0.0f;
    float timeBetweenDropCameraMoveSet = 0.0f;
    double timeBetweenDropCameraMove = 0.0;
    // Declared for the designer, not used.
    float timeBetweenDropCameraGrowlSet = 0.0f;
    double timeBetweenDropCameraGrowl = 0.0;
    float timeBetweenDropCamera = 0.2f;
    bool IsOnRangeFight = false;
    bool WasIntro = false;
    bool IsTouchGround = false;
    bool backStartPoint = false;
    bool IsTimeCreatePower = false;
    bool IsLowHP = false;
    // The speed of his fall (left and down alike) before he lands.
    float dropSpeed = 20.0f;
    platform::Ref<combat::CheckGround> checkGround;
    platform::Vec3 startPostion{0.0f, 0.0f, 0.0f};

    // A full charge takes 2 s; each hit during one takes a fifth off.
    static constexpr float kPowerPerSecond = 0.5f;
    static constexpr float kPowerPerHit = 0.2f;

    // The place a draw r in [0, 100) sends him to from his landing point.
    static platform::Vec3 placeOf(int r, platform::Vec3 landing);

    void SetUp(int level, float forceAttack) override;
    void update() override;
    void CheckAttack() override;

    void CheckNextAttack();
    void CheckGround();
    void CheckLowHP();
    void CheckCreatePower();
    void CheckAttackSkill();
    void AttackSkill();
    void SetPosition();
    void CheckAnimation();
    void SetGodFatherAnimation();

    // The power bar drawn at its fill.
    void showPower();

private:
    void endIntro();
    void putAwayStuckArrows();
    GodFather20Combat* combat() const;
};

}  // namespace enemies
