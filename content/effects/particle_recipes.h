#pragma once
// The particle recipes read from assets/effects/particles.json: for each effect the emitter's
// settings, how many particles it throws out at once when it appears and how long it runs
// before it is shown. A setting a recipe leaves out keeps the emitter's own default; a name
// the emitter does not know, or a bad value, is refused as "<file>: <field>: <problem>".

#include "combat/tuning_result.h"
#include "platform/render/particle_emitter.h"

#include <filesystem>
#include <string>

namespace content {

inline constexpr const char* kParticleRecipesFile = "effects/particles.json";

struct ParticleRecipe {
    platform::ParticleSettings settings;
    int burst = 0;                // particles thrown out at once when the effect appears
    float prewarmSeconds = 0.0f;  // run before it is first shown, so an ambience is under way
};

struct ParticleRecipes {
    ParticleRecipe hitSpray;     // the blood of a hit on a soldier
    ParticleRecipe burnOut;      // a soldier killed by fire
    ParticleRecipe flames;       // burning on a soldier
    ParticleRecipe poisonCloud;  // hanging round a poisoned soldier
    ParticleRecipe poisonBurst;  // the cloud bursting when its soldier dies
    ParticleRecipe fallingLeaves;
};

combat::TuningResult<ParticleRecipes> parseParticleRecipes(const std::string& jsonText, const std::string& fileName);
combat::TuningResult<ParticleRecipes> loadParticleRecipes(const std::filesystem::path& file);

}  // namespace content
