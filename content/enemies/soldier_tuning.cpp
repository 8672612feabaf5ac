/*
 * Turns the soldiers' JSON files into one SoldierTuning, checking every number against a range as
 * it is read. loadSoldierTuning goes through the battlefield file, the six kind files, the combat
 * tuning and the particle recipes in that order, and stops at the first failure. The two parse
 * functions work on text already in memory and take the file name as a separate argument. The
 * caller gets a value only when all the sources have succeeded, so a half-filled tuning never
 * leaves the loader.
 */
#include "content/enemies/soldier_tuning.h"

#include "platform/data/data_reader.h"
#include "platform/storage/asset_folder.h"

namespace content {
namespace {

using combat::TuningResult;
using platform::DataField;

// Shared upper bound for distances and speeds; point coordinates also use it negated, so x and y
// each lie between -100 and 100.
constexpr float kFar = 100.0f;

float number(const DataField& read, const std::string& path, float min, float max) {
    return static_cast<float>(read.numberAt(path, min, max));
}

PointTuning point(const DataField& read, const std::string& path) {
    return {number(read, path + ".x", -kFar, kFar), number(read, path + ".y", -kFar, kFar)};
}

// archerLayers() shifts 1u by some of these numbers to build a 32-bit mask, and a shift by 32
// would be undefined, so 31 is the highest value accepted.
int layer(const DataField& read, const std::string& name) { return read.integerAt("layers." + name, 0, 31); }

}  // namespace

// The lambda fills the fields in stages: those common to all kinds, then either the melee strike
// or the shot, then the tilt for the javelin thrower and the archer. Fields of a skipped stage are
// not looked up in the file and keep their header defaults.
TuningResult<SoldierKindTuning> parseSoldierKind(const std::string& jsonText, const std::string& fileName,
                                                 SoldierKind kind) {
    return combat::readTuning<SoldierKindTuning>(
        jsonText, fileName, [kind](const DataField& read, SoldierKindTuning& t) {
            t.figure = read.stringAt("figure");
            if (t.figure.empty()) read.child("figure").fail("must name a figure file");
            t.scale = read.numberAt("scale", 0.1f, 10.0f);
            t.healthLevel0 = read.numberAt("stats.healthLevel0", 1.0f, 1.0e6f);
            t.healthPerLevel = read.numberAt("stats.healthPerLevel", 0.0f, 1.0e6f);
            t.damageLevel0 = read.numberAt("stats.damageLevel0", 0.0f, 1.0e6f);
            // Zero would never let the soldier attack at all.
            t.attackSpeed = read.numberAt("stats.attackSpeed", 0.01f, 100.0f);
            t.timeKnockBackSet = read.numberAt("timing.timeKnockBackSet", 0.0f, 60.0f);
            // The lower bound is above zero so that a ranged kind can have a release time strictly
            // below it, as the check further down demands.
            t.timeWaitAttackSet = read.numberAt("timing.timeWaitAttackSet", 0.02f, 60.0f);
            t.timeFromDieToDestroyObject = read.numberAt("timing.timeFromDieToDestroyObject", 0.0f, 60.0f);
            t.moveSpeed = read.numberAt("walker.moveSpeed", 0.0f, kFar);
            t.rangeMove = read.numberAt("walker.rangeMove", 0.01f, kFar);
            t.probe = point(read, "walker.probe");
            if (kind == SoldierKind::Melee) {
                t.attackRange = read.numberAt("strike.attackRange", 0.01f, kFar);
                t.strike = point(read, "strike.centre");
                return;
            }
            t.timeWaitInstantiateArrowSet = read.numberAt("release.timeWaitInstantiateArrowSet", 0.0f, 60.0f);
            // The missile has to leave before the attack wait ends. With timeWaitAttackSet at 0.5,
            // a release at 0.4 passes and one at 0.5 is refused.
            if (t.timeWaitInstantiateArrowSet >= t.timeWaitAttackSet) {
                read.child("release.timeWaitInstantiateArrowSet").fail("must be shorter than timing.timeWaitAttackSet");
            }
            t.release = point(read, "release.from");
            t.releaseEnd = point(read, "release.end");
            // Only identical points are refused: (0.4, 0.1) to (0.4, 0.2) passes because one
            // coordinate differs, while equal points would give a direction of zero length.
            if (t.release.x == t.releaseEnd.x && t.release.y == t.releaseEnd.y) {
                read.child("release.end").fail("must differ from release.from (it gives the direction of the shot)");
            }
            if (kind == SoldierKind::Javelin || kind == SoldierKind::Archer) {
                t.timeRotateSet = read.numberAt("tilt.timeRotateSet", 0.0f, 60.0f);
                t.minRandom = read.integerAt("tilt.minRandom", -100, 100);
                t.maxRandom = read.integerAt("tilt.maxRandom", -100, 100);
                // Equal bounds are refused as well as reversed ones: -5 and 5 pass, 5 and 5 do
                // not.
                if (t.maxRandom <= t.minRandom) read.child("tilt.maxRandom").fail("must be above tilt.minRandom");
            }
        });
}

TuningResult<BattlefieldTuning> parseBattlefield(const std::string& jsonText, const std::string& fileName) {
    return combat::readTuning<BattlefieldTuning>(jsonText, fileName, [](const DataField& read, BattlefieldTuning& t) {
        t.enemyHead = layer(read, "enemyHead");
        t.enemyBody = layer(read, "enemyBody");
        t.enemyLegs = layer(read, "enemyLegs");
        t.enemyMain = layer(read, "enemyMain");
        t.archerMain = layer(read, "archerMain");
        t.archerHead = layer(read, "archerHead");
        t.archerBody = layer(read, "archerBody");
        t.archerLegs = layer(read, "archerLegs");
        t.ground = layer(read, "ground");
        t.enemyMissile = layer(read, "enemyMissile");
        // Paths are built from the zone name, so "head" reads zones.head.centre.x,
        // zones.head.size.x and so on. A centre may be negative, but a size starts at 0.01 so that
        // no box is flat or inverted.
        auto zone = [&](const std::string& name, ZoneTuning& z) {
            z.centre = point(read, "zones." + name + ".centre");
            z.size = {number(read, "zones." + name + ".size.x", 0.01f, kFar),
                      number(read, "zones." + name + ".size.y", 0.01f, kFar)};
        };
        zone("head", t.head);
        zone("body", t.body);
        zone("legs", t.legs);
        t.aimPivotY = read.numberAt("aimPivotY", 0.0f, kFar);
        t.patrolLR = {number(read, "patrolLR.rangeMoveSet", 0.0f, kFar),
                      number(read, "patrolLR.moveSpeed", 0.0f, kFar)};
        t.patrolTB = {number(read, "patrolTB.rangeMoveSet", 0.0f, kFar),
                      number(read, "patrolTB.moveSpeed", 0.0f, kFar)};
        t.ledgeWidth = read.numberAt("ledgeWidth", 0.0f, kFar);
    });
}

// An unreadable file puts its message straight into result.error, while a parse failure returns a
// new result carrying the parser's message. Either way value is empty, so callers test value
// first.
TuningResult<SoldierTuning> loadSoldierTuning(const std::string& folder, const std::string& combatFolder) {
    TuningResult<SoldierTuning> result;
    SoldierTuning tuning;
    std::string text;
    const std::string battlefield = folder + "/battlefield.json";
    if (!platform::readDataFileText(battlefield, text, result.error)) return result;
    auto field = parseBattlefield(text, battlefield);
    if (!field.value) return {std::nullopt, field.error};
    tuning.field = *field.value;

    struct KindFile {
        const char* name;
        SoldierKind kind;
        SoldierKindTuning* into;
    };
    // Each row ties a file to its parsing rules and its slot in the local tuning; sword and spear
    // share the melee rules. The pointers stay valid because tuning outlives the loop and is moved
    // from only after it.
    const KindFile kinds[] = {{"sword.json", SoldierKind::Melee, &tuning.sword},
                              {"spear.json", SoldierKind::Melee, &tuning.spear},
                              {"axe.json", SoldierKind::Axe, &tuning.axe},
                              {"javelin.json", SoldierKind::Javelin, &tuning.javelin},
                              {"archer.json", SoldierKind::Archer, &tuning.archer},
                              {"crossbow.json", SoldierKind::Crossbow, &tuning.crossbow}};
    for (const KindFile& k : kinds) {
        const std::string path = folder + "/" + k.name;
        if (!platform::readDataFileText(path, text, result.error)) return result;
        auto parsed = parseSoldierKind(text, path, k.kind);
        if (!parsed.value) return {std::nullopt, parsed.error};
        *k.into = *parsed.value;
    }

    auto combatTuning = combat::loadCombatTuning(combatFolder);
    if (!combatTuning.value) return {std::nullopt, combatTuning.error};
    tuning.effects = combatTuning.value->effects;
    tuning.feedback = combatTuning.value->feedback;
    tuning.projectiles = combatTuning.value->projectiles;
    // The recipes come from the asset folder whatever the two folder arguments are.
    auto particles = loadParticleRecipes(platform::assetPath(kParticleRecipesFile));
    if (!particles.value) return {std::nullopt, particles.error};
    tuning.particles = *particles.value;
    result.value = std::move(tuning);
    return result;
}

}  // namespace content
