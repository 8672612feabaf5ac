/*
 * Reads the masked boss's JSON into a MaskTuning, giving each number its own limits. Three rules
 * span two fields: the arrow must leave before the attack wait ends, the tilt bounds must differ
 * in the right order, and the two release points must not coincide. Points, probes, the mover and
 * the zones are read by the boss_fields helpers.
 */
#include "content/bosses/mask_tuning.h"

#include "platform/data/data_reader.h"

namespace content {

using platform::DataField;

namespace {
constexpr float kFar = 100.0f;

float number(const DataField& read, const std::string& path, float min, float max) {
    return static_cast<float>(read.numberAt(path, min, max));
}
}  // namespace

combat::TuningResult<MaskTuning> parseMaskTuning(const std::string& jsonText, const std::string& fileName) {
    return combat::readTuning<MaskTuning>(jsonText, fileName, [](const DataField& read, MaskTuning& t) {
        using namespace boss_fields;
        t.figure = read.nonEmptyStringAt("figure");
        t.scale = number(read, "scale", 0.1f, 10.0f);
        // The floor of 1 keeps him from starting without health.
        t.healthLevel0 = number(read, "stats.healthLevel0", 1.0f, 1.0e7f);
        t.damageLevel0 = number(read, "stats.damageLevel0", 0.0f, 1.0e6f);
        t.attackSpeed = number(read, "stats.attackSpeed", 0.01f, 100.0f);
        // On a scale of 0 to 100, not a fraction: a quarter is written 25.
        t.dropBowPercent = number(read, "stats.dropBowPercent", 0.0f, 100.0f);
        t.timeKnockBackSet = number(read, "timing.timeKnockBackSet", 0.0f, 60.0f);
        t.timeWaitAttackSet = number(read, "timing.timeWaitAttackSet", 0.02f, 60.0f);
        t.timeWaitInstantiateArrowSet = number(read, "timing.timeWaitInstantiateArrowSet", 0.0f, 60.0f);
        // Equal times fail as well: with an attack wait of 1.5, an arrow delay of 1.5 is refused
        // and 1.4 passes.
        if (t.timeWaitInstantiateArrowSet >= t.timeWaitAttackSet) {
            read.child("timing.timeWaitInstantiateArrowSet").fail("must be shorter than timing.timeWaitAttackSet");
        }
        t.timeFromDieToDestroyObject = number(read, "timing.timeFromDieToDestroyObject", 0.0f, 60.0f);
        t.timeIntroSet = number(read, "timing.timeIntroSet", 0.0f, 60.0f);
        t.timeDropBowSet = number(read, "timing.timeDropBowSet", 0.0f, 60.0f);
        t.timeJumpSet = number(read, "timing.timeJumpSet", 0.0f, 60.0f);
        // Zero would strike every step without end of cycle.
        t.timeWaitAttackSwordSet = number(read, "timing.timeWaitAttackSwordSet", 0.02f, 60.0f);
        t.timeBetweenDropCamera = number(read, "timing.timeBetweenDropCamera", 0.05f, 60.0f);
        t.timeRotateSet = number(read, "tilt.timeRotateSet", 0.0f, 60.0f);
        t.minRandom = read.integerAt("tilt.minRandom", -100, 100);
        t.maxRandom = read.integerAt("tilt.maxRandom", -100, 100);
        // Bounds of -5 and 5 pass, while 5 and 5 fail, so the random tilt has at least two whole
        // numbers to span.
        if (t.maxRandom <= t.minRandom) read.child("tilt.maxRandom").fail("must be above tilt.minRandom");
        t.aimPivotY = number(read, "aimPivotY", 0.0f, kFar);
        t.release = point(read, "release.from");
        t.releaseEnd = point(read, "release.end");
        if (t.release.x == t.releaseEnd.x && t.release.y == t.releaseEnd.y) {
            read.child("release.end").fail("must differ from release.from (it gives the direction of the shot)");
        }
        t.mover = mover(read, "mover");
        // Lies in the file's mover block but is kept outside t.mover, because the template hands
        // it to the controller. Zero is accepted here and for jumpSpeed.
        t.runSpeed = number(read, "mover.runSpeed", 0.0f, kFar);
        t.jumpSpeed = number(read, "jumpSpeed", 0.0f, kFar);
        t.fightRange = probe(read, "fightRange");
        t.attackRange = probe(read, "attackRange");
        t.strike = probe(read, "strike");
        t.groundProbe = probe(read, "groundProbe");
        t.outline = zone(read, "outline");
        t.head = zone(read, "zones.head");
        t.body = zone(read, "zones.body");
        t.legs = zone(read, "zones.legs");
    });
}

}  // namespace content
