/*
 * Reads the horse's file and the three rider files into one checked RiderTuning. Each parser takes
 * JSON text and gives back either a filled struct or an error message, and loadRiderTuning chains
 * them. The horse must be parsed before the riders, because each rider's removal time is compared
 * with the horse's death delay. The caller gets a complete tuning or none.
 */
#include "content/enemies/rider_tuning.h"

#include "platform/data/data_reader.h"

namespace content {
namespace {

using combat::TuningResult;
using platform::DataField;

// The bound for coordinates in both directions, and also the upper limit for sizes and speeds.
constexpr float kFar = 100.0f;

float number(const DataField& read, const std::string& path, float min, float max) {
    return static_cast<float>(read.numberAt(path, min, max));
}

PointTuning point(const DataField& read, const std::string& path) {
    return {number(read, path + ".x", -kFar, kFar), number(read, path + ".y", -kFar, kFar)};
}

// Builds dotted paths: "zones.head" reads zones.head.centre.x and .y, then zones.head.size.x and
// .y. The lower limit of 0.01 keeps a zone from having no width or a negative one.
ZoneTuning zone(const DataField& read, const std::string& path) {
    return {point(read, path + ".centre"),
            {number(read, path + ".size.x", 0.01f, kFar), number(read, path + ".size.y", 0.01f, kFar)}};
}

}  // namespace

TuningResult<HorseTuning> parseHorse(const std::string& jsonText, const std::string& fileName) {
    return combat::readTuning<HorseTuning>(jsonText, fileName, [](const DataField& read, HorseTuning& t) {
        t.figure = read.stringAt("figure");
        if (t.figure.empty()) read.child("figure").fail("must name a figure file");
        t.scale = number(read, "scale", 0.1f, 10.0f);
        t.layer = read.integerAt("layer", 0, 31);
        t.healthLevel0 = number(read, "stats.healthLevel0", 1.0f, 1.0e6f);
        // A horse that does not walk in would never reach its stop, and its rider never attack.
        t.moveSpeedWalk = number(read, "moveSpeedWalk", 0.01f, kFar);
        t.moveSpeedRun = number(read, "moveSpeedRun", 0.01f, kFar);
        t.rangeMoveSet = number(read, "rangeMoveSet", 0.0f, kFar);
        t.timeWaitAnmDieSet = number(read, "timeWaitAnmDieSet", 0.0f, 60.0f);
        t.horse = zone(read, "zones.horse");
        t.head = zone(read, "zones.head");
        t.body = zone(read, "zones.body");
        t.legs = zone(read, "zones.legs");
        // Given before scaling; buildMount multiplies it by the scale, whereas the zones above are
        // used as they are.
        t.aimPivotY = number(read, "aimPivotY", 0.0f, kFar);
    });
}

TuningResult<RiderKindTuning> parseRiderKind(const std::string& jsonText, const std::string& fileName, RiderKind kind) {
    return combat::readTuning<RiderKindTuning>(jsonText, fileName, [kind](const DataField& read, RiderKindTuning& t) {
        t.figure = read.stringAt("figure");
        if (t.figure.empty()) read.child("figure").fail("must name a figure file");
        // May be empty: the horse then keeps the figure's own look.
        t.horseSkin = read.stringAt("horseSkin");
        t.healthLevel0 = number(read, "stats.healthLevel0", 1.0f, 1.0e6f);
        t.healthPerLevel = number(read, "stats.healthPerLevel", 0.0f, 1.0e6f);
        t.damageLevel0 = number(read, "stats.damageLevel0", 0.0f, 1.0e6f);
        t.timeKnockBackSet = number(read, "timing.timeKnockBackSet", 0.0f, 60.0f);
        // The lower limit is above 0 because the release time can be 0 and must still be strictly
        // shorter than this wait.
        t.timeWaitAttackSet = number(read, "timing.timeWaitAttackSet", 0.02f, 60.0f);
        t.timeFromDieToDestroyObject = number(read, "timing.timeFromDieToDestroyObject", 0.0f, 60.0f);
        t.timeWaitInstantiateArrowSet = number(read, "release.timeWaitInstantiateArrowSet", 0.0f, 60.0f);
        // Equal times are refused too: with a wait of 2.0, a release at 2.0 fails and one at 1.9
        // passes.
        if (t.timeWaitInstantiateArrowSet >= t.timeWaitAttackSet) {
            read.child("release.timeWaitInstantiateArrowSet").fail("must be shorter than timing.timeWaitAttackSet");
        }
        // The crossbow rider doesn't lean, so his tilt fields are neither read nor checked and
        // stay 0.
        const bool leans = kind == RiderKind::Bow || kind == RiderKind::Javelin;
        // Reads the same fields under two prefixes: an empty one gives "release.from", and
        // "infinity." gives "infinity.release.from".
        auto aim = [&](const std::string& prefix, PointTuning& from, PointTuning& end, float& time, int& min, int& max) {
            from = point(read, prefix + "release.from");
            end = point(read, prefix + "release.end");
            // An exact comparison: only identical points are refused, since they leave no
            // direction.
            if (from.x == end.x && from.y == end.y) {
                read.child(prefix + "release.end").fail("must differ from release.from (it gives the direction of the shot)");
            }
            if (!leans) return;
            time = number(read, prefix + "tilt.timeRotateSet", 0.0f, 60.0f);
            min = read.integerAt(prefix + "tilt.minRandom", -100, 100);
            max = read.integerAt(prefix + "tilt.maxRandom", -100, 100);
            // At least two whole numbers must lie in the range: 3 to 3 is refused, 3 to 4 passes.
            if (max <= min) read.child(prefix + "tilt.maxRandom").fail("must be above tilt.minRandom");
        };
        aim("", t.release, t.releaseEnd, t.timeRotateSet, t.minRandom, t.maxRandom);
        // The block is optional, but it stands alone: nothing in it is filled in from the campaign
        // values. Without it infinityAim stays empty, and the builders use the campaign aim.
        if (read.has("infinity")) {
            RiderKindTuning::Aim a;
            aim("infinity.", a.release, a.releaseEnd, a.timeRotateSet, a.minRandom, a.maxRandom);
            t.infinityAim = a;
        }
    });
}

TuningResult<RiderTuning> loadRiderTuning(const std::string& folder, const std::string& combatFolder) {
    TuningResult<RiderTuning> result;
    auto shared = loadSoldierTuning(folder, combatFolder);
    if (!shared.value) return {std::nullopt, shared.error};
    RiderTuning tuning;
    tuning.shared = std::move(*shared.value);

    std::string text;
    const std::string horsePath = folder + "/" + kRiderFiles[0];
    // A failed read has put its message in result.error, and result holds no value yet, so
    // returning it reports the failure.
    if (!platform::readDataFileText(horsePath, text, result.error)) return result;
    auto horse = parseHorse(text, horsePath);
    if (!horse.value) return {std::nullopt, horse.error};
    tuning.horse = *horse.value;

    struct KindFile {
        const char* name;
        RiderKind kind;
        RiderKindTuning* into;
    };
    // Ties each position in kRiderFiles to a kind, so reordering that list would load a file as
    // the wrong rider. The pointers lead into the local tuning, which is moved only after the
    // loop.
    const KindFile kinds[] = {{kRiderFiles[1], RiderKind::Bow, &tuning.bow},
                              {kRiderFiles[2], RiderKind::Crossbow, &tuning.crossbow},
                              {kRiderFiles[3], RiderKind::Javelin, &tuning.javelin}};
    for (const KindFile& k : kinds) {
        const std::string path = folder + "/" + k.name;
        if (!platform::readDataFileText(path, text, result.error)) return result;
        auto parsed = parseRiderKind(text, path, k.kind);
        if (!parsed.value) return {std::nullopt, parsed.error};
        // Equal times fail as well. With a horse delay of 1.5, a removal at 1.5 is refused, while
        // 2.0 leaves half a second for the gallop.
        if (parsed.value->timeFromDieToDestroyObject <= tuning.horse.timeWaitAnmDieSet) {
            return {std::nullopt, path + ": timing.timeFromDieToDestroyObject: must be longer than " + kRiderFiles[0] +
                                      " timeWaitAnmDieSet (the riderless horse gallops off in between)"};
        }
        *k.into = *parsed.value;
    }
    result.value = std::move(tuning);
    return result;
}

}  // namespace content
