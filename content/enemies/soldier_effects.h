#pragma once
// The pictures that go with a soldier's hits and effects: the blood spray of a hit, the
// burn-out of a fire kill, flames, frost and the poison cloud that hang on him, and the gold
// coin of a head-shot kill. Each removes itself when its time is up. The particles follow the
// recipes of assets/effects.

#include "combat/combat_tuning.h"
#include "content/effects/particle_recipes.h"
#include "platform/core/engine.h"

namespace content {

platform::Template hitSprayTemplate(const combat::EffectTuning& effects, const ParticleRecipe& spray);
platform::Template burnOutTemplate(const combat::EffectTuning& effects, const ParticleRecipe& burnOut);
platform::Template flamesTemplate(const combat::EffectTuning& effects, const ParticleRecipe& flames);
platform::Template frostTemplate(const combat::EffectTuning& effects);
// The cloud bursts into poison drops when its enemy dies; drops fly on `dropLayer`.
platform::Template poisonCloudTemplate(const combat::EffectTuning& effects, const ParticleRecipes& recipes,
                                       int dropLayer);
platform::Template headShotCoinTemplate(const combat::FeedbackTuning& feedback);

}  // namespace content
