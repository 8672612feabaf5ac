/*
 * Reads the Viking's JSON text into VikingTuning, giving each number the range it must lie in.
 * Small readers for points, zones, probes and the mover build dotted paths under a given prefix,
 * so the same shapes can be read from different places in a file. The shield's outline, a list of
 * points, is read last, element by element.
 */
#include "content/bosses/viking_tuning.h"

#include "platform/data/data_reader.h"

namespace content {

using platform::DataField;

namespace {
// Bounds coordinates on both sides of zero, and is the upper limit for sizes, radii and speeds.
constexpr float kFar = 100.0f;

float number(const DataField& read, const std::string& path, float min, float max) {
    return static_cast<float>(read.numberAt(path, min, max));
}
}  // namespace

namespace boss_fields {

PointTuning point(const DataField& read, const std::string& path) {
    return {number(read, path + ".x", -kFar, kFar), number(read, path + ".y", -kFar, kFar)};
}

// The prefix "zones.head" reads "zones.head.centre.x" and ".y", then "zones.head.size.x" and ".y".
// Sizes start at 0.01, so a zone cannot be flat or inverted.
ZoneTuning zone(const DataField& read, const std::string& path) {
    return {point(read, path + ".centre"),
            {number(read, path + ".size.x", 0.01f, kFar), number(read, path + ".size.y", 0.01f, kFar)}};
}

BossProbeTuning probe(const DataField& read, const std::string& path) {
    return {point(read, path + ".centre"), number(read, path + ".range", 0.01f, kFar)};
}

BossMoverTuning mover(const DataField& read, const std::string& path) {
    return {number(read, path + ".moveSpeed", 0.0f, kFar), read.booleanAt(path + ".baka")};
}

}  // namespace boss_fields

combat::TuningResult<VikingTuning> parseVikingTuning(const std::string& jsonText, const std::string& fileName) {
    return combat::readTuning<VikingTuning>(jsonText, fileName, [](const DataField& read, VikingTuning& t) {
        using namespace boss_fields;
        t.figure = read.nonEmptyStringAt("figure");
        t.scale = number(read, "scale", 0.1f, 10.0f);
        t.shieldlessSkin = read.stringAt("shieldlessSkin");
        // Health has to be at least 1, while damage may be 0: a harmless boss loads, one without
        // health does not.
        t.healthLevel0 = number(read, "stats.healthLevel0", 1.0f, 1.0e7f);
        t.damageLevel0 = number(read, "stats.damageLevel0", 0.0f, 1.0e6f);
        t.attackSpeed = number(read, "stats.attackSpeed", 0.01f, 100.0f);
        t.timeKnockBackSet = number(read, "timing.timeKnockBackSet", 0.0f, 60.0f);
        // Unlike the knock-back time above, this wait may not be zero; 0.02 is the least the file
        // can give.
        t.timeWaitAttackSet = number(read, "timing.timeWaitAttackSet", 0.02f, 60.0f);
        t.timeFromDieToDestroyObject = number(read, "timing.timeFromDieToDestroyObject", 0.0f, 60.0f);
        t.timeSmileSet = number(read, "timing.timeSmileSet", 0.0f, 60.0f);
        t.timeDropShieldSet = number(read, "timing.timeDropShieldSet", 0.0f, 60.0f);
        // Zero would shake the camera every frame of the entrance.
        t.timeBetweenDropCamera = number(read, "timing.timeBetweenDropCamera", 0.05f, 60.0f);
        t.mover = mover(read, "mover");
        // These three speeds stand in the same "mover" object of the file as moveSpeed and baka,
        // but are kept on VikingTuning itself, because the controller takes them and the mover
        // component does not.
        t.chargeSpeed = number(read, "mover.chargeSpeed", 0.0f, kFar);
        t.moveSpeedShield = number(read, "mover.moveSpeedShield", 0.0f, kFar);
        t.moveSpeedNoShield = number(read, "mover.moveSpeedNoShield", 0.0f, kFar);
        t.fightRange = probe(read, "fightRange");
        t.attackRange = probe(read, "attackRange");
        t.strike = probe(read, "strike");
        t.outline = zone(read, "outline");
        t.head = zone(read, "zones.head");
        t.body = zone(read, "zones.body");
        t.legs = zone(read, "zones.legs");
        t.countAttack = read.integerAt("shield.countAttack", 1, 1000);
        // The range 0 to 31 matches the bits of a 32-bit layer mask. Whether the layer is free is
        // checked later, in loadVikingAndMaskTuning, where the battlefield's layers are known.
        t.shieldLayer = read.integerAt("shield.layer", 0, 31);
        t.shieldCentre = point(read, "shield.centre");
        // The value is required to be an array before its size is asked for. Three points are the
        // fewest that enclose an area.
        const DataField outline = read.child("shield.outline");
        outline.expectArray();
        if (outline.size() < 3 || outline.size() > 8) outline.fail("must have 3 to 8 points (one convex outline)");
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const platform::Vec2 p = outline.element(i).point(-kFar, kFar);
            t.shieldOutline.push_back({p.x, p.y});
        }
    });
}

}  // namespace content
