/*
 * Reads the four combat JSON files into typed tuning structs, checking each number against a range
 * on the way. Each parser hands readTuning a function that fills its struct field by field, with
 * dotted paths naming nested JSON fields. loadCombatTuning reads and parses the files one after
 * another and gives a value only when all four succeed.
 */
#include "combat/combat_tuning.h"

#include "combat/pool_tags.h"

#include <algorithm>
#include <limits>
#include <set>

namespace combat {
namespace {

using platform::DataField;

// Upper limit for the two poison move speeds, cloudMoveSpeed and dropPointPoisonMoveSpeed.
constexpr float kBig = 1.0e6f;

// Appends the entries in file order. The arrows flag selects which set of tags is accepted, so an
// enemy tag in a projectile list is reported, and the other way round.
void readPoolList(const DataField& root, const std::string& path, std::vector<PoolEntry>& out, bool arrows) {
    const DataField list = root.child(path);
    list.expectArray();
    // Lives for one call, so a tag may appear in both the campaign and the infinity lists but not
    // twice in one of them.
    std::set<std::string> seen;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const DataField item = list.element(i);
        // Checked before the fields are read, so a bare string or number in the list gets this
        // message and not one about a missing tag.
        if (!item.json().is_object()) item.fail("must be an object with tag and Size");
        PoolEntry e;
        e.tag = item.stringAt("tag");
        // A listed pool holds at least one object; to leave a pool out, its entry has to be
        // dropped.
        e.Size = item.integerAt("Size", 1, 1000);
        const bool known = arrows ? isArrowPoolTag(e.tag) : isEnemyPoolTag(e.tag);
        if (!known) {
            item.child("tag").fail("\"" + e.tag + "\" is not a " + (arrows ? "projectile" : "enemy") + " pool tag");
        }
        // insert reports false in second when the tag was already there.
        if (!seen.insert(e.tag).second) item.child("tag").fail("\"" + e.tag + "\" is listed twice");
        out.push_back(std::move(e));
    }
}

// Reads the four fields every projectile kind shares; path is the kind's own JSON object, so "axe"
// leads to "axe.vision".
void readProbe(const DataField& read, const std::string& path, ProbeTuning& out) {
    // The lower limit keeps the probe circle's radius above zero, while the pause below may be
    // zero.
    out.vision = read.numberAt(path + ".vision", 0.001f, 10.0f);
    out.eyeX = read.numberAt(path + ".eyeX", -10.0f, 10.0f);
    out.eyeY = read.numberAt(path + ".eyeY", -10.0f, 10.0f);
    out.timeDisableColliderSet = read.numberAt(path + ".timeDisableColliderSet", 0.0f, 10.0f);
}

}  // namespace

TuningResult<PoolTuning> parsePoolTuning(const std::string& jsonText, const std::string& fileName) {
    return readTuning<PoolTuning>(jsonText, fileName, [](const DataField& read, PoolTuning& t) {
        readPoolList(read, "campaign.arrows", t.campaign.arrows, true);
        readPoolList(read, "campaign.enemies", t.campaign.enemies, false);
        readPoolList(read, "infinity.arrows", t.infinity.arrows, true);
        readPoolList(read, "infinity.enemies", t.infinity.enemies, false);
    });
}

TuningResult<EffectTuning> parseEffectTuning(const std::string& jsonText, const std::string& fileName) {
    return readTuning<EffectTuning>(jsonText, fileName, [](const DataField& read, EffectTuning& t) {
        t.percenDamage = read.numberAt("fire.percenDamage", 0.0f, 1000.0f);
        t.timeFireBurnSet = read.numberAt("fire.timeFireBurnSet", 0.0f, 600.0f);
        // Starts at 0.01, as does its poison counterpart, so neither interval can be zero.
        t.distancePerTimeBurnSet = read.numberAt("fire.distancePerTimeBurnSet", 0.01f, 600.0f);
        t.percenDamagePoisonBurn = read.numberAt("poison.percenDamagePoisonBurn", 0.0f, 1000.0f);
        t.timePoisonBurnSet = read.numberAt("poison.timePoisonBurnSet", 0.0f, 600.0f);
        t.distancePerTimePoisonBurnSet = read.numberAt("poison.distancePerTimePoisonBurnSet", 0.01f, 600.0f);
        t.cloudTimeDestroySet = read.numberAt("poison.cloudTimeDestroySet", 0.0f, 600.0f);
        t.cloudMoveSpeed = read.numberAt("poison.cloudMoveSpeed", 0.0f, kBig);
        t.dropTimeActivateCollider = read.numberAt("poison.dropTimeActivateCollider", 0.0f, 60.0f);
        t.dropPointPoisonMoveSpeed = read.numberAt("poison.dropPointPoisonMoveSpeed", 0.0f, kBig);
        t.timeFreezeSet = read.numberAt("ice.timeFreezeSet", 0.0f, 600.0f);
        t.timeDizzySet = read.numberAt("dizzy.timeDizzySet", 0.0f, 600.0f);
        t.particleTimeDestroySet = read.numberAt("particles.timeDestroySet", 0.0f, 600.0f);
    });
}

TuningResult<ProjectileTuning> parseProjectileTuning(const std::string& jsonText, const std::string& fileName) {
    return readTuning<ProjectileTuning>(jsonText, fileName, [](const DataField& read, ProjectileTuning& t) {
        readProbe(read, "playerArrow", t.playerArrow);
        readProbe(read, "enemyArrow", t.enemyArrow);
        readProbe(read, "axe", t.axe);
        readProbe(read, "javelin", t.javelin);
        readProbe(read, "rock", t.rock);
        t.timeDestroyArrowSet = read.numberAt("timeDestroyArrowSet", 0.0f, 600.0f);
        // This and axe.speedRotate sit in the same JSON objects as the rock and axe probes but are
        // kept outside ProbeTuning, as no other kind has them.
        t.rockTimeSetCollider = read.numberAt("rock.timeSetCollider", 0.0f, 10.0f);
        // A negative value is allowed and turns the blade the other way.
        t.axeSpeedRotate = read.numberAt("axe.speedRotate", -3600.0f, 3600.0f);
    });
}

TuningResult<FeedbackTuning> parseFeedbackTuning(const std::string& jsonText, const std::string& fileName) {
    return readTuning<FeedbackTuning>(jsonText, fileName, [](const DataField& read, FeedbackTuning& t) {
        t.worldUnitsPerPoint = read.numberAt("popup.worldUnitsPerPoint", 0.0001f, 10.0f);
        t.blockText = read.stringAt("popup.blockText");
        // Presence of the field is not enough: an empty text is refused as well.
        if (t.blockText.empty()) read.child("popup.blockText").fail("must not be empty");
        t.driftXMin = read.integerAt("popup.driftXMin", -100, 100);
        t.driftXMax = read.integerAt("popup.driftXMax", -100, 100);
        t.driftYMin = read.integerAt("popup.driftYMin", -100, 100);
        t.driftYMax = read.integerAt("popup.driftYMax", -100, 100);
        // The drift range leaves out its upper end, so equal limits would hold no value: -3 to 3
        // gives -3 up to 2. The same goes for the vertical pair below.
        if (t.driftXMax <= t.driftXMin) read.child("popup.driftXMax").fail("must be above driftXMin");
        if (t.driftYMax <= t.driftYMin) read.child("popup.driftYMax").fail("must be above driftYMin");
        t.driftStep = read.numberAt("popup.driftStep", 0.0f, 100.0f);
        t.driftSpeed = read.numberAt("popup.driftSpeed", 0.0f, 1000.0f);
        t.coinMoveSpeed = read.numberAt("coin.moveSpeed", 0.0f, 1000.0f);
        t.timeDestroyCoinSet = read.numberAt("coin.timeDestroyCoinSet", 0.0f, 600.0f);
        t.goldPerCoin = read.integerAt("coin.goldPerCoin", 0, 1000000);
        t.timeDropCameraSet = read.numberAt("cameraShake.timeDropCameraSet", 0.0f, 60.0f);
        t.offsetY = read.numberAt("cameraShake.offsetY", 0.0f, 10.0f);
        t.timeDropCameraMoveSet = read.numberAt("cameraShake.timeDropCameraMoveSet", 0.0f, 60.0f);
        t.offsetYMove = read.numberAt("cameraShake.offsetYMove", 0.0f, 10.0f);
        t.followOffsetX = read.numberAt("followCamera.offsetX", -1000.0f, 1000.0f);
        t.followOffsetY = read.numberAt("followCamera.offsetY", -1000.0f, 1000.0f);
        t.followMoveSpeed = read.numberAt("followCamera.moveSpeed", 0.0f, 1000.0f);
    });
}

// Stops at the first file that can't be read or parsed, so result.value stays empty unless all
// four are good.
TuningResult<CombatTuning> loadCombatTuning(const std::string& folder) {
    TuningResult<CombatTuning> result;
    // Writes a read failure straight into result.error, which is why the callers below can return
    // result as it is.
    auto readText = [&](const std::string& name, std::string& text) {
        return platform::readDataFileText(folder + "/" + name, text, result.error);
    };
    CombatTuning tuning;
    std::string text;
    // The parsers get the folder with the file name, so their messages show which file was meant.
    const std::string prefix = folder + "/";
    if (!readText("pools.json", text)) return result;
    auto pools = parsePoolTuning(text, prefix + "pools.json");
    // The parser's result has another value type than this function's, so only its message is
    // carried over.
    if (!pools.value) return {std::nullopt, pools.error};
    // Moved because the pool lists own memory; the effect and projectile structs hold plain
    // numbers and are copied.
    tuning.pools = std::move(*pools.value);
    if (!readText("effects.json", text)) return result;
    auto effects = parseEffectTuning(text, prefix + "effects.json");
    if (!effects.value) return {std::nullopt, effects.error};
    tuning.effects = *effects.value;
    if (!readText("projectiles.json", text)) return result;
    auto projectiles = parseProjectileTuning(text, prefix + "projectiles.json");
    if (!projectiles.value) return {std::nullopt, projectiles.error};
    tuning.projectiles = *projectiles.value;
    if (!readText("feedback.json", text)) return result;
    auto feedback = parseFeedbackTuning(text, prefix + "feedback.json");
    if (!feedback.value) return {std::nullopt, feedback.error};
    tuning.feedback = std::move(*feedback.value);
    // Set last, after every check, so a caller never sees a partly filled tuning.
    result.value = std::move(tuning);
    return result;
}

}  // namespace combat
