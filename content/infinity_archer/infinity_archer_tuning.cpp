/*
 * Reads the archer's tuning from JSON and refuses values outside their ranges. The default loader
 * finds the shipped file, the path loader reads its text, and the parser hands it to three readers
 * that fill one tuning value section by section. The result holds either a complete tuning or an
 * error message, so callers test the value before using it.
 */
#include "content/infinity_archer/infinity_archer_tuning.h"

#include "platform/data/data_reader.h"
#include "platform/storage/asset_folder.h"

namespace content {

namespace {

using platform::DataField;

constexpr float kMostSeconds = 3600.0f;
// Ceiling for percentages that may well exceed 100, such as damage bonuses. The chance and
// reduction figures below stop at 100 instead.
constexpr float kMostPercent = 100000.0f;

void readControls(const DataField& read, InfinityArcherTuning& t) {
    t.moveSpeed = read.numberAt("controller.moveSpeed", 0.0f, 100.0f);
    // The lower bound is just above zero, so a shot force of 0 is refused.
    t.forceShoot = read.numberAt("controller.forceShoot", 0.001f, 100.0f);
    t.timeDie = read.numberAt("controller.timeDie", 0.0f, kMostSeconds);
    t.timereborn = read.numberAt("controller.timereborn", 0.0f, kMostSeconds);
    t.timeProtectedRebornSet = read.numberAt("controller.timeProtectedRebornSet", 0.0f, kMostSeconds);
    // A share from 0 to 1, not a percentage: a quarter is written 0.25.
    t.lowHealthShare = read.numberAt("controller.lowHealthShare", 0.0f, 1.0f);

    infinity::AimRules& aim = t.aim;
    aim.minShotDrag = read.numberAt("aim.minShotDrag", 0.0f, 100.0f);
    aim.maxShotDrag = read.numberAt("aim.maxShotDrag", 0.0f, 1000.0f);
    // Each range alone cannot catch this, so the two limits are compared after both are read.
    // Equal values are refused too: 1 and 1 would leave no span between the weakest and the
    // strongest pull. The problem is reported on maxShotDrag.
    if (aim.maxShotDrag <= aim.minShotDrag) read.child("aim.maxShotDrag").fail("must be above aim.minShotDrag");
    aim.minDotsDrag = read.numberAt("aim.minDotsDrag", 0.0f, 100.0f);
    aim.dotsDragScale = read.numberAt("aim.dotsDragScale", 0.01f, 100.0f);
    aim.minAimX = read.numberAt("aim.minAimX", 0.0f, 1.0f);
}

// Level is the one whole number here and may be 0, while the health per level must be at least
// 0.01.
void readStats(const DataField& read, InfinityArcherStartStats& s) {
    s.healthPerLevel = read.numberAt("stat.healthPerLevel", 0.01f, 1000000.0f);
    s.level = read.integerAt("stat.level", 0, 1000);
    s.cooldownTime = read.numberAt("stat.cooldownTime", 0.0f, kMostSeconds);
    s.healRegen = read.numberAt("stat.healRegen", 0.0f, 100.0f);
    s.attackDamagePerLevel = read.numberAt("stat.attackDamagePerLevel", 0.0f, 1000000.0f);
    s.critChance = read.numberAt("stat.critChance", 0.0f, 100.0f);
    s.critDamageSet = read.numberAt("stat.critDamageSet", 0.0f, kMostPercent);
    s.headShotDamageSet = read.numberAt("stat.headShotDamageSet", 0.0f, kMostPercent);
    s.reduceDamage = read.numberAt("stat.reduceDamage", 0.0f, 100.0f);
    s.percenMaximumHealth = read.numberAt("stat.percenMaximumHealth", 0.0f, kMostPercent);
    s.percenAttackDamageBonus = read.numberAt("stat.percenAttackDamageBonus", 0.0f, kMostPercent);
}

void readLooks(const DataField& read, InfinityArcherTuning& t) {
    // Zero is accepted and asks for no dots.
    t.numberOfPoint = read.integerAt("dots.numberOfPoint", 0, 64);
    t.distancePoints = read.numberAt("dots.distancePoints", 0.0f, 10.0f);
    t.speedLerp = read.numberAt("dots.speedLerp", 0.0f, 1.0f);

    t.offsetY = read.numberAt("combat.offsetY", 0.0f, 10.0f);
    t.arrowBounciness = read.numberAt("combat.arrowBounciness", 0.0f, 1.0f);
    // This becomes the radius of the shield's circle collider, so it must be greater than zero.
    t.protectionRadius = read.numberAt("protection.radius", 0.01f, 10.0f);
    t.dizzySeconds = read.numberAt("dizzy.seconds", 0.0f, kMostSeconds);

    t.spinLabelMoveSpeed = read.numberAt("spinLabel.moveSpeed", 0.0f, 100.0f);
    t.spinLabelDisappearTimer = read.numberAt("spinLabel.disappearTimer", 0.01f, kMostSeconds);
    // Negative heights are allowed, which puts the label below its object's origin.
    t.spinLabelHeight = read.numberAt("spinLabel.height", -10.0f, 20.0f);
    t.spinLabelIconSize = read.numberAt("spinLabel.iconSize", 0.01f, 10.0f);
    t.spinLabelTextSize = read.numberAt("spinLabel.textSize", 0.01f, 10.0f);
    t.spinLabelTextColor = read.colorAt("spinLabel.textColor");

    // Used both as the particle limit and as the burst size, so the cap of 256 bounds the two
    // together.
    t.healGlowCount = read.integerAt("healGlow.count", 0, 256);
    t.healGlowLifetime = read.numberAt("healGlow.lifetime", 0.01f, 10.0f);
    t.healGlowSize = read.numberAt("healGlow.size", 0.001f, 10.0f);
    t.healGlowSpeed = read.numberAt("healGlow.speed", 0.0f, 100.0f);
    t.healGlowColor = read.colorAt("healGlow.color");

    // Rate and lifetime together size the dust emitter: at the two upper limits, 1000 a second for
    // 10 seconds, dustTemplate asks for 10002 particles.
    t.dustRate = read.numberAt("dust.rate", 0.0f, 1000.0f);
    t.dustLifetime = read.numberAt("dust.lifetime", 0.01f, 10.0f);
    t.dustSize = read.numberAt("dust.size", 0.001f, 10.0f);
    t.dustColor = read.colorAt("dust.color");
}

}  // namespace

// The readers write straight into a local tuning through the captured reference. If anything is
// refused, that half-filled value is dropped and only the message is returned.
InfinityArcherTuningResult parseInfinityArcherTuning(const std::string& jsonText, const std::string& fileName) {
    InfinityArcherTuning t;
    std::string error = platform::readDataText(jsonText, fileName, [&](const DataField& read) {
        readControls(read, t);
        readStats(read, t.stat);
        readLooks(read, t);
    });
    if (!error.empty()) return {std::nullopt, std::move(error)};
    return {std::move(t), {}};
}

// A file that cannot be read returns before any parsing. Otherwise the path is passed along as the
// name used in the parser's messages.
InfinityArcherTuningResult loadInfinityArcherTuning(const std::filesystem::path& file) {
    std::string text, error;
    if (!platform::readDataFileText(file, text, error)) return {std::nullopt, error};
    return parseInfinityArcherTuning(text, file.string());
}

InfinityArcherTuningResult loadInfinityArcherTuning() {
    return loadInfinityArcherTuning(platform::assetPath(kInfinityArcherTuningFile));
}

}  // namespace content
