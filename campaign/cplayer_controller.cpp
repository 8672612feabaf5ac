/*
 * Turns flags set from outside into the archer's behaviour, frame by frame. Input sets the press
 * and release flags, the level sets walking and winning through LevelView, and the combat part
 * sets IsDie. CheckAnimation ranks them to pick currentState and drives the dots and the bow,
 * CheckShoot spends the release, and UpdateAnimation hands the state to the body parts.
 * CheckAnimation has to run before CheckShoot, which clears IsMouseLeave.
 */
#include "campaign/cplayer_controller.h"

#include "campaign/campaign_manager.h"
#include "campaign/campaign_ui_controller.h"
#include "campaign/cplayer_combat.h"
#include "campaign/cplayer_move.h"
#include "campaign/cplayer_stat.h"
#include "combat/body_part.h"
#include "combat/scene_tags.h"
#include "economy/items_manager.h"
#include "economy/wardrobe/dress_parts.h"
#include "economy/worn_skins.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/core/camera.h"
#include "platform/core/engine.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "shell/audio_manager.h"
#include "shell/sound_names.h"

#include <algorithm>
#include <cmath>

namespace campaign {

using platform::Vec2;
using platform::Vec3;

// The level can reach him from here on, before start has found his parts, so RestoreFullHealth can
// look up the stat part by itself.
void CPlayerController::awake() { publishAs<LevelArcher>(levelView_); }

void CPlayerController::start() {
    timeUserMultiArrow = timeUserMultiArrowSet;
    currentState = combat::archer_states::Idle;
    rb = gameObject().getComponent<platform::Rigidbody2D>();
    playerCombat = gameObject().getComponent<CPlayerCombat>();
    cPlayerStat = gameObject().getComponent<CPlayerStat>();
    playerMove = gameObject().getComponent<CplayerMove>();
    itemsManager = economy::ItemsManager::Instance();
    campaignManager = CampaignManager::Instance();
    // Comes after itemsManager is looked up, because without it all three skin ids stay 0.
    SetUpSkin();
}

void CPlayerController::SetUpSkin() {
    IdHeadSkin = IdBodySkin = IdWeaponSkin = 0;
    if (itemsManager) {
        const economy::WornSkins worn = economy::wornSkins(*itemsManager);
        IdHeadSkin = worn.head;
        IdBodySkin = worn.body;
        IdWeaponSkin = worn.weapon;
    }
    economy::dressBodyParts(arrBodyPart, {IdHeadSkin, IdBodySkin, IdWeaponSkin});
}

void CPlayerController::UpCoinHeadShot(int coin) {
    if (campaignManager) campaignManager->UpdateCoinHeadShot(coin);
}

void CPlayerController::rememberPointer() {
    const platform::Input& input = engine().input();
    if (input.touchCount() > 0) lastPointerScreen_ = input.touch(0).position;
}

Vec3 CPlayerController::pointerWorld() const {
    const platform::Camera* camera = engine().mainCamera();
    if (!camera) return {lastPointerScreen_.x, lastPointerScreen_.y, 0.0f};
    // Converted anew from the stored screen point at each call, so a moving camera shifts the
    // result even under a still finger.
    return camera->screenToWorld(lastPointerScreen_);
}

float CPlayerController::aimAngle() const {
    if (!upperBody) return 0.0f;
    // fmod keeps the sign of its input, so both ends need a wrap: 350 becomes -10 and -200 becomes
    // 160. The result lies above -180 and at most at 180.
    float degrees = std::fmod(upperBody->transform().localEulerAngles().z, 360.0f);
    if (degrees > 180.0f) degrees -= 360.0f;
    if (degrees <= -180.0f) degrees += 360.0f;
    return degrees;
}

void CPlayerController::update() {
    if (IsDie) {
        IsMouseDown = false;
        // Killed on the way (by a missile still in the air when the wave fell) he falls where
        // he is, rather than running on to die at the next stop point.
        IsMoving = false;
    }
    // Comes first so that the aim and the shot below read this frame's touch.
    rememberPointer();
    CheckAnimation();
    CheckMultiArrow();
    CheckShoot();
    UpdateAnimation();
}

void CPlayerController::CheckAnimation() {
    CPlayerCombat* combatPart = playerCombat.get();
    // Walking outranks a held press, then come release, death, and win or idle. A release still
    // pending at death is played first, and Die follows a frame later, once CheckShoot has cleared
    // the flag.
    if (IsMoving) {
        // Undoes the kinematic state that onTriggerEnter set at the last stop point.
        if (rb && rb->isKinematic()) rb->setKinematic(false);
        // A press held when the wave ended cannot be released while he walks (the touch area
        // ignores it then), so it ends here instead of aiming by itself at the next stop.
        IsMouseDown = false;
        if (WasCreatePoint && combatPart) combatPart->DeletePoints();
        WasCreatePoint = false;
        currentState = combat::archer_states::Run;
        return;
    }
    if (IsMouseDown) {
        currentState = combat::archer_states::ShootIdle;
        const Vec3 pointer = pointerWorld();
        if (pointer.x > mousePosDown.x && combatPart) {
            // Without this flag a held press would add a new row of dots on each frame.
            if (!WasCreatePoint) {
                combatPart->CreatePoints();
                WasCreatePoint = true;
            }
            const float d = Vec2::distance(pointer.xy(), mousePosDown.xy());
            // With the default rules a drag of 7 gives a spread of 2. A drag of 30 still widens
            // the spread, to about 8.6, but its force is that of a drag of 20.
            if (d > dragRules.minDotsDrag) combatPart->SetPositionPoint(d / dragRules.dotsDragScale, shotForce(d));
        }
        if (combatPart && upperBody)
            combatPart->Rotate(upperBody->transform(), mousePosDown, pointer, dragRules.minAimX);
        aimByHand_ = true;
        return;
    }
    if (IsMouseLeave) {
        if (combatPart) combatPart->DeletePoints();
        WasCreatePoint = false;
        currentState = combat::archer_states::ShootShoot;
        return;
    }
    if (IsDie) {
        // Dots left from a press that death broke off go with it.
        if (WasCreatePoint && combatPart) combatPart->DeletePoints();
        WasCreatePoint = false;
        currentState = combat::archer_states::Die;
        if (campaignManager) campaignManager->IsloseGame = true;
        return;
    }
    currentState = WinGame ? combat::archer_states::Win : combat::archer_states::Idle;
}

void CPlayerController::CheckMultiArrow() {
    if (!IsGotMultiArrow) return;
    // The booster runs by the clock, whether he shoots or not.
    timeUserMultiArrow -= engine().time().deltaTime;
    if (timeUserMultiArrow < 0.0f) {
        IsGotMultiArrow = false;
        timeUserMultiArrow = timeUserMultiArrowSet;
    }
}

void CPlayerController::CheckShoot() {
    if (!IsMouseLeave) return;
    const Vec3 pointer = pointerWorld();
    if (pointer.x > mousePosDown.x) {
        const float drag = Vec2::distance(pointer.xy(), mousePosDown.xy());
        // The comparison is strict: with the defaults a drag of exactly 3 shoots nothing, while
        // 3.1 does.
        if (std::min(drag, dragRules.maxShotDrag) > dragRules.minShotDrag) {
            if (auto* audio = shell::AudioManager::Instance()) audio->Play(shell::sound_names::Attack);
            if (CPlayerCombat* combatPart = playerCombat.get()) {
                // Storing the returned kind is what drops a special arrow whose stock this shot
                // used up.
                setArrowKind(combatPart->Attack(shotForce(drag), IsGotMultiArrow, arrowKind()));
            }
            if (auto* controls = CampaignUIController::Instance()) controls->UpdateArrow();
        }
    }
    // Cleared whether or not an arrow left, so one release cannot shoot again on the next frame.
    IsMouseLeave = false;
}

void CPlayerController::LevelUpperBody() {
    if (upperBody) {
        const Vec3 own = transform().eulerAngles();
        upperBody->transform().setEulerAngles({own.z, own.y, 0.0f});
    }
    // UpdateAnimation calls this once per body part; the flag lets the first call alone release
    // the bone.
    if (aimByHand_ && figure) figure->clearBoneRotation(aimBone);
    aimByHand_ = false;
}

void CPlayerController::followUpperBodyWithBone() {
    // Stays in force after the release, so the bow keeps its last angle through the shot and
    // idling until he runs, wins or dies.
    if (aimByHand_ && figure) figure->setBoneRotation(aimBone, aimAngle(), platform::BoneSpace::Figure);
}

void CPlayerController::UpdateAnimation() {
    // This is a view into currentState, so that string must not be assigned while the view is in
    // use.
    const std::string_view state = currentState;
    const bool levelled = state == combat::archer_states::Die || state == combat::archer_states::Win ||
                          state == combat::archer_states::Run;
    const bool plain = state == combat::archer_states::ShootShoot || state == combat::archer_states::Idle ||
                       state == combat::archer_states::ShootIdle || state == combat::archer_states::Reborn;
    // A state in neither group leaves the parts and the aiming bone as they are.
    if (!levelled && !plain) return;
    for (auto& part : arrBodyPart) {
        if (!part) continue;
        if (levelled) LevelUpperBody();
        if (auto* driver = part->getComponent<combat::BodyPart>()) driver->SetCharacterState(currentState);
    }
    if (!levelled) followUpperBodyWithBone();
}

void CPlayerController::onTriggerEnter(platform::Collider2D& other) {
    if (!other.gameObject().compareTag(combat::scene_tags::StopPoint)) return;
    IsMoving = false;
    // IsMoving has to be cleared along with this, or CheckAnimation would make the body
    // non-kinematic again on the next frame.
    if (rb) rb->setKinematic(true);
    if (campaignManager) {
        campaignManager->IsFighting = true;
        campaignManager->UpdateStopPoint();
    }
}

// With attackPower 1.5 a drag of 12 gives 18, while 25 is cut to 20 and gives 30. The dots and the
// shot both use this, so they agree on the speed.
float CPlayerController::shotForce(float drag) const { return std::min(drag, dragRules.maxShotDrag) * attackPower; }

combat::ArrowSkills CPlayerController::arrowKind() const {
    // The values are matched by position, so they must follow the field order of ArrowSkills, not
    // the order in which CheckArrowUse tries the kinds.
    return {IsGotFireSkill, IsGotPoisonSkill, IsGotIceSkill, IsGotPiercingArrow};
}

void CPlayerController::setArrowKind(const combat::ArrowSkills& kind) {
    IsGotFireSkill = kind.IsGotFireSkill;
    IsGotPoisonSkill = kind.IsGotPoisonSkill;
    IsGotIceSkill = kind.IsGotIceSkill;
    IsGotPiercingArrow = kind.IsGotPiercingArrow;
}

void CPlayerController::LevelView::setArrowSkills(const combat::ArrowSkills& skills) { owner_.setArrowKind(skills); }

void CPlayerController::LevelView::setIsGotMultiArrow(bool on) {
    // Every booster buys its full time, also one used while the last one still runs: the
    // cool-down of the button can be shorter than the booster lasts.
    if (on) owner_.timeUserMultiArrow = owner_.timeUserMultiArrowSet;
    // Switching off leaves the remaining time as it stands; the next switching on refills it.
    owner_.IsGotMultiArrow = on;
}

void CPlayerController::LevelView::RestoreFullHealth() {
    CPlayerStat* stat = owner_.cPlayerStat ? owner_.cPlayerStat.get() : owner_.gameObject().getComponent<CPlayerStat>();
    if (!stat) return;
    // Refills health alone; IsDie and the helmet blocks keep their values.
    stat->health = stat->maxHealth;
    stat->UpdateUI();
}

}  // namespace campaign
