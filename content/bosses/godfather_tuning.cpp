/*
 * Turns JSON text into the numbers of both boss forms, checking each number against a range as it
 * is read. Small readers for points, sizes, zones, look, stats and rock serve both parse
 * functions, which do their work in a callback given to combat::readTuning. Rules that span two
 * fields are reported through fail on the field at fault. loadGodFatherTuning chains the soldiers'
 * tuning, the wave-15 file and the wave-20 file, and gives a value only when all three have
 * passed.
 */
#include "content/bosses/godfather_tuning.h"

#include "platform/data/data_reader.h"

namespace content {
namespace {

using combat::TuningResult;
using platform::DataField;

// Shared upper limit for points, sizes, probe radii and speeds; coordinates may run from -100 to
// 100.
constexpr float kFar = 100.0f;

float number(const DataField& read, const std::string& path, float min, float max) {
    return static_cast<float>(read.numberAt(path, min, max));
}

// Accepts zero, up to a minute. Timings that must not be zero call number directly with a floor of
// 0.02.
float seconds(const DataField& read, const std::string& path) { return number(read, path, 0.0f, 60.0f); }

PointTuning point(const DataField& read, const std::string& path) {
    return {number(read, path + ".x", -kFar, kFar), number(read, path + ".y", -kFar, kFar)};
}

// Unlike point, this refuses zero and negative values, so a box cannot end up without width or
// height.
PointTuning size(const DataField& read, const std::string& path) {
    return {number(read, path + ".x", 0.01f, kFar), number(read, path + ".y", 0.01f, kFar)};
}

// For example, "zones.head" reads zones.head.centre.x and .y, then zones.head.size.x and .y.
ZoneTuning zone(const DataField& read, const std::string& path) { return {point(read, path + ".centre"), size(read, path + ".size")}; }

GodFatherLook look(const DataField& read) {
    GodFatherLook l;
    l.figure = read.stringAt("figure");
    // Only the figure is required to have a name; an empty skin passes.
    if (l.figure.empty()) read.child("figure").fail("must name a figure file");
    l.skin = read.stringAt("skin");
    l.scale = number(read, "scale", 0.1f, 10.0f);
    l.solid = size(read, "solid");
    l.head = zone(read, "zones.head");
    l.body = zone(read, "zones.body");
    l.legs = zone(read, "zones.legs");
    return l;
}

GodFatherStats stats(const DataField& read) {
    GodFatherStats s;
    s.healthLevel0 = number(read, "stats.healthLevel0", 1.0f, 1.0e6f);
    s.healthPerLevel = number(read, "stats.healthPerLevel", 0.0f, 1.0e6f);
    s.damageLevel0 = number(read, "stats.damageLevel0", 0.0f, 1.0e6f);
    s.timeWaitAttackSet = number(read, "timing.timeWaitAttackSet", 0.02f, 60.0f);
    s.timeWaitInstantiateArrowSet = seconds(read, "timing.timeWaitInstantiateArrowSet");
    // Equal times fail too: with an attack wait of 1.0, a throw delay of 0.9 passes and 1.0 does
    // not.
    if (s.timeWaitInstantiateArrowSet >= s.timeWaitAttackSet) {
        // The rock would never leave his hand.
        read.child("timing.timeWaitInstantiateArrowSet").fail("must be shorter than timing.timeWaitAttackSet");
    }
    s.timeFromDieToDestroyObject = seconds(read, "timing.timeFromDieToDestroyObject");
    return s;
}

GodFatherRockTuning rock(const DataField& read) {
    GodFatherRockTuning r;
    r.radius = number(read, "rock.radius", 0.05f, 5.0f);
    // Zero is allowed and makes the rock fly in a straight line, since gravity then has no pull on
    // it.
    r.gravityScale = number(read, "rock.gravityScale", 0.0f, 10.0f);
    r.timeSetCollider = seconds(read, "rock.timeSetCollider");
    return r;
}

void throwPoints(const DataField& read, PointTuning& from, PointTuning& end) {
    from = point(read, "throw.from");
    end = point(read, "throw.end");
    // Only exactly equal points are refused: from (1, 2) to (1, 2) fails, while (1, 2) to (1,
    // 2.01) passes and throws straight up.
    if (from.x == end.x && from.y == end.y) read.child("throw.end").fail("must differ from throw.from (it gives the direction of the throw)");
}

}  // namespace

TuningResult<GodFather15Tuning> parseGodFather15(const std::string& jsonText, const std::string& fileName) {
    return combat::readTuning<GodFather15Tuning>(jsonText, fileName, [](const DataField& read, GodFather15Tuning& t) {
        t.look = look(read);
        t.stats = stats(read);
        t.timeWaitIntroSet = seconds(read, "timing.timeWaitIntroSet");
        t.timeWaitGrowlSet = seconds(read, "timing.timeWaitGrowlSet");
        t.timeWaitDizzySet = seconds(read, "timing.timeWaitDizzySet");
        t.timeWaitDeactivateSet = seconds(read, "timing.timeWaitDeactivateSet");
        // The difference between the two is the time he has to run off: 1.77 and 5 leave him 3.23
        // seconds, while equal values would leave none and are refused.
        if (t.timeWaitDeactivateSet <= t.timeWaitDizzySet) {
            read.child("timing.timeWaitDeactivateSet").fail("must be longer than timing.timeWaitDizzySet (he runs off in between)");
        }
        // Read with number instead of seconds, because zero is refused for these camera intervals.
        t.timeBetweenDropCameraMoveSet = number(read, "camera.timeBetweenDropCameraMoveSet", 0.02f, 60.0f);
        t.timeBetweenDropCameraGrowlSet = number(read, "camera.timeBetweenDropCameraGrowlSet", 0.02f, 60.0f);
        t.timeBetweenDropCamera = number(read, "camera.timeBetweenDropCamera", 0.02f, 60.0f);
        // A boss who does not walk in never reaches the archer.
        t.moveSpeedWalk = number(read, "moveSpeedWalk", 0.01f, kFar);
        t.moveSpeedDizzyRun = number(read, "moveSpeedDizzyRun", 0.01f, kFar);
        t.fightPoint = point(read, "fightRange.centre");
        t.fightRange = number(read, "fightRange.radius", 0.01f, kFar);
        t.stopPoint = point(read, "stopRange.centre");
        t.stopRange = number(read, "stopRange.radius", 0.01f, kFar);
        throwPoints(read, t.throwFrom, t.throwEnd);
        t.dizzyPoint = point(read, "dizzy.point");
        t.dizzyLifetime = number(read, "dizzy.lifetime", 0.02f, 60.0f);
        t.rock = rock(read);
    });
}

TuningResult<GodFather20Tuning> parseGodFather20(const std::string& jsonText, const std::string& fileName) {
    return combat::readTuning<GodFather20Tuning>(jsonText, fileName, [](const DataField& read, GodFather20Tuning& t) {
        t.look = look(read);
        t.stats = stats(read);
        t.timeWaitIntroSet = seconds(read, "timing.timeWaitIntroSet");
        t.timeWaitStartIntroSet = seconds(read, "timing.timeWaitStartIntroSet");
        t.timeWaitAttackSkillSet = seconds(read, "timing.timeWaitAttackSkillSet");
        t.timeWaitNextAttackSkillSet = seconds(read, "timing.timeWaitNextAttackSkillSet");
        t.timeGotPowerLowHPSet = seconds(read, "timing.timeGotPowerLowHPSet");
        t.timeSetUpShowInviSet = seconds(read, "timing.timeSetUpShowInviSet");
        t.timeBetweenDropCameraMoveSet = number(read, "camera.timeBetweenDropCameraMoveSet", 0.02f, 60.0f);
        t.timeBetweenDropCameraGrowlSet = number(read, "camera.timeBetweenDropCameraGrowlSet", 0.02f, 60.0f);
        t.timeBetweenDropCamera = number(read, "camera.timeBetweenDropCamera", 0.02f, 60.0f);
        // A boss who does not fall never lands, and his fight never starts.
        t.dropSpeed = number(read, "dropSpeed", 0.01f, kFar);
        t.groundPoint = point(read, "groundProbe.centre");
        t.groundRange = number(read, "groundProbe.radius", 0.01f, kFar);
        throwPoints(read, t.throwFrom, t.throwEnd);
        t.barragePoint = point(read, "barrage.point");
        t.moveSpeedSkill = number(read, "barrage.moveSpeedSkill", 0.01f, kFar);
        t.timeBetweenTwoTimeDropSKillSet = number(read, "barrage.timeBetweenTwoTimeDropSKillSet", 0.02f, 60.0f);
        t.platformSize = size(read, "platform.size");
        // A signed offset, unlike the size before it: a negative top puts the slab's surface below
        // the platform's place.
        t.platformTop = number(read, "platform.top", -kFar, kFar);
        t.powerBarPoint = point(read, "powerBar.centre");
        t.powerBarSize = size(read, "powerBar.size");
        t.rock = rock(read);
    });
}

// Loads in a fixed order, soldiers first, then wave 15, then wave 20. If several files are bad,
// only the first one's message comes back, and the others show up one at a time as each is mended.
TuningResult<GodFatherTuning> loadGodFatherTuning(const std::string& folder, const std::string& combatFolder) {
    TuningResult<GodFatherTuning> result;
    auto shared = loadSoldierTuning(folder, combatFolder);
    if (!shared.value) return {std::nullopt, shared.error};
    GodFatherTuning tuning;
    tuning.shared = std::move(*shared.value);
    std::string text;
    const std::string path15 = folder + "/" + kGodFatherFiles[0];
    // The reader gets result.error to write its message into, and result.value is still empty
    // here, so returning result as it stands reports the failure.
    if (!platform::readDataFileText(path15, text, result.error)) return result;
    auto wave15 = parseGodFather15(text, path15);
    if (!wave15.value) return {std::nullopt, wave15.error};
    tuning.wave15 = std::move(*wave15.value);
    const std::string path20 = folder + "/" + kGodFatherFiles[1];
    if (!platform::readDataFileText(path20, text, result.error)) return result;
    auto wave20 = parseGodFather20(text, path20);
    if (!wave20.value) return {std::nullopt, wave20.error};
    tuning.wave20 = std::move(*wave20.value);
    // Set last, so each early return leaves value empty and a caller cannot receive a half-filled
    // tuning.
    result.value = std::move(tuning);
    return result;
}

}  // namespace content
