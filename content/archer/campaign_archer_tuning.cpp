#include "content/archer/campaign_archer_tuning.h"

#include "combat/tuning_reader.h"
#include "content/data/json_fields.h"
#include "platform/storage/asset_folder.h"

#include <fstream>
#include <sstream>

namespace content {

namespace {

void readColor(combat::TuningReader& read, const std::string& path, platform::Color& out) {
    const std::string text = read.text(path);
    if (!read.ok()) return;
    if (auto colour = parseHexColour(text)) out = *colour;
    else read.fail(path, "must be a colour \"#rrggbb\" or \"#rrggbbaa\"");
}

void readZone(combat::TuningReader& read, const std::string& name, ZoneBox& zone) {
    const std::string at = "zones." + name + ".";
    zone.x = read.number(at + "x", -10.0f, 10.0f);
    zone.y = read.number(at + "y", -10.0f, 10.0f);
    zone.width = read.number(at + "width", 0.01f, 10.0f);
    zone.height = read.number(at + "height", 0.01f, 10.0f);
}

int readLayer(combat::TuningReader& read, const char* path) { return read.integer(path, 1, 31); }

}  // namespace

CampaignArcherTuningResult parseCampaignArcherTuning(const std::string& jsonText, const std::string& fileName) {
    auto root = nlohmann::json::parse(jsonText, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return {std::nullopt, fileName + ": not a JSON object"};
    combat::TuningReader read(fileName, root);
    CampaignArcherTuning t;

    t.attackPower = read.number("controller.attackPower", 0.001f, 100.0f);
    t.moveSpeed = read.number("controller.moveSpeed", 0.0f, 100.0f);
    t.timeUserMultiArrowSet = read.number("controller.timeUserMultiArrowSet", 0.0f, 3600.0f);

    t.drag.minShotDrag = read.number("drag.minShotDrag", 0.0f, 100.0f);
    t.drag.maxShotDrag = read.number("drag.maxShotDrag", 0.0f, 1000.0f);
    t.drag.minDotsDrag = read.number("drag.minDotsDrag", 0.0f, 100.0f);
    t.drag.dotsDragScale = read.number("drag.dotsDragScale", 0.01f, 100.0f);
    t.drag.minAimX = read.number("drag.minAimX", 0.0f, 1.0f);
    if (read.ok() && t.drag.maxShotDrag <= t.drag.minShotDrag)
        read.fail("drag.maxShotDrag", "must be above drag.minShotDrag");

    t.dotCount = read.integer("dots.count", 0, 64);
    t.distancePoints = read.number("dots.distancePoints", 0.0f, 10.0f);
    t.speedLerp = read.number("dots.speedLerp", 0.0f, 1.0f);
    t.dotRadius = read.number("dots.radius", 0.001f, 2.0f);
    readColor(read, "dots.color", t.dotColor);
    readColor(read, "dots.outline", t.dotOutline);
    t.dotShrink = read.number("dots.shrink", 0.0f, 1.0f);
    t.dotFade = read.number("dots.fade", 0.0f, 1.0f);
    t.dotsShowFall = read.flag("dots.showFall");

    t.baseHealth = read.number("stat.baseHealth", 1.0f, 1000000.0f);

    t.offsetY = read.number("combat.offsetY", 0.0f, 10.0f);
    t.arrowReach = read.number("combat.arrowReach", 0.01f, 10.0f);
    t.hurtFlashSeconds = read.number("combat.hurtFlashSeconds", 0.0f, 10.0f);
    readColor(read, "combat.hurtFlashColor", t.hurtFlashColor);

    t.figureName = read.text("figure.name");
    if (read.ok() && t.figureName.empty()) read.fail("figure.name", "must not be empty");
    t.figureScale = read.number("figure.scale", 0.01f, 100.0f);

    t.bodyWidth = read.number("body.width", 0.01f, 10.0f);
    t.bodyHeight = read.number("body.height", 0.01f, 10.0f);
    readZone(read, "head", t.head);
    readZone(read, "body", t.body);
    readZone(read, "legs", t.legs);

    t.playerLayer = readLayer(read, "layers.player");
    t.headLayer = readLayer(read, "layers.head");
    t.bodyLayer = readLayer(read, "layers.body");
    t.legsLayer = readLayer(read, "layers.legs");
    t.huntSpaceLayer = readLayer(read, "layers.huntSpace");
    if (read.ok()) {
        const int layers[] = {t.playerLayer, t.headLayer, t.bodyLayer, t.legsLayer, t.huntSpaceLayer};
        const char* names[] = {"layers.player", "layers.head", "layers.body", "layers.legs", "layers.huntSpace"};
        for (int i = 0; i < 5 && read.ok(); ++i)
            for (int j = 0; j < i; ++j)
                if (layers[i] == layers[j]) {
                    read.fail(names[i], std::string("must differ from ") + names[j]);
                    break;
                }
    }

    t.huntSpaceWidth = read.number("huntSpace.width", 1.0f, 100000.0f);
    t.huntSpaceHeight = read.number("huntSpace.height", 1.0f, 100000.0f);
    t.huntSpaceDepth = read.number("huntSpace.depth", 0.0f, 10000.0f);
    t.huntSpaceBehind = read.number("huntSpace.behind", 0.0f, 100000.0f);
    if (read.ok() && t.huntSpaceBehind > t.huntSpaceWidth)
        read.fail("huntSpace.behind", "must not be more than huntSpace.width");

    t.hitParticleCount = read.integer("hitParticle.count", 0, 256);
    t.hitParticleSpeedMin = read.number("hitParticle.speedMin", 0.0f, 100.0f);
    t.hitParticleSpeedMax = read.number("hitParticle.speedMax", 0.0f, 100.0f);
    if (read.ok() && t.hitParticleSpeedMax < t.hitParticleSpeedMin)
        read.fail("hitParticle.speedMax", "must not be below hitParticle.speedMin");
    t.hitParticleLifetime = read.number("hitParticle.lifetime", 0.01f, 10.0f);
    t.hitParticleSize = read.number("hitParticle.size", 0.001f, 10.0f);
    readColor(read, "hitParticle.color", t.hitParticleColor);
    t.hitParticleDirection = read.number("hitParticle.direction", -360.0f, 360.0f);
    t.hitParticleSpread = read.number("hitParticle.spread", 0.0f, 360.0f);

    CampaignArrowTuning& arrow = t.arrow;
    arrow.mass = read.number("arrow.mass", 0.001f, 100.0f);
    arrow.length = read.number("arrow.length", 0.01f, 10.0f);
    arrow.thickness = read.number("arrow.thickness", 0.001f, 10.0f);
    ArrowTrailTuning& trail = arrow.trail;
    trail.count = read.integer("arrow.trail.count", 0, 1024);
    trail.rate = read.number("arrow.trail.rate", 0.0f, 10000.0f);
    trail.lifetimeMin = read.number("arrow.trail.lifetimeMin", 0.0f, 10.0f);
    trail.lifetimeMax = read.number("arrow.trail.lifetimeMax", 0.0f, 10.0f);
    if (read.ok() && trail.lifetimeMax < trail.lifetimeMin)
        read.fail("arrow.trail.lifetimeMax", "must not be below arrow.trail.lifetimeMin");
    trail.speedMin = read.number("arrow.trail.speedMin", 0.0f, 100.0f);
    trail.speedMax = read.number("arrow.trail.speedMax", 0.0f, 100.0f);
    if (read.ok() && trail.speedMax < trail.speedMin)
        read.fail("arrow.trail.speedMax", "must not be below arrow.trail.speedMin");
    trail.rise = read.number("arrow.trail.rise", -100.0f, 100.0f);
    trail.startSize = read.number("arrow.trail.startSize", 0.0f, 10.0f);
    trail.endSize = read.number("arrow.trail.endSize", 0.0f, 10.0f);
    trail.radius = read.number("arrow.trail.radius", 0.0f, 10.0f);
    const std::pair<const char*, TrailColours*> trails[] = {
        {"fire", &trail.fire}, {"poison", &trail.poison}, {"ice", &trail.ice}};
    for (const auto& [name, colours] : trails) {
        const std::string at = std::string("arrow.trail.colours.") + name;
        readColor(read, at + ".from", colours->from);
        readColor(read, at + ".to", colours->to);
    }

    if (!read.ok()) return {std::nullopt, read.error()};
    return {std::move(t), {}};
}

CampaignArcherTuningResult loadCampaignArcherTuning(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {std::nullopt, file.string() + ": cannot be read"};
    std::ostringstream text;
    text << in.rdbuf();
    return parseCampaignArcherTuning(text.str(), file.string());
}

CampaignArcherTuningResult loadCampaignArcherTuning() {
    return loadCampaignArcherTuning(platform::assetPath("archer/campaign_archer.json"));
}

}  // namespace content
