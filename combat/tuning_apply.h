#pragma once
// Copies the designer numbers of the combat tuning into the components of a template, so
// the scene builders set each template from the loaded files in one call per component.

#include "combat/combat_tuning.h"

namespace combat {

class ArrowInfinity;
class CameraDrop;
class CoinController;
class DizzyController;
class EffectDamage;
class FollowPlayerInfinity;
class ParticleController;
class ParticlePoisonController;
class PoisonPointController;
class PopUpDamage;
class PopupBlockhit;
class ThrownRock;
class AxeChild;
struct PopupDrift;

void applyTuning(EffectDamage& effects, const EffectTuning& tuning);
void applyTuning(DizzyController& dizzy, const EffectTuning& tuning);
void applyTuning(ParticleController& particle, const EffectTuning& tuning);
// The cloud's own life as well as the push of its drops.
void applyTuning(ParticlePoisonController& cloud, const EffectTuning& tuning);
void applyTuning(PoisonPointController& drop, const EffectTuning& tuning);

// The probe of one kind of projectile; the tip becomes a child node "eye" when the
// template has none yet.
void applyTuning(ArrowInfinity& projectile, const ProbeTuning& probe, const ProjectileTuning& tuning);
void applyTuning(ThrownRock& rock, const ProjectileTuning& tuning);
void applyTuning(AxeChild& blade, const ProjectileTuning& tuning);

void applyTuning(PopupDrift& drift, const FeedbackTuning& tuning);
void applyTuning(PopUpDamage& popup, const FeedbackTuning& tuning);
void applyTuning(PopupBlockhit& popup, const FeedbackTuning& tuning);
void applyTuning(CoinController& coin, const FeedbackTuning& tuning);
void applyTuning(CameraDrop& camera, const FeedbackTuning& tuning);
void applyTuning(FollowPlayerInfinity& camera, const FeedbackTuning& tuning);

}  // namespace combat
