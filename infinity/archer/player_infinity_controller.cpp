/*
 * Turns the pointer drag into aim dots and shots, walks the archer to the stop point, counts his
 * death, revival and protection, and picks the state his body parts show. update handles the held
 * press, the timers and the animation; fixedUpdate moves him and fires, so a release waits in
 * IsMouseLeave for the next physics step. PlayerInfinityCombat raises IsDie and countRevival
 * lowers it here. Abilities end up in the stat part, the combat part or this class's own flags,
 * and RunView passes the run's reads and writes on to the same places.
 */
#include "infinity/archer/player_infinity_controller.h"

#include "combat/body_part.h"
#include "combat/dizzy_controller.h"
#include "combat/particle_player_controller.h"
#include "combat/scene_instance.h"
#include "combat/scene_tags.h"
#include "economy/items_manager.h"
#include "economy/wardrobe/dress_parts.h"
#include "economy/worn_skins.h"
#include "infinity/archer/ability_numbers.h"
#include "infinity/archer/player_infinity_combat.h"
#include "infinity/archer/player_infinity_stat.h"
#include "infinity/archer/skill_spin_box.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/core/camera.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/renderer.h"
#include "shell/audio_manager.h"
#include "shell/sound_names.h"

#include <algorithm>
#include <cmath>

namespace infinity {

using platform::Vec2;
using platform::Vec3;

void PlayerInfinityController::awake() { publishAs<InfinityRunArcher>(runView_); }

void PlayerInfinityController::start() {
    rb = gameObject().getComponent<platform::Rigidbody2D>();
    playerCombat = gameObject().getComponent<PlayerInfinityCombat>();
    playerStats = gameObject().getComponent<PlayerInfinityStat>();
    particleController = gameObject().getComponent<combat::ParticlePlayerController>();
    currentState = combat::archer_states::Idle;
    itemsManager = economy::ItemsManager::Instance();
    timeProtectedReborn = timeProtectedRebornSet;
    // timeDie and timereborn are themselves counted down, so their full lengths are kept here to
    // refill them for the next death.
    timeDieFull_ = timeDie;
    timerebornFull_ = timereborn;
    if (combat::ParticlePlayerController* particles = particleController.get()) particles->CreateParticleMove();
    dizzyController = gameObject().getComponentInChildren<combat::DizzyController>();
    // Needs itemsManager from above; without it the three skin ids stay 0.
    SetUpSkin();
}

// Looks the part up on the spot when start has not yet filled the reference, so callers may come
// early. They still have to check for null.
PlayerInfinityCombat* PlayerInfinityController::combatPart() const {
    return playerCombat ? playerCombat.get() : gameObject().getComponent<PlayerInfinityCombat>();
}

PlayerInfinityStat* PlayerInfinityController::stats() const {
    return playerStats ? playerStats.get() : gameObject().getComponent<PlayerInfinityStat>();
}

void PlayerInfinityController::SetUpSkin() {
    IdHeadSkin = IdBodySkin = IdWeaponSkin = 0;
    if (const economy::ItemsManager* items = itemsManager.get()) {
        const economy::WornSkins worn = economy::wornSkins(*items);
        IdHeadSkin = worn.head;
        IdBodySkin = worn.body;
        IdWeaponSkin = worn.weapon;
    }
    economy::dressBodyParts(arrBodyParts, {IdHeadSkin, IdBodySkin, IdWeaponSkin});
}

// --- pointer -----------------------------------------------------------------

void PlayerInfinityController::rememberPointer() {
    const platform::Input& input = engine().input();
    // The position is kept when no finger is down: by the time CheckAttack handles a release the
    // touch may be gone, yet the shot is measured to where it last was.
    if (input.touchCount() > 0) lastPointerScreen_ = input.touch(0).position;
}

Vec3 PlayerInfinityController::pointerWorld() const {
    const platform::Camera* camera = engine().mainCamera();
    // Without a camera the raw screen position is returned, so distances are then in screen units.
    if (!camera) return {lastPointerScreen_.x, lastPointerScreen_.y, 0.0f};
    return camera->screenToWorld(lastPointerScreen_);
}

// --- every frame ---------------------------------------------------------------

void PlayerInfinityController::aimWhileHeld() {
    PlayerInfinityCombat* fight = combatPart();
    if (!fight) return;
    const Vec3 w = pointerWorld();
    // Dots appear the first time the pointer is right of the press. If it goes back to the left
    // they stay where they were, as neither their spacing nor Rotate reacts there.
    if (w.x > MousePosDown.x) {
        if (!WasCreatePoint) {
            fight->CreatePoints();
            WasCreatePoint = true;
        }
        const float d = Vec2::distance(w.xy(), MousePosDown.xy());
        if (d > aimRules.minDotsDrag) fight->SetPositionPoint(d / aimRules.dotsDragScale);
    }
    fight->Rotate(MousePosDown);
    // From now on the aim bone follows the upper body, even after the press ends, until
    // levelUpperBody clears this.
    aimByHand_ = true;
}

// Ends a press without a shot: IsMouseLeave is left alone, so CheckAttack gets no release from it.
void PlayerInfinityController::dropAim() {
    if (PlayerInfinityCombat* fight = combatPart()) fight->DeletePoints();
    WasCreatePoint = false;
    IsMouseDown = false;
}

void PlayerInfinityController::update() {
    // Has to come first, since aiming below reads the stored position through pointerWorld.
    rememberPointer();
    const float dt = engine().time().deltaTime;
    // A press still held when the wave ended cannot be released while he walks (the touch area
    // ignores it then): it ends here rather than aim, with its dots, along the way.
    if (IsMoving && IsMouseDown) dropAim();
    if (!IsDie) {
        if (IsMouseDown) aimWhileHeld();
        if (auto* run = combat::sceneInstance<InfinityRun>()) run->checkBouncyArrow();
    }
    // The state is picked before it is handed to the body parts. The two drops below come after
    // that, so an archer struck down while aiming shows the death state from the next frame on.
    CheckAnimation();
    animationController();
    if (IsDie && IsMouseDown) dropAim();
    if (dizzyController && dizzyController->IsDizzy && IsMouseDown) {
        dropAim();
        GotDizzy = true;
    }
    if (IsDie) countDeath(dt);
    if (IsReborn) countRevival(dt);
    if (IsOnTimeReborn) countProtection(dt);
}

void PlayerInfinityController::countDeath(float dt) {
    PlayerInfinityStat* s = stats();
    const int lives = s ? s->numberOfLife : 0;
    // The wait before a revival runs only while he owns a life. Without one timeDie stands still,
    // and it goes on once a life is added.
    if (lives >= 1) {
        timeDie -= dt;
        if (timeDie < 0.0f) {
            s->numberOfLife -= 1;
            IsReborn = true;
            // Protection starts together with the revival, not after it. If timereborn is 2 and
            // timeProtectedRebornSet is 5, about 3 seconds are left once he is up again.
            IsOnTimeReborn = true;
            timeDie = timeDieFull_;
        }
    }
    // Out of lives: the run is asked once per death to offer the reborn screen. A life bought
    // there is spent above in a later frame.
    if ((!s || s->numberOfLife < 1) && !IsReborn && !askedReborn_) {
        // The last life may have been spent just above, leaving the count at 0; IsReborn is
        // already set then, so the screen is not asked for. countRevival clears askedReborn_ for
        // the next death.
        askedReborn_ = true;
        if (auto* run = combat::sceneInstance<InfinityRun>()) run->CheckReborn();
    }
}

void PlayerInfinityController::countRevival(float dt) {
    timereborn -= dt;
    if (timereborn >= 0.0f) return;
    // IsDie stays true throughout the revival, so he cannot aim, shoot or be moved by fixedUpdate
    // until this point.
    IsDie = false;
    IsReborn = false;
    askedReborn_ = false;
    timereborn = timerebornFull_;
    if (PlayerInfinityStat* s = stats()) s->Reborn();
}

void PlayerInfinityController::setProtectionSolid(bool solid) {
    if (arrBodyParts.size() <= kProtectionPart || !arrBodyParts[kProtectionPart]) return;
    // A trigger collider lets bodies pass through it; clearing the trigger makes the circle stop
    // them.
    if (auto* shield = arrBodyParts[kProtectionPart]->getComponent<platform::CircleCollider2D>())
        shield->setTrigger(!solid);
}

void PlayerInfinityController::countProtection(float dt) {
    setProtectionSolid(true);
    timeProtectedReborn -= dt;
    if (timeProtectedReborn >= 0.0f) return;
    setProtectionSolid(false);
    timeProtectedReborn = timeProtectedRebornSet;
    // Over: without this the shield would rise again next frame and never fall.
    IsOnTimeReborn = false;
}

// --- every physics step -----------------------------------------------------------

void PlayerInfinityController::fixedUpdate() {
    if (IsDie) return;
    CheckMove();
    CheckAttack();
}

void PlayerInfinityController::CheckMove() {
    platform::Rigidbody2D* body = rb.get();
    if (!body) return;
    if (IsMoving) {
        // He walks along his own right axis, so turning the archer's transform also turns his
        // path.
        const Vec3 right = transform().right();
        body->setVelocity(Vec2{right.x, right.y} * moveSpeed);
    } else {
        // Written at every step he stands, so a push from another body does not leave him
        // drifting.
        body->setVelocity({0.0f, 0.0f});
    }
}

// Uses up one release. The flag is cleared whether or not an arrow leaves, so a release during the
// cooldown is lost, not saved for later.
void PlayerInfinityController::CheckAttack() {
    if (!IsMouseLeave) return;
    PlayerInfinityCombat* fight = combatPart();
    if (fight) fight->DeletePoints();
    WasCreatePoint = false;
    const double now = engine().time().time;
    if (now > timeAttack) {
        const Vec3 w = pointerWorld();
        if (w.x > MousePosDown.x) {
            // Drag length sets the force, up to a limit. With maxShotDrag 3 and forceShoot 5, a
            // drag of 4 counts as 3 and shoots with 15. A drag of minShotDrag or less fires
            // nothing and starts no cooldown.
            const float d = std::min(Vec2::distance(w.xy(), MousePosDown.xy()), aimRules.maxShotDrag);
            if (d > aimRules.minShotDrag) {
                if (auto* audio = shell::AudioManager::Instance()) audio->Play(shell::sound_names::Attack);
                if (fight) fight->Attack(d * forceShoot, fight->IsGotMultipleArrow);
                const PlayerInfinityStat* s = stats();
                // Holds the time after which the next shot is allowed, not the time of this one.
                // Without a stat part the cooldown is 0.
                timeAttack = now + (s ? s->cooldownTime : 0.0f);
            }
        }
    }
    IsMouseLeave = false;
}

// --- animation --------------------------------------------------------------------

void PlayerInfinityController::setAimDrawOrder(int order) {
    if (arrBodyParts.size() <= kAimDrawOrderPart || !arrBodyParts[kAimDrawOrderPart]) return;
    if (auto* look = arrBodyParts[kAimDrawOrderPart]->getComponent<platform::Renderer>()) look->setOrderInLayer(order);
}

// The order of the tests is the priority: walking beats a held press, and a press beats death. Die
// has to exclude IsReborn because IsDie is still true while he revives. Only aiming and idling set
// the draw order; the other states keep the last one.
void PlayerInfinityController::CheckAnimation() {
    if (IsMoving) {
        currentState = combat::archer_states::Run;
    } else if (IsMouseDown) {
        currentState = combat::archer_states::ShootIdle;
        setAimDrawOrder(3);
    } else if (IsDie && !IsReborn) {
        currentState = combat::archer_states::Die;
    } else if (IsReborn) {
        currentState = combat::archer_states::Reborn;
    } else {
        currentState = combat::archer_states::Idle;
        setAimDrawOrder(-2);
    }
}

void PlayerInfinityController::levelUpperBody() {
    if (upperBodyGO) {
        const Vec3 own = transform().eulerAngles();
        upperBodyGO->transform().setEulerAngles({own.z, own.y, 0.0f});
    }
    // Only a bone turned by hand is released, so this happens once after aiming and not in each
    // frame he runs or lies dead.
    if (aimByHand_ && figure) figure->clearBoneRotation(aimBone);
    aimByHand_ = false;
}

void PlayerInfinityController::followUpperBodyWithBone() {
    if (!aimByHand_ || !figure || !upperBodyGO) return;
    // Folds the angle into the range above -180 up to 180, so an aim slightly downward that reads
    // as 330 becomes -30.
    float degrees = std::fmod(upperBodyGO->transform().localEulerAngles().z, 360.0f);
    if (degrees > 180.0f) degrees -= 360.0f;
    if (degrees <= -180.0f) degrees += 360.0f;
    figure->setBoneRotation(aimBone, degrees, platform::BoneSpace::Figure);
}

void PlayerInfinityController::animationController() {
    const std::string_view state = currentState;
    const bool levelled = state == combat::archer_states::Die || state == combat::archer_states::Run;
    const bool plain = state == combat::archer_states::ShootIdle || state == combat::archer_states::Idle ||
                       state == combat::archer_states::Reborn;
    // A state outside these five leaves the body parts as they were.
    if (!levelled && !plain) return;
    if (levelled) levelUpperBody();
    for (auto& part : arrBodyParts) {
        if (!part) continue;
        if (auto* driver = part->getComponent<combat::BodyPart>()) driver->SetCharacterState(currentState);
    }
    // In the idle state this still applies the last aim, so the bow stays where he shot until he
    // runs or dies.
    if (!levelled) followUpperBodyWithBone();
}

// --- the stop point ---------------------------------------------------------------

void PlayerInfinityController::onTriggerEnter(platform::Collider2D& other) {
    if (!other.gameObject().compareTag(combat::scene_tags::StopPoint)) return;
    IsMoving = false;
    if (platform::Rigidbody2D* body = rb.get()) {
        // He is stopped at once instead of at the next physics step. The body then stays kinematic
        // until it is switched back, for which the run has RunView::setBodyKinematic.
        body->setVelocity({0.0f, 0.0f});
        body->setKinematic(true);
    }
    // Told last, so the run finds him already at rest with IsMoving cleared.
    if (auto* run = combat::sceneInstance<InfinityRun>()) run->ArrivedAtStopPoint();
}

// --- abilities and wheel prizes ---------------------------------------------------

void PlayerInfinityController::AcceptAbility(int idAbility) {
    if (auto* audio = shell::AudioManager::Instance()) audio->Play(shell::sound_names::AcceptedSkill);
    PlayerInfinityStat* s = stats();
    PlayerInfinityCombat* fight = combatPart();
    // The arrow powers are plain flags, so taking one twice changes nothing, while the stat
    // abilities act again each time. An unknown id does nothing beyond the sound.
    switch (idAbility) {
        case ability::DamageUp: if (s) s->IncreaseAttackDamage(10.0f); break;
        case ability::SmallHeal: if (s) s->HPRestore(10.0f); break;
        case ability::BigHeal: if (s) s->HPRestore(30.0f); break;
        // Takes a tenth of the current cooldown, so repeats compound: 1.0 becomes 0.9, then 0.81,
        // and it does not reach zero this way.
        case ability::FasterShots: if (s) s->cooldownTime = s->cooldownTime - s->cooldownTime * 10.0f / 100.0f; break;
        case ability::CritChanceUp: if (s) s->IncreaseCritChange(5.0f); break;
        case ability::CritDamageUp: if (s) s->IncreaseCritDamage(10.0f); break;
        case ability::FireArrows: IsGotFireSkill = true; break;
        case ability::BouncyArrows: if (fight) fight->IsGotBouncyArrow = true; break;
        case ability::MediumHeal: if (s) s->HPRestore(20.0f); break;
        case ability::SpareLife: if (s) s->numberOfLife += 1; break;
        case ability::RegenUp: if (s) s->IncreaseHealRegen(1.0f); break;
        case ability::IceArrows: IsGotIceSkill = true; break;
        case ability::MaxHealthUp: if (s) s->IncreaseMaximumHeal(10.0f); break;
        case ability::PiercingArrows: if (fight) fight->IsGotPiercingArrow = true; break;
        case ability::PoisonArrows: IsGotPoisonSkill = true; break;
        case ability::DamageReductionUp: if (s) s->IncreaseReduceDamage(5.0f); break;
        case ability::TripleArrows: if (fight) fight->IsGotMultipleArrow = true; break;
        default: break;
    }
}

void PlayerInfinityController::AcceptSkillSpin(int idSpinSkill) {
    // The wheel's index is a position in kWheelGrants, not an ability id; an index outside the
    // table grants nothing and plays no sound.
    if (idSpinSkill < 0 || idSpinSkill >= static_cast<int>(ability::kWheelGrants.size())) return;
    AcceptAbility(ability::kWheelGrants[static_cast<std::size_t>(idSpinSkill)]);
}

void PlayerInfinityController::AcceptCurrencySpin(std::string_view icon, std::string_view text) {
    if (!skillSpinBox) return;
    // Made as a child of the archer, so the label moves along with him.
    platform::GameObject& label = engine().instantiate(skillSpinBox, transform().position(), {}, &transform());
    if (auto* box = label.getComponent<SkillSpinBox>()) box->Setup(icon, text);
}

combat::ArrowSkills PlayerInfinityController::arrowKind() const {
    const PlayerInfinityCombat* fight = combatPart();
    // Filled by position: fire, poison, ice, piercing. The fields of ArrowSkills have to keep that
    // order, or the powers would be swapped without an error from the compiler.
    return {IsGotFireSkill, IsGotPoisonSkill, IsGotIceSkill, fight && fight->IsGotPiercingArrow};
}

// --- as the run sees him -------------------------------------------------------------

void PlayerInfinityController::RunView::setBodyKinematic(bool kinematic) {
    // The run may call before start has set rb, hence the direct lookup.
    if (platform::Rigidbody2D* body = owner_.rb ? owner_.rb.get() : owner_.gameObject().getComponent<platform::Rigidbody2D>())
        body->setKinematic(kinematic);
}

// The stat calls of this view share one rule: without a stat part, reads give 0 and writes do
// nothing.
int PlayerInfinityController::RunView::Exp() const {
    const PlayerInfinityStat* s = owner_.stats();
    return s ? s->Exp : 0;
}

void PlayerInfinityController::RunView::setExp(int exp) {
    if (PlayerInfinityStat* s = owner_.stats()) s->Exp = exp;
}

int PlayerInfinityController::RunView::numberOfLife() const {
    const PlayerInfinityStat* s = owner_.stats();
    return s ? s->numberOfLife : 0;
}

void PlayerInfinityController::RunView::setNumberOfLife(int lives) {
    // Giving a life to an archer who lies dead with none left is enough to bring him back:
    // countDeath sees it in a later frame, runs timeDie down and spends it.
    if (PlayerInfinityStat* s = owner_.stats()) s->numberOfLife = lives;
}

int PlayerInfinityController::RunView::level() const {
    const PlayerInfinityStat* s = owner_.stats();
    return s ? s->level : 0;
}

void PlayerInfinityController::RunView::LevelUp() {
    if (PlayerInfinityStat* s = owner_.stats()) s->LevelUp();
}

void PlayerInfinityController::RunView::UpdateUI() {
    if (PlayerInfinityStat* s = owner_.stats()) s->UpdateUI();
}

bool PlayerInfinityController::RunView::IsGotBouncyArrow() const {
    const PlayerInfinityCombat* fight = owner_.combatPart();
    return fight && fight->IsGotBouncyArrow;
}

}  // namespace infinity
