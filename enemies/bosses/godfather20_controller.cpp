/*
 * Runs the boss as a set of flags and countdowns that update steps through each frame: fall,
 * landing pause, intro, then the fight. In the fight IsLowHP, raised by the combat component,
 * starts a charge; a full bar starts the barrage, and a pause follows it before the bar can fill
 * again. CheckAttack, which update does not call, runs the ordinary throw and the change of place
 * after it. The steps write currentState, and SetGodFatherAnimation passes the result to the body
 * parts at the end of the frame.
 */
#include "enemies/bosses/godfather20_controller.h"

#include "combat/arrow_pooler.h"
#include "combat/camera_drop.h"
#include "combat/check_ground.h"
#include "combat/enemy_stat.h"
#include "combat/if_player_arrow.h"
#include "combat/scene_instance.h"
#include "enemies/bosses/godfather20_combat.h"
#include "enemies/bosses/godfather_animation.h"
#include "enemies/bosses/godfather_states.h"
#include "infinity/run_links.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/sorting_layers.h"

#include <algorithm>

namespace enemies {

namespace s = godfather_states;
using platform::sorting_layer_names::Default;
using platform::sorting_layer_names::Player;

platform::Vec3 GodFather20Controller::placeOf(int r, platform::Vec3 landing) {
    // Draws 0 to 25 stay, while 26 to 50, 51 to 75 and 76 to 99 move, so the shares are 26, 25, 25
    // and 24 in 100. Landing at (10, 2), a draw of 60 gives (10, 14.2).
    if (r <= 25) return landing;
    if (r <= 50) return {landing.x - 20.0f, landing.y, 0.0f};
    if (r <= 75) return {landing.x, landing.y + 12.2f, 0.0f};
    return {landing.x - 9.0f, landing.y + 8.14f, 0.0f};
}

GodFather20Combat* GodFather20Controller::combat() const { return gameObject().getComponent<GodFather20Combat>(); }

void GodFather20Controller::SetUp(int level, float forceAttack) {
    EnemyController::SetUp(level, forceAttack);
    // CheckGround makes the body kinematic on landing, so a reused boss must be made dynamic again
    // before he drops.
    if (rb) rb->setKinematic(false);
    IsOnRangeFight = false;
    WasIntro = false;
    IsLowHP = false;
    backStartPoint = false;
    IsOnTimeWaitNextAttackSkill = false;
    IsTimeCreatePower = false;
    // A boss handed out again starts in the air, with no barrage left over.
    IsOnTimeAttackSkill = false;
    IsTouchGround = false;
    powerFill = 0.0f;
    showPower();
    if (bgPower) bgPower->setActive(false);
    timeBetweenDropCameraMove = 0.0;
    timeGotPowerLowHP = timeGotPowerLowHPSet;
    timeWaitAttackSkill = timeWaitAttackSkillSet;
    timeWaitNextAttackSkill = timeWaitNextAttackSkillSet;
    timeWaitStartIntro = timeWaitStartIntroSet;
    timeWaitIntro = timeWaitIntroSet;
    if (auto* run = combat::sceneInstance<infinity::InfinityRun>()) run->StartIntro(timeBetweenDropCamera);
    checkGround = gameObject().getComponentInChildren<combat::CheckGround>(true);
}

void GodFather20Controller::update() {
    const float dt = engine().time().deltaTime;
    if (!IsEnemyDead && isArcherAlive()) {
        CheckNextAttack();
        CheckCreatePower();
        CheckAnimation();
        if (IsOnTimeAttackSkill) AttackSkill();
        CheckLowHP();
    }
    // Outside the check above, so a landing is still noticed when the archer dies during the fall.
    CheckGround();
    // IsOnRangeFight is no distance test here: it marks the end of the pause after landing and
    // lets the intro begin.
    if (IsTouchGround && !IsOnRangeFight) {
        timeWaitStartIntro -= dt;
        if (timeWaitStartIntro < 0.0f) {
            IsOnRangeFight = true;
            timeWaitStartIntro = timeWaitStartIntroSet;
        }
    }
    // Last, so the parts show the state settled on this frame; a dead boss needs it too, to show
    // his death state.
    SetGodFatherAnimation();
}

void GodFather20Controller::CheckGround() {
    if (IsTouchGround || !checkGround || !checkGround->IsTouchGround) return;
    IsTouchGround = true;
    if (rb) {
        rb->setVelocity({0.0f, 0.0f});
        // Once kinematic he is not pulled down by gravity, so he can stay at the raised places of
        // placeOf.
        rb->setKinematic(true);
    }
    if (auto* camera = combat::CameraDrop::Instance()) camera->IsTimeDrop = true;
}

void GodFather20Controller::CheckAnimation() {
    const float dt = engine().time().deltaTime;
    if (!IsOnRangeFight && !IsTouchGround) {
        if (rb) rb->setVelocity(platform::Vec2{-1.0f, -1.0f} * dropSpeed);
        currentState = s::JumpDownToIntro;
        return;
    }
    if (IsOnRangeFight && !WasIntro) {
        currentState = s::Intro;
        holdArcherForIntro(true);
        const double now = engine().time().time;
        if (now > timeBetweenDropCameraMove) {
            if (auto* camera = combat::CameraDrop::Instance()) camera->IsTimeDrop = true;
            timeBetweenDropCameraMove = now + timeBetweenDropCameraMoveSet;
        }
        timeWaitIntro -= dt;
        if (timeWaitIntro < 0.0f) endIntro();
        return;
    }
    if (IsLowHP && !IsTimeCreatePower) {
        // SetUp clears backStartPoint, so he is sent back to his landing point once per spawn, at
        // the first power event.
        if (!backStartPoint) {
            transform().setPosition(startPostion);
            backStartPoint = true;
        }
        IsTimeCreatePower = true;
    } else if (IsOnTimeAttackSkill && !IsOnTimeWaitNextAttackSkill) {
        CheckAttackSkill();
    } else if (!IsAttacking && (!IsTimeCreatePower || IsOnTimeWaitNextAttackSkill)) {
        // Not reached while the bar is charging, which leaves the SkillPrepareIdle set by
        // CheckCreatePower in place.
        currentState = s::Idle;
    }
}

void GodFather20Controller::endIntro() {
    WasIntro = true;
    holdArcherForIntro(false);
    timeWaitIntro = timeWaitIntroSet;
    currentState = s::Idle;
    if (auto* run = combat::sceneInstance<infinity::InfinityRun>()) run->EndIntro();
    const platform::Vec3 here = transform().position();
    // Later places are offsets from this point, so it is taken once he has landed and before any
    // throw moves him.
    startPostion = here;
    if (platform) {
        engine().instantiate(platform, {here.x, here.y + 8.5f, here.z}, {0.0f, 0.0f, 0.0f});
        engine().instantiate(platform, {here.x - 9.0f, here.y + 4.5f, here.z}, {0.0f, 0.0f, 0.0f});
    }
}

void GodFather20Controller::CheckAttackSkill() {
    currentState = s::SkillAttack;
    timeWaitAttackSkill -= engine().time().deltaTime;
    if (timeWaitAttackSkill < 0.0f) {
        // Cleared before update tests the flag, so no rock is fired in the frame that ends the
        // barrage.
        IsOnTimeAttackSkill = false;
        IsOnTimeWaitNextAttackSkill = true;
        timeWaitAttackSkill = timeWaitAttackSkillSet;
    }
}

void GodFather20Controller::CheckCreatePower() {
    // The barrage and the pause after it hold the charge where it is.
    if (!IsTimeCreatePower || IsOnTimeAttackSkill || IsOnTimeWaitNextAttackSkill) return;
    if (bgPower) bgPower->setActive(true);
    currentState = s::SkillPrepareIdle;
    // At 0.5 a second, a hit's 0.2 costs him 0.4 s of charging.
    powerFill = std::min(1.0f, powerFill + engine().time().deltaTime * kPowerPerSecond);
    if (powerFill >= 1.0f) {
        if (bgPower) bgPower->setActive(false);
        powerFill = 0.0f;
        IsOnTimeAttackSkill = true;
        IsTimeCreatePower = false;
    }
    showPower();
}

void GodFather20Controller::showPower() {
    if (!power) return;
    const platform::Vec3 scale = power->transform().localScale();
    power->transform().setLocalScale({std::clamp(powerFill, 0.0f, 1.0f), scale.y, scale.z});
}

void GodFather20Controller::CheckNextAttack() {
    if (!IsOnTimeWaitNextAttackSkill) return;
    timeWaitNextAttackSkill -= engine().time().deltaTime;
    if (timeWaitNextAttackSkill < 0.0f) {
        IsOnTimeWaitNextAttackSkill = false;
        timeWaitNextAttackSkill = timeWaitNextAttackSkillSet;
    }
}

void GodFather20Controller::CheckLowHP() {
    if (!IsLowHP) return;
    setFirstPartLayer(arrGodFatherBodyPart, Player);
    timeGotPowerLowHP -= engine().time().deltaTime;
    if (timeGotPowerLowHP < 0.0f) {
        IsLowHP = false;
        timeGotPowerLowHP = timeGotPowerLowHPSet;
    }
}

void GodFather20Controller::AttackSkill() {
    if (GodFather20Combat* c = combat()) c->AttackSKill();
}

void GodFather20Controller::CheckAttack() {
    if (!WasIntro || IsLowHP) return;
    const double now = engine().time().time;
    if (now > timeAttack) {
        IsAttacking = true;
        const float speed = enemyStat ? enemyStat->attackSpeed : 0.0f;
        // An attackSpeed of 0.5 puts throws 2 s apart; 0 skips the division and leaves no wait
        // between them.
        timeAttack = now + (speed > 0.0f ? 1.0 / speed : 0.0);
    }
    if (!IsAttacking) return;
    setFirstPartLayer(arrGodFatherBodyPart, Player);
    if (!IsEnemyDead) currentState = s::Attack;
    const float step = engine().time().deltaTime;
    timeWaitAttack -= step;
    timeWaitInstantiateArrow -= step;
    // IsDealDamage limits a throw to one Attack. With waits of 1.0 and 0.4 s, the rock leaves just
    // after 0.4 s and he changes place just after 1.0 s.
    if (timeWaitInstantiateArrow < 0.0f && !IsDealDamage) {
        Attack();
        IsDealDamage = true;
    }
    if (timeWaitAttack < 0.0f) {
        // Arrows stuck in him are his children, so they are put away first or they would jump with
        // him to the new place.
        putAwayStuckArrows();
        setFirstPartLayer(arrGodFatherBodyPart, Default);
        SetPosition();
        IsAttacking = false;
        timeWaitAttack = timeWaitAttackSet;
        timeWaitInstantiateArrow = timeWaitInstantiateArrowSet;
        IsDealDamage = false;
        currentState = s::Idle;
    }
}

void GodFather20Controller::putAwayStuckArrows() {
    std::vector<combat::IfPlayerArrow*> stuck;
    gameObject().getComponentsInChildren<combat::IfPlayerArrow>(stuck, true);
    combat::ArrowPooler* pool = combat::ArrowPooler::Instance();
    for (combat::IfPlayerArrow* arrow : stuck) {
        arrow->transform().setParent(pool ? &pool->transform() : nullptr, true);
        arrow->gameObject().setActive(false);
    }
}

void GodFather20Controller::SetPosition() {
    const int r = engine().random().range(0, 100);
    transform().setPosition(placeOf(r, startPostion));
}

void GodFather20Controller::SetGodFatherAnimation() {
    setGodFatherAnimation(*this, arrGodFatherBodyPart, GodFatherForm::Wave20);
}

}  // namespace enemies
