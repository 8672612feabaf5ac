/*
 * Copies designer values from the tuning structures into the components that use them, with one
 * overload per component type. Apart from the eye object a projectile may need, the functions only
 * assign fields. Values that a component reads once, such as a pop-up's drift in Setup, must be
 * applied before that point to have an effect.
 */
#include "combat/tuning_apply.h"

#include "combat/arrow_infinity.h"
#include "combat/axe_child.h"
#include "combat/camera_drop.h"
#include "combat/coin_controller.h"
#include "combat/dizzy_controller.h"
#include "combat/effect_damage.h"
#include "combat/follow_player_infinity.h"
#include "combat/particle_controller.h"
#include "combat/particle_poison_controller.h"
#include "combat/poison_point_controller.h"
#include "combat/pop_up_damage.h"
#include "combat/popup_blockhit.h"
#include "combat/thrown_rock.h"
#include "platform/core/engine.h"

namespace combat {

void applyTuning(EffectDamage& effects, const EffectTuning& t) {
    effects.percenDamage = t.percenDamage;
    // The set value and its working partner are written together so that they start equal.
    // Applying the tuning again also overwrites whatever the working value had reached.
    effects.timeFireBurnSet = effects.timeFireBurn = t.timeFireBurnSet;
    effects.distancePerTimeBurnSet = t.distancePerTimeBurnSet;
    effects.timePoisonBurnSet = effects.timePoisonBurn = t.timePoisonBurnSet;
    effects.percenDamagePoisonBurn = t.percenDamagePoisonBurn;
    effects.distancePerTimePoisonBurnSet = t.distancePerTimePoisonBurnSet;
    effects.timeFreezeSet = effects.timeFreeze = t.timeFreezeSet;
}

void applyTuning(DizzyController& dizzy, const EffectTuning& t) { dizzy.timeDizzySet = dizzy.timeDizzy = t.timeDizzySet; }

void applyTuning(ParticleController& particle, const EffectTuning& t) { particle.timeDestroySet = t.particleTimeDestroySet; }

void applyTuning(ParticlePoisonController& cloud, const EffectTuning& t) {
    cloud.timeDestroySet = t.cloudTimeDestroySet;
    cloud.moveSpeed = t.cloudMoveSpeed;
}

void applyTuning(PoisonPointController& drop, const EffectTuning& t) {
    drop.timeActivateCollider = t.dropTimeActivateCollider;
    drop.PointPoisonMoveSpeed = t.dropPointPoisonMoveSpeed;
}

// Takes values from two structures: the probe gives the vision, the collider time and the eye's
// place, the projectile tuning the time to destruction.
void applyTuning(ArrowInfinity& projectile, const ProbeTuning& probe, const ProjectileTuning& t) {
    projectile.vision = probe.vision;
    projectile.timeDisableColliderSet = probe.timeDisableColliderSet;
    projectile.timeDestroyArrowSet = t.timeDestroyArrowSet;
    // The eye is created only when there is none, so a repeated call moves the existing one
    // instead of adding another child.
    if (!projectile.eye) {
        platform::GameObject& eye = projectile.engine().createObject("eye", &projectile.transform());
        projectile.eye = &eye;
    }
    // A local position, so the eye keeps its place relative to the projectile as that moves and
    // turns.
    projectile.eye->transform().setLocalPosition({probe.eyeX, probe.eyeY, 0.0f});
}

// Sets only the rock's own delay; the fields it inherits from ArrowInfinity need the
// three-argument overload as well. The rock counts this same field down, so a call in flight
// starts the delay afresh.
void applyTuning(ThrownRock& rock, const ProjectileTuning& t) { rock.timeSetCollider = t.rockTimeSetCollider; }

void applyTuning(AxeChild& blade, const ProjectileTuning& t) { blade.speedRotate = t.axeSpeedRotate; }

// Shared by both text pop-ups, so that they drift alike.
void applyTuning(PopupDrift& drift, const FeedbackTuning& t) {
    drift.worldUnitsPerPoint = t.worldUnitsPerPoint;
    drift.driftXMin = t.driftXMin;
    drift.driftXMax = t.driftXMax;
    drift.driftYMin = t.driftYMin;
    drift.driftYMax = t.driftYMax;
    drift.driftStep = t.driftStep;
    drift.driftSpeed = t.driftSpeed;
}

void applyTuning(PopUpDamage& popup, const FeedbackTuning& t) { applyTuning(popup.drift, t); }

void applyTuning(PopupBlockhit& popup, const FeedbackTuning& t) {
    applyTuning(popup.drift, t);
    // Has to be in place before the pop-up starts, because Setup copies it into the label once.
    popup.text = t.blockText;
}

void applyTuning(CoinController& coin, const FeedbackTuning& t) {
    coin.moveSpeed = t.coinMoveSpeed;
    // As with the effect times, the set value and its working partner get the same number.
    coin.timeDestroyCoinSet = coin.timeDestroyCoin = t.timeDestroyCoinSet;
    coin.goldPerCoin = t.goldPerCoin;
}

// Its offsets are separate tuning values from those of the following camera below, though the
// fields share the name offsetY.
void applyTuning(CameraDrop& camera, const FeedbackTuning& t) {
    camera.timeDropCameraSet = camera.timeDropCamera = t.timeDropCameraSet;
    camera.offsetY = t.offsetY;
    camera.timeDropCameraMoveSet = camera.timeDropCameraMove = t.timeDropCameraMoveSet;
    camera.offsetYMove = t.offsetYMove;
}

void applyTuning(FollowPlayerInfinity& camera, const FeedbackTuning& t) {
    camera.offsetX = t.followOffsetX;
    camera.offsetY = t.followOffsetY;
    camera.moveSpeed = t.followMoveSpeed;
}

}  // namespace combat
