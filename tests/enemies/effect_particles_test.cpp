// The particle recipes of assets/effects: the shipped file reads, a bad one is refused naming
// the field, and a real soldier's hit, burn and poison show the recipes' emitters.

#include "combat/effect_damage.h"
#include "content/effects/particle_recipes.h"
#include "platform/render/particle_emitter.h"
#include "platform/storage/asset_folder.h"
#include "soldier_world.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <sstream>

namespace soldiertest {
namespace {

using nlohmann::json;

// Reads the shipped file as plain JSON, past the game's own loader, so that a test can spoil one
// field of an otherwise good file. If the file cannot be opened the text is empty and json::parse
// throws, which fails the test.
json shippedRecipes() {
    std::ifstream in(platform::assetPath(content::kParticleRecipesFile), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return json::parse(text.str());
}

// Compares exactly, floats included, because both sides should hold the same values with no
// arithmetic between them. A field added to ParticleSettings needs its own line here, or a
// difference in it goes unnoticed.
void expectSameSettings(const ParticleSettings& a, const ParticleSettings& b, const char* what) {
    SCOPED_TRACE(what);
    EXPECT_EQ(a.maxParticles, b.maxParticles);
    EXPECT_EQ(a.ratePerSecond, b.ratePerSecond);
    EXPECT_EQ(a.lifetimeMin, b.lifetimeMin);
    EXPECT_EQ(a.lifetimeMax, b.lifetimeMax);
    EXPECT_EQ(a.speedMin, b.speedMin);
    EXPECT_EQ(a.speedMax, b.speedMax);
    EXPECT_EQ(a.directionDegrees, b.directionDegrees);
    EXPECT_EQ(a.spreadDegrees, b.spreadDegrees);
    EXPECT_EQ(a.gravity, b.gravity);
    EXPECT_EQ(a.drag, b.drag);
    EXPECT_EQ(a.startSize, b.startSize);
    EXPECT_EQ(a.endSize, b.endSize);
    EXPECT_EQ(a.startColor, b.startColor);
    EXPECT_EQ(a.endColor, b.endColor);
    EXPECT_EQ(a.emitRadius, b.emitRadius);
    EXPECT_EQ(a.squares, b.squares);
    EXPECT_EQ(a.useUnscaledTime, b.useUnscaledTime);
}

TEST(ParticleRecipes, TheShippedRecipesReadAndWhatARecipeLeavesOutKeepsTheEmittersDefault) {
    auto load = content::loadParticleRecipes(platform::assetPath(content::kParticleRecipesFile));
    // Stops the test with the loader's message, since the lines below dereference the value.
    ASSERT_TRUE(load.value) << load.error;
    const content::ParticleRecipe& spray = load.value->hitSpray;
    EXPECT_EQ(spray.burst, 16);
    EXPECT_EQ(spray.settings.endColor, Color::hex(0x7A1018, 0.0f));
    // A default-built object serves as the yardstick, so the test need not repeat the emitter's
    // numbers. It holds as long as the shipped file leaves these settings out.
    const ParticleSettings defaults;
    EXPECT_EQ(spray.settings.spreadDegrees, defaults.spreadDegrees) << "the spray names no spread";
    EXPECT_EQ(load.value->poisonBurst.settings.gravity, defaults.gravity);
    EXPECT_TRUE(load.value->fallingLeaves.settings.squares);
}

TEST(ParticleRecipes, ABadRecipeIsRefusedNamingTheFieldAndTheProblem) {
    struct Case {
        const char* what;
        std::function<void(json&)> spoil;
        const char* error;
    };
    // Some cases lean on the shipped numbers: 0.1 is refused only while burnOut's lifetimeMin is
    // above it, and 31 only while poisonBurst allows fewer than 31 particles. After a change to
    // the file, these may need new values.
    const Case cases[] = {
        {"a recipe the game needs left out", [](json& j) { j.erase("flames"); }, "particles.json: flames: missing"},
        {"a misspelt setting", [](json& j) { j["hitSpray"]["lifeTimeMax"] = 1; },
         "particles.json: hitSpray.lifeTimeMax: is not a particle setting"},
        {"a lifetime that ends before it starts", [](json& j) { j["burnOut"]["lifetimeMax"] = 0.1; },
         "particles.json: burnOut.lifetimeMax: must not be below lifetimeMin"},
        {"a burst larger than the pool", [](json& j) { j["poisonBurst"]["burst"] = 31; },
         "particles.json: poisonBurst.burst: must not be above maxParticles"},
        {"a colour that is not one", [](json& j) { j["flames"]["startColour"] = "orange"; },
         "particles.json: flames.startColour: must be a colour \"#rrggbb\" or \"#rrggbbaa\""},
        {"a fraction of a particle", [](json& j) { j["poisonCloud"]["maxParticles"] = 40.5; },
         "particles.json: poisonCloud.maxParticles: must be a whole number"},
    };
    for (const Case& c : cases) {
        // Read afresh for each case, because spoil changes the object in place and one case's
        // damage must not reach the next.
        json recipes = shippedRecipes();
        c.spoil(recipes);
        // The second argument is the name that heads the error, followed by the path of the field
        // and the problem.
        const auto load = content::parseParticleRecipes(recipes.dump(), "particles.json");
        EXPECT_FALSE(load.value) << c.what;
        EXPECT_EQ(load.error, c.error) << c.what;
    }
    // An array at the top has no field to name, so the message says "(top level)" in place of a
    // path.
    EXPECT_EQ(content::parseParticleRecipes("[]", "particles.json").error, "particles.json: (top level): must be an object");
}

using EffectParticles = SoldierWorld;

// Gives null both when no object has the name and when it has no emitter, so callers must check
// before using the result.
const ParticleEmitter* emitterOf(Engine& engine, const char* name) {
    const GameObject* object = engine.find(name);
    return object ? object->getComponentInChildren<ParticleEmitter>(true) : nullptr;
}

TEST_F(EffectParticles, ASoldiersHitBurnAndPoisonShowTheShippedRecipes) {
    standingArcher();
    campaignLevel(3);
    const content::ParticleRecipes& recipes = tuning.particles;

    Spawned s = spawn("SwordCampaignGround", {3, 0});
    s.controller->attackPoint = "Body";
    // Just one point of damage, because the same soldier has to burn and be poisoned further down.
    s.combat->TakeDamage(1, false, false);
    const ParticleEmitter* spray = emitterOf(engine(), "HitSpray");
    ASSERT_NE(spray, nullptr) << "a hit throws the spray";
    expectSameSettings(spray->settings(), recipes.hitSpray.settings, "hit spray");
    // No frame has run since the hit, so the whole burst must be out at once and no particle has
    // had time to expire.
    EXPECT_EQ(spray->liveCount(), recipes.hitSpray.burst) << "all at once";

    auto* effects = s.root->getComponentInChildren<combat::EffectDamage>();
    ASSERT_NE(effects, nullptr);
    effects->TakeDamageFireEffect();
    effects->TakeDamagePoisonEffect();
    // The fire and poison emitters are looked up after a frame has run with both effects on.
    frame();
    const ParticleEmitter* flames = emitterOf(engine(), "Flames");
    const ParticleEmitter* cloud = emitterOf(engine(), "PoisonCloud");
    ASSERT_TRUE(flames && cloud);
    expectSameSettings(flames->settings(), recipes.flames.settings, "flames");
    expectSameSettings(cloud->settings(), recipes.poisonCloud.settings, "poison cloud");
    frame(10);
    // Flames come at a rate and not in a burst, so they are given ten more frames before live
    // particles are expected.
    EXPECT_GT(flames->liveCount(), 0) << "flames stream while they burn";
}

}  // namespace
}  // namespace soldiertest
