#include "content/effects/particle_recipes.h"

#include "combat/tuning_reader.h"
#include "content/data/json_fields.h"

#include <array>
#include <string_view>

namespace content {

namespace {

constexpr float kFar = 1000.0f;  // world units, per second where it is a speed
constexpr int kMostParticles = 4096;

constexpr std::array<std::string_view, 19> kSettings = {
    "maxParticles", "ratePerSecond",    "lifetimeMin",   "lifetimeMax",   "speedMin",
    "speedMax",     "directionDegrees", "spreadDegrees", "gravity",       "drag",
    "startSize",    "endSize",          "startColour",   "endColour",     "emitRadius",
    "squares",      "useUnscaledTime",  "burst",         "prewarmSeconds"};

// Reads the settings a recipe names; the others keep the emitter's defaults.
class RecipeFields {
public:
    RecipeFields(combat::TuningReader& read, const nlohmann::json& root, std::string path)
        : read_(read), root_(root), path_(std::move(path)) {}

    bool has(std::string_view name) const {
        const nlohmann::json* recipe = peekField(root_, path_);
        return recipe && recipe->contains(std::string(name));
    }
    std::string at(std::string_view name) const { return path_ + "." + std::string(name); }
    void number(std::string_view name, float min, float max, float& out) {
        if (has(name)) out = read_.number(at(name), min, max);
    }
    void integer(std::string_view name, int min, int max, int& out) {
        if (has(name)) out = read_.integer(at(name), min, max);
    }
    void flag(std::string_view name, bool& out) {
        if (has(name)) out = read_.flag(at(name));
    }
    void colour(std::string_view name, platform::Color& out) {
        if (has(name)) out = readColour(read_, root_, at(name));
    }
    void vec(std::string_view name, float min, float max, platform::Vec2& out) {
        if (!has(name)) return;
        out = {read_.number(at(name) + ".x", min, max), read_.number(at(name) + ".y", min, max)};
    }

private:
    combat::TuningReader& read_;
    const nlohmann::json& root_;
    std::string path_;
};

ParticleRecipe readRecipe(combat::TuningReader& read, const nlohmann::json& root, const std::string& name) {
    ParticleRecipe recipe;
    const nlohmann::json* entry = read.object(name);
    if (!entry) return recipe;
    for (const auto& [key, value] : entry->items()) {
        bool known = false;
        for (std::string_view setting : kSettings) known = known || key == setting;
        if (!known && key != "comment") {
            read.fail(name + "." + key, "is not a particle setting");
            return recipe;
        }
    }
    RecipeFields f(read, root, name);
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
    if (!read.ok()) return recipe;
    if (s.lifetimeMax < s.lifetimeMin) read.fail(f.at("lifetimeMax"), "must not be below lifetimeMin");
    else if (s.speedMax < s.speedMin) read.fail(f.at("speedMax"), "must not be below speedMin");
    else if (recipe.burst > s.maxParticles) read.fail(f.at("burst"), "must not be above maxParticles");
    return recipe;
}

}  // namespace

combat::TuningResult<ParticleRecipes> parseParticleRecipes(const std::string& jsonText, const std::string& fileName) {
    combat::TuningResult<ParticleRecipes> result;
    const nlohmann::json root = nlohmann::json::parse(jsonText, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        result.error = fileName + ": not a JSON object";
        return result;
    }
    combat::TuningReader read(fileName, root);
    ParticleRecipes recipes;
    struct Named {
        const char* name;
        ParticleRecipe* into;
    };
    const Named named[] = {{"hitSpray", &recipes.hitSpray},       {"burnOut", &recipes.burnOut},
                           {"flames", &recipes.flames},           {"poisonCloud", &recipes.poisonCloud},
                           {"poisonBurst", &recipes.poisonBurst}, {"fallingLeaves", &recipes.fallingLeaves}};
    for (const Named& n : named) {
        *n.into = readRecipe(read, root, n.name);
        if (!read.ok()) break;
    }
    if (!read.ok()) {
        result.error = read.error();
        return result;
    }
    result.value = std::move(recipes);
    return result;
}

combat::TuningResult<ParticleRecipes> loadParticleRecipes(const std::filesystem::path& file) {
    std::string text;
    combat::TuningResult<ParticleRecipes> result;
    if (!combat::readTuningFile(file.string(), text, result.error)) return result;
    return parseParticleRecipes(text, file.filename().string());
}

}  // namespace content
