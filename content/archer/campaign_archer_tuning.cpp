/*
 * Reads the archer's tuning from JSON text into one struct and checks it on the way. Loading goes
 * from the shipped path to a file's text to the parser, and tests or tools can enter at any of the
 * three levels. Each field is read by its dotted path with its allowed range, and rules that tie
 * two fields together are checked right after both are read. A caller gets either a complete
 * tuning or an error text, not a partly filled struct.
 */
#include "content/archer/campaign_archer_tuning.h"

#include "platform/data/data_reader.h"
#include "platform/storage/asset_folder.h"

namespace content {

namespace {

using platform::DataField;

// The offsets may be negative because they are measured from his feet, but width and height must
// be at least 0.01, so a zone always has an area. For "head" the first path read is
// "zones.head.x".
void readZone(const DataField& read, const std::string& name, ZoneBox& zone) {
    const std::string at = "zones." + name + ".";
    zone.x = read.numberAt(at + "x", -10.0f, 10.0f);
    zone.y = read.numberAt(at + "y", -10.0f, 10.0f);
    zone.width = read.numberAt(at + "width", 0.01f, 10.0f);
    zone.height = read.numberAt(at + "height", 0.01f, 10.0f);
}

// The upper limit of 31 keeps a layer usable as a bit in a 32-bit mask; layer 0 is refused.
int readLayer(const DataField& read, const char* path) { return read.integerAt(path, 1, 31); }

// Reads straight into the caller's struct, so after a failure it may hold a mix of read values and
// defaults and has to be thrown away.
void readArcher(const DataField& read, CampaignArcherTuning& t) {
    t.attackPower = read.numberAt("controller.attackPower", 0.001f, 100.0f);
    t.moveSpeed = read.numberAt("controller.moveSpeed", 0.0f, 100.0f);
    t.timeUserMultiArrowSet = read.numberAt("controller.timeUserMultiArrowSet", 0.0f, 3600.0f);

    t.drag.minShotDrag = read.numberAt("drag.minShotDrag", 0.0f, 100.0f);
    t.drag.maxShotDrag = read.numberAt("drag.maxShotDrag", 0.0f, 1000.0f);
    t.drag.minDotsDrag = read.numberAt("drag.minDotsDrag", 0.0f, 100.0f);
    t.drag.dotsDragScale = read.numberAt("drag.dotsDragScale", 0.01f, 100.0f);
    t.drag.minAimX = read.numberAt("drag.minAimX", 0.0f, 1.0f);
    // Equal values are refused too, so the span between the shortest and the longest drag is
    // always above zero: 2 and 2 fails, 2 and 2.5 passes.
    if (t.drag.maxShotDrag <= t.drag.minShotDrag) read.child("drag.maxShotDrag").fail("must be above drag.minShotDrag");

    // Zero is allowed and means no aim dots. The count later sizes a list, so it must not be
    // negative.
    t.dotCount = read.integerAt("dots.count", 0, 64);
    t.distancePoints = read.numberAt("dots.distancePoints", 0.0f, 10.0f);
    t.speedLerp = read.numberAt("dots.speedLerp", 0.0f, 1.0f);
    t.dotRadius = read.numberAt("dots.radius", 0.001f, 2.0f);
    t.dotColor = read.colorAt("dots.color");
    t.dotOutline = read.colorAt("dots.outline");
    t.dotShrink = read.numberAt("dots.shrink", 0.0f, 1.0f);
    t.dotFade = read.numberAt("dots.fade", 0.0f, 1.0f);
    t.dotsShowFall = read.booleanAt("dots.showFall");

    t.baseHealth = read.numberAt("stat.baseHealth", 1.0f, 1000000.0f);

    t.offsetY = read.numberAt("combat.offsetY", 0.0f, 10.0f);
    t.arrowReach = read.numberAt("combat.arrowReach", 0.01f, 10.0f);
    t.hurtFlashSeconds = read.numberAt("combat.hurtFlashSeconds", 0.0f, 10.0f);
    t.hurtFlashColor = read.colorAt("combat.hurtFlashColor");

    t.figureName = read.stringAt("figure.name");
    // The name is what the figure library is asked for, so an empty one is reported here, against
    // its field, and not later as a figure that did not load.
    if (t.figureName.empty()) read.child("figure.name").fail("must not be empty");
    t.figureScale = read.numberAt("figure.scale", 0.01f, 100.0f);

    t.bodyWidth = read.numberAt("body.width", 0.01f, 10.0f);
    t.bodyHeight = read.numberAt("body.height", 0.01f, 10.0f);
    readZone(read, "head", t.head);
    readZone(read, "body", t.body);
    readZone(read, "legs", t.legs);

    t.playerLayer = readLayer(read, "layers.player");
    t.headLayer = readLayer(read, "layers.head");
    t.bodyLayer = readLayer(read, "layers.body");
    t.legsLayer = readLayer(read, "layers.legs");
    t.huntSpaceLayer = readLayer(read, "layers.huntSpace");
    {
        // The layers must differ because the touch area's layer is later set to collide with
        // nothing, which would also switch off any zone sharing it, and because a shared bit would
        // make head, body and legs indistinguishable to a probe. The two arrays run in the same
        // order, and the loop's 5 has to grow with them.
        const int layers[] = {t.playerLayer, t.headLayer, t.bodyLayer, t.legsLayer, t.huntSpaceLayer};
        const char* names[] = {"layers.player", "layers.head", "layers.body", "layers.legs", "layers.huntSpace"};
        // Comparing each entry only with earlier ones visits each pair once and puts the message
        // on the later field. If head and legs are both 13, the error is on layers.legs and says
        // it must differ from layers.head.
        for (int i = 0; i < 5; ++i)
            for (int j = 0; j < i; ++j)
                if (layers[i] == layers[j]) read.child(names[i]).fail(std::string("must differ from ") + names[j]);
    }

    t.huntSpaceWidth = read.numberAt("huntSpace.width", 1.0f, 100000.0f);
    t.huntSpaceHeight = read.numberAt("huntSpace.height", 1.0f, 100000.0f);
    t.huntSpaceDepth = read.numberAt("huntSpace.depth", 0.0f, 10000.0f);
    t.huntSpaceBehind = read.numberAt("huntSpace.behind", 0.0f, 100000.0f);
    // The area's right edge lies at his feet plus width minus behind. With width 600 and behind
    // 700 it would end 100 units behind him and miss the battlefield; equal values pass, with the
    // edge exactly at his feet.
    if (t.huntSpaceBehind > t.huntSpaceWidth)
        read.child("huntSpace.behind").fail("must not be more than huntSpace.width");

    t.hitParticleCount = read.integerAt("hitParticle.count", 0, 256);
    t.hitParticleSpeedMin = read.numberAt("hitParticle.speedMin", 0.0f, 100.0f);
    t.hitParticleSpeedMax = read.numberAt("hitParticle.speedMax", 0.0f, 100.0f);
    // Equal speeds are fine and give every particle the same speed; only a reversed range is
    // refused.
    if (t.hitParticleSpeedMax < t.hitParticleSpeedMin)
        read.child("hitParticle.speedMax").fail("must not be below hitParticle.speedMin");
    // The lower limit matters because the hit effect uses 60 percent of this as its shortest
    // lifetime, which therefore stays above zero.
    t.hitParticleLifetime = read.numberAt("hitParticle.lifetime", 0.01f, 10.0f);
    t.hitParticleSize = read.numberAt("hitParticle.size", 0.001f, 10.0f);
    t.hitParticleColor = read.colorAt("hitParticle.color");
    t.hitParticleDirection = read.numberAt("hitParticle.direction", -360.0f, 360.0f);
    t.hitParticleSpread = read.numberAt("hitParticle.spread", 0.0f, 360.0f);

    // A reference, as is the trail below, so these reads land in the tuning itself and not in a
    // copy.
    CampaignArrowTuning& arrow = t.arrow;
    arrow.mass = read.numberAt("arrow.mass", 0.001f, 100.0f);
    arrow.length = read.numberAt("arrow.length", 0.01f, 10.0f);
    arrow.thickness = read.numberAt("arrow.thickness", 0.001f, 10.0f);
    ArrowTrailTuning& trail = arrow.trail;
    trail.count = read.integerAt("arrow.trail.count", 0, 1024);
    trail.rate = read.numberAt("arrow.trail.rate", 0.0f, 10000.0f);
    trail.lifetimeMin = read.numberAt("arrow.trail.lifetimeMin", 0.0f, 10.0f);
    trail.lifetimeMax = read.numberAt("arrow.trail.lifetimeMax", 0.0f, 10.0f);
    // The same rule as for the hit particles: minimum and maximum may be equal but not swapped.
    if (trail.lifetimeMax < trail.lifetimeMin)
        read.child("arrow.trail.lifetimeMax").fail("must not be below arrow.trail.lifetimeMin");
    trail.speedMin = read.numberAt("arrow.trail.speedMin", 0.0f, 100.0f);
    trail.speedMax = read.numberAt("arrow.trail.speedMax", 0.0f, 100.0f);
    if (trail.speedMax < trail.speedMin)
        read.child("arrow.trail.speedMax").fail("must not be below arrow.trail.speedMin");
    trail.rise = read.numberAt("arrow.trail.rise", -100.0f, 100.0f);
    trail.startSize = read.numberAt("arrow.trail.startSize", 0.0f, 10.0f);
    trail.endSize = read.numberAt("arrow.trail.endSize", 0.0f, 10.0f);
    trail.radius = read.numberAt("arrow.trail.radius", 0.0f, 10.0f);
    // Pairs each JSON key with the address of the trail member it fills, so a further colour set
    // needs one more entry here. The loop builds paths such as "arrow.trail.colours.ice.from".
    const std::pair<const char*, TrailColours*> trails[] = {
        {"fire", &trail.fire}, {"poison", &trail.poison}, {"ice", &trail.ice}};
    for (const auto& [name, colours] : trails) {
        const std::string at = std::string("arrow.trail.colours.") + name;
        colours->from = read.colorAt(at + ".from");
        colours->to = read.colorAt(at + ".to");
    }
}

}  // namespace

// Does no file access; the file name serves only for messages, so text from any source can be
// parsed.
CampaignArcherTuningResult parseCampaignArcherTuning(const std::string& jsonText, const std::string& fileName) {
    CampaignArcherTuning t;
    std::string error = platform::readDataText(jsonText, fileName, [&](const DataField& read) { readArcher(read, t); });
    // An empty error text is the sign of success. On failure the struct is dropped, even if most
    // of its fields were read.
    if (!error.empty()) return {std::nullopt, std::move(error)};
    return {std::move(t), {}};
}

CampaignArcherTuningResult loadCampaignArcherTuning(const std::filesystem::path& file) {
    std::string text, error;
    // A file that cannot be read gives the same kind of result as bad content, so callers handle
    // both with one test.
    if (!platform::readDataFileText(file, text, error)) return {std::nullopt, error};
    return parseCampaignArcherTuning(text, file.string());
}

// Resolves the shipped name against the assets folder; the file is read again on each call, with
// nothing cached here.
CampaignArcherTuningResult loadCampaignArcherTuning() {
    return loadCampaignArcherTuning(platform::assetPath(kCampaignArcherTuningFile));
}

}  // namespace content
