#include "combat/combat_tuning.h"

#include "combat/pool_tags.h"
#include "combat/tuning_reader.h"

#include <algorithm>
#include <limits>
#include <set>

namespace combat {
namespace {

constexpr float kBig = 1.0e6f;

void readPoolList(TuningReader& read, const std::string& path, std::vector<PoolEntry>& out, bool arrows) {
    const nlohmann::json* list = read.array(path);
    if (!list) return;
    std::set<std::string> seen;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const std::string at = path + "[" + std::to_string(i) + "]";
        const nlohmann::json& item = (*list)[i];
        if (!item.is_object()) {
            read.fail(at, "must be an object with tag and Size");
            return;
        }
        TuningReader entry(read.file(), item, at);
        PoolEntry e;
        e.tag = entry.text("tag");
        e.Size = entry.integer("Size", 1, 1000);
        if (!entry.ok()) {
            read.adopt(entry);
            return;
        }
        const bool known = arrows ? isArrowPoolTag(e.tag) : isEnemyPoolTag(e.tag);
        if (!known) {
            read.fail(at + ".tag", "\"" + e.tag + "\" is not a " + (arrows ? "projectile" : "enemy") + " pool tag");
            return;
        }
        if (!seen.insert(e.tag).second) {
            read.fail(at + ".tag", "\"" + e.tag + "\" is listed twice");
            return;
        }
        out.push_back(std::move(e));
    }
}

void readProbe(TuningReader& read, const std::string& path, ProbeTuning& out) {
    out.vision = read.number(path + ".vision", 0.001f, 10.0f);
    out.eyeX = read.number(path + ".eyeX", -10.0f, 10.0f);
    out.eyeY = read.number(path + ".eyeY", -10.0f, 10.0f);
    out.timeDisableColliderSet = read.number(path + ".timeDisableColliderSet", 0.0f, 10.0f);
}

}  // namespace

TuningResult<PoolTuning> parsePoolTuning(const std::string& jsonText, const std::string& fileName) {
    return parseTuning<PoolTuning>(jsonText, fileName, [](TuningReader& read, PoolTuning& t) {
        readPoolList(read, "campaign.arrows", t.campaign.arrows, true);
        readPoolList(read, "campaign.enemies", t.campaign.enemies, false);
        readPoolList(read, "infinity.arrows", t.infinity.arrows, true);
        readPoolList(read, "infinity.enemies", t.infinity.enemies, false);
    });
}

TuningResult<EffectTuning> parseEffectTuning(const std::string& jsonText, const std::string& fileName) {
    return parseTuning<EffectTuning>(jsonText, fileName, [](TuningReader& read, EffectTuning& t) {
        t.percenDamage = read.number("fire.percenDamage", 0.0f, 1000.0f);
        t.timeFireBurnSet = read.number("fire.timeFireBurnSet", 0.0f, 600.0f);
        t.distancePerTimeBurnSet = read.number("fire.distancePerTimeBurnSet", 0.01f, 600.0f);
        t.percenDamagePoisonBurn = read.number("poison.percenDamagePoisonBurn", 0.0f, 1000.0f);
        t.timePoisonBurnSet = read.number("poison.timePoisonBurnSet", 0.0f, 600.0f);
        t.distancePerTimePoisonBurnSet = read.number("poison.distancePerTimePoisonBurnSet", 0.01f, 600.0f);
        t.cloudTimeDestroySet = read.number("poison.cloudTimeDestroySet", 0.0f, 600.0f);
        t.cloudMoveSpeed = read.number("poison.cloudMoveSpeed", 0.0f, kBig);
        t.dropTimeActivateCollider = read.number("poison.dropTimeActivateCollider", 0.0f, 60.0f);
        t.dropPointPoisonMoveSpeed = read.number("poison.dropPointPoisonMoveSpeed", 0.0f, kBig);
        t.timeFreezeSet = read.number("ice.timeFreezeSet", 0.0f, 600.0f);
        t.timeDizzySet = read.number("dizzy.timeDizzySet", 0.0f, 600.0f);
        t.particleTimeDestroySet = read.number("particles.timeDestroySet", 0.0f, 600.0f);
    });
}

TuningResult<ProjectileTuning> parseProjectileTuning(const std::string& jsonText, const std::string& fileName) {
    return parseTuning<ProjectileTuning>(jsonText, fileName, [](TuningReader& read, ProjectileTuning& t) {
        readProbe(read, "playerArrow", t.playerArrow);
        readProbe(read, "enemyArrow", t.enemyArrow);
        readProbe(read, "axe", t.axe);
        readProbe(read, "javelin", t.javelin);
        readProbe(read, "rock", t.rock);
        t.timeDestroyArrowSet = read.number("timeDestroyArrowSet", 0.0f, 600.0f);
        t.rockTimeSetCollider = read.number("rock.timeSetCollider", 0.0f, 10.0f);
        t.axeSpeedRotate = read.number("axe.speedRotate", -3600.0f, 3600.0f);
    });
}

TuningResult<FeedbackTuning> parseFeedbackTuning(const std::string& jsonText, const std::string& fileName) {
    return parseTuning<FeedbackTuning>(jsonText, fileName, [](TuningReader& read, FeedbackTuning& t) {
        t.worldUnitsPerPoint = read.number("popup.worldUnitsPerPoint", 0.0001f, 10.0f);
        t.blockText = read.text("popup.blockText");
        if (read.ok() && t.blockText.empty()) read.fail("popup.blockText", "must not be empty");
        t.driftXMin = read.integer("popup.driftXMin", -100, 100);
        t.driftXMax = read.integer("popup.driftXMax", -100, 100);
        t.driftYMin = read.integer("popup.driftYMin", -100, 100);
        t.driftYMax = read.integer("popup.driftYMax", -100, 100);
        if (read.ok() && t.driftXMax <= t.driftXMin) read.fail("popup.driftXMax", "must be above driftXMin");
        if (read.ok() && t.driftYMax <= t.driftYMin) read.fail("popup.driftYMax", "must be above driftYMin");
        t.driftStep = read.number("popup.driftStep", 0.0f, 100.0f);
        t.driftSpeed = read.number("popup.driftSpeed", 0.0f, 1000.0f);
        t.coinMoveSpeed = read.number("coin.moveSpeed", 0.0f, 1000.0f);
        t.timeDestroyCoinSet = read.number("coin.timeDestroyCoinSet", 0.0f, 600.0f);
        t.goldPerCoin = read.integer("coin.goldPerCoin", 0, 1000000);
        t.timeDropCameraSet = read.number("cameraShake.timeDropCameraSet", 0.0f, 60.0f);
        t.offsetY = read.number("cameraShake.offsetY", 0.0f, 10.0f);
        t.timeDropCameraMoveSet = read.number("cameraShake.timeDropCameraMoveSet", 0.0f, 60.0f);
        t.offsetYMove = read.number("cameraShake.offsetYMove", 0.0f, 10.0f);
        t.followOffsetX = read.number("followCamera.offsetX", -1000.0f, 1000.0f);
        t.followOffsetY = read.number("followCamera.offsetY", -1000.0f, 1000.0f);
        t.followMoveSpeed = read.number("followCamera.moveSpeed", 0.0f, 1000.0f);
    });
}

TuningResult<CombatTuning> loadCombatTuning(const std::string& folder) {
    TuningResult<CombatTuning> result;
    auto readText = [&](const std::string& name, std::string& text) {
        return readTuningFile(folder + "/" + name, text, result.error);
    };
    CombatTuning tuning;
    std::string text;
    const std::string prefix = folder + "/";
    if (!readText("pools.json", text)) return result;
    auto pools = parsePoolTuning(text, prefix + "pools.json");
    if (!pools.value) return {std::nullopt, pools.error};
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
    result.value = std::move(tuning);
    return result;
}

}  // namespace combat
