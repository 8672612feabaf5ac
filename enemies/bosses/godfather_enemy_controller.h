#pragma once
// The GodFather of wave 15: walks in, growls at the archer (unhurt, the archer held), stands
// lobbing rocks, growls again below 60 % health and walks closer between throws until his stop
// circle touches the archer. He is never killed: at no health he is beaten, reels dizzy, runs
// off to the right and is hidden. The camera sinks in jolts with his steps and growls.

#include "combat/enemy_controller.h"
#include "combat/enemy_links.h"
#include "platform/core/engine.h"

#include <cstdint>

namespace enemies {

class BossCheckMove;
class BossMove;

class GodFatherEnemyController : public combat::EnemyController, public combat::FirstLifeBoss {
public:
    platform::Ref<platform::GameObject> dizzyTransform;
    platform::Template dizzyGO;
    bool WasCreateDizzy = false;
    platform::Ref<platform::GameObject> checkRangeStopPoint;
    float checkRangeStopRange = 0.0f;
    std::uint32_t playerLayer = 0;
    bool IsOnRangeStop = false;
    float timeWaitIntroSet = 0.0f;
    float timeWaitIntro = 0.0f;
    // Kept and re-armed, though no behaviour waits on it.
    float timeWaitGrowlSet = 0.0f;
    float timeWaitGrowl = 0.0f;
    bool IsOnRangeFight = false;
    bool WasIntro = false;
    bool wasGrowl = false;
    float timeWaitDizzySet = 1.77f;
    float timeWaitDizzy = 0.0f;
    float timeWaitDeactivateSet = 5.0f;
    float timeWaitDeactivate = 0.0f;
    float timeBetweenDropCameraMoveSet = 0.0f;
    float timeBetweenDropCameraGrowlSet = 0.0f;
    double timeBetweenDropCameraMove = 0.0;
    double timeBetweenDropCameraGrowl = 0.0;
    float timeBetweenDropCamera = 0.2f;
    bool IsLowHP = false;
    // How fast he walks and how fast he runs off, beaten.
    float moveSpeedWalk = 3.0f;
    float moveSpeedDizzyRun = 10.0f;
    platform::Ref<BossMove> bossMove;
    platform::Ref<BossCheckMove> bossCheckMove;
    std::vector<platform::Ref<platform::GameObject>> arrGodFatherBodyPart;

    // Beaten: set by the base TakeDamage at the blow that would have killed him.
    bool WasLose() const override { return wasLose_; }
    void setWasLose(bool lost) override { wasLose_ = lost; }

    void SetUp(int level, float forceAttack) override;
    void update() override;
    void CheckAttack() override;

    void CheckLose();
    void CheckCameraAnimation();
    void CheckRangeFight();
    void CheckRangeStop();
    void CheckAnimation();
    void SetGodFatherAnimation();

private:
    void setMover(bool stopped, float speed);
    // Turns the parts half about y: to the right as he runs off, back at the next spawn.
    void turnParts();

    bool wasLose_ = false;
    bool partsTurned_ = false;
};

}  // namespace enemies
