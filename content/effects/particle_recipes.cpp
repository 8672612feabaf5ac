/*
 * Turns the JSON text of the particle recipes into ParticleRecipes, or into an error.
 * loadParticleRecipes reads the file and hands its text to parseParticleRecipes, which has
 * readRecipe fill one recipe per effect. readRecipe first refuses unknown keys, then copies the
 * settings it finds over the defaults through RecipeFields, and last compares the settings that
 * depend on each other. The comparisons have to stay last, since they need the final values,
 * defaults included.
 */
#include "content/effects/particle_recipes.h"

#include "content/data/json_fields.h"
#include "platform/data/data_reader.h"

#include <array>
#include <string_view>

namespace content {

namespace {

using platform::DataField;

constexpr float kFar = 1000.0f;  // world units, per second where it is a speed
// One cap for both maxParticles and burst; readRecipe then also holds burst to the recipe's own
// maxParticles.
constexpr int kMostParticles = 4096;

// Has to name the same settings readRecipe reads. A setting read there but missing here is refused
// as unknown, and one listed here but not read there is accepted and has no effect. Adding a name
// means raising the 19 too.
constexpr std::array<std::string_view, 19> kSettings = {
    "maxParticles", "ratePerSecond",    "lifetimeMin",   "lifetimeMax",   "speedMin",
    "speedMax",     "directionDegrees", "spreadDegrees", "gravity",       "drag",
    "startSize",    "endSize",          "startColour",   "endColour",     "emitRadius",
    "squares",      "useUnscaledTime",  "burst",         "prewarmSeconds"};

// Reads the settings a recipe names; the others keep the emitter's defaults.
class RecipeFields {
public:
    explicit RecipeFields(const DataField& recipe) : recipe_(recipe) {}

    DataField at(std::string_view name) const { return recipe_.child(name); }
    // Writes to out only when the recipe has the name, so out must hold its default beforehand.
    // The readers below follow the same rule.
    void number(std::string_view name, float min, float max, float& out) const {
        if (recipe_.has(name)) out = static_cast<float>(recipe_.numberAt(name, min, max));
    }
    void integer(std::string_view name, int min, int max, int& out) const {
        if (recipe_.has(name)) out = recipe_.integerAt(name, min, max);
    }
    void flag(std::string_view name, bool& out) const {
        if (recipe_.has(name)) out = recipe_.booleanAt(name);
    }
    void colour(std::string_view name, platform::Color& out) const {
        if (recipe_.has(name)) out = readColour(recipe_.child(name));
    }
    void vec(std::string_view name, float min, float max, platform::Vec2& out) const {
        // A vector is replaced as a whole: a recipe that gives gravity keeps neither default
        // component.
        if (!recipe_.has(name)) return;
        const DataField v = recipe_.child(name);
        out = {static_cast<float>(v.numberAt("x", min, max)), static_cast<float>(v.numberAt("y", min, max))};
    }

private:
    DataField recipe_;
};

ParticleRecipe readRecipe(const DataField& root, const std::string& name) {
    ParticleRecipe recipe;
    const DataField entry = root.child(name);
    entry.expectObject();
    for (const auto& [key, value] : entry.members()) {
        bool known = false;
        for (std::string_view setting : kSettings) known = known || key == setting;
        // "comment" is let through so that a recipe can carry a note, which nothing here reads.
        if (!known && key != "comment") value.fail("is not a particle setting");
    }
    const RecipeFields f(entry);
    platform::ParticleSettings& s = recipe.settings;
    f.integer("maxParticles", 1, kMostParticles, s.maxParticles);
    f.number("ratePerSecond", 0.0f, 10000.0f, s.ratePerSecond);
    f.number("lifetimeMin", 0.0f, 60.0f, s.lifetimeMin);
    f.number("lifetimeMax", 0.0f, 60.0f, s.lifetimeMax);
    f.number("speedMin", 0.0f, kFar, s.speedMin);
    f.number("speedMax", 0.0f, kFar, s.speedMax);
    f.number("directionDegrees", -360.0f, 360.0f, s.directionDegrees);
    f.number("spreadDegrees", 0.0f, 360.0f, s.spreadDegrees);
    f.vec("gravity", -kFar, kFar, s.gravity);
    f.number("drag", 0.0f, 100.0f, s.drag);
    f.number("startSize", 0.0f, 100.0f, s.startSize);
    f.number("endSize", 0.0f, 100.0f, s.endSize);
    f.colour("startColour", s.startColor);
    f.colour("endColour", s.endColor);
    f.number("emitRadius", 0.0f, kFar, s.emitRadius);
    f.flag("squares", s.squares);
    f.flag("useUnscaledTime", s.useUnscaledTime);
    f.integer("burst", 0, kMostParticles, recipe.burst);
    f.number("prewarmSeconds", 0.0f, 60.0f, recipe.prewarmSeconds);
    // Compared after reading, so a recipe that sets only lifetimeMin is measured against the
    // default lifetimeMax. Equal values pass: a burst of 40 with maxParticles 40 is accepted, 41
    // is not. The else chain reports at most one of these.
    if (s.lifetimeMax < s.lifetimeMin) f.at("lifetimeMax").fail("must not be below lifetimeMin");
    else if (s.speedMax < s.speedMin) f.at("speedMax").fail("must not be below speedMin");
    else if (recipe.burst > s.maxParticles) f.at("burst").fail("must not be above maxParticles");
    return recipe;
}

}  // namespace

combat::TuningResult<ParticleRecipes> parseParticleRecipes(const std::string& jsonText, const std::string& fileName) {
    return combat::readTuning<ParticleRecipes>(jsonText, fileName, [](const DataField& root, ParticleRecipes& recipes) {
        struct Named {
            const char* name;
            ParticleRecipe* into;
        };
        // Pairs each JSON key with the member it fills; a new effect needs a row here as well as a
        // member in ParticleRecipes.
        const Named named[] = {{"hitSpray", &recipes.hitSpray},       {"burnOut", &recipes.burnOut},
                               {"flames", &recipes.flames},           {"poisonCloud", &recipes.poisonCloud},
                               {"poisonBurst", &recipes.poisonBurst}, {"fallingLeaves", &recipes.fallingLeaves}};
        for (const Named& n : named) *n.into = readRecipe(root, n.name);
    });
}

combat::TuningResult<ParticleRecipes> loadParticleRecipes(const std::filesystem::path& file) {
    std::string text;
    combat::TuningResult<ParticleRecipes> result;
    // On failure the reason is already in result.error, and value stays as it was constructed.
    if (!platform::readDataFileText(file, text, result.error)) return result;
    return parseParticleRecipes(text, file.filename().string());
}

}  // namespace content
