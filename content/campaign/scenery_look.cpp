/*
 * Turns the JSON text of a campaign setting into a SceneryLook, or into an error message.
 * loadSceneryLook reads the file and hands its text to parseSceneryLook, which runs readLook over
 * the root; that in turn passes each section to its own reader. Each section reader lists the keys
 * it accepts, then fetches numbers within fixed ranges, colours, and enums through the name
 * tables. Those ranges matter beyond this code, since the placement and backdrop code divides by
 * or steps by some of these numbers.
 */
#include "content/campaign/scenery_look.h"

#include "content/data/layout_fields.h"
#include "platform/data/data_reader.h"

#include <algorithm>

namespace content {

namespace {

using platform::DataField;

constexpr float kFieldAspect = 16.0f / 9.0f;  // the camera's field; screens of other shapes see more
constexpr float kHigh = 60.0f;                // no scenery reaches further above the ground line

SkyLook readSky(const DataField& f) {
    f.allowOnly({"top", "bottom", "body", "x", "y", "radius", "glowRadius", "light", "dark", "glow", "stars", "starColour"});
    SkyLook s;
    s.top = f.colorAt("top");
    s.bottom = f.colorAt("bottom");
    s.body = f.enumAt<SkyBody>("body", kSkyBodyNames);
    s.bodyX = readFloat(f, "x", -3.0f, 3.0f);
    s.bodyY = readFloat(f, "y", -0.5f, 0.5f);
    s.bodyRadius = readFloat(f, "radius", 0.1f, 5.0f);
    s.glowRadius = readFloat(f, "glowRadius", 0.0f, 10.0f);
    s.light = f.colorAt("light");
    s.dark = f.colorAt("dark");
    s.glow = f.colorAt("glow");
    s.stars = f.integerAt("stars", 0, 400);
    // A sky without stars may leave the colour out; if it is given anyway, its value is not read.
    if (s.stars > 0) s.starColour = f.colorAt("starColour");
    return s;
}

std::optional<CloudLook> readClouds(const DataField& f) {
    // Null is how a setting asks for a clear sky, so it is handled before the keys are looked at.
    if (f.isNull()) return std::nullopt;
    f.allowOnly({"every", "lowest", "highest", "smallest", "largest", "colour"});
    CloudLook c;
    c.every = readFloat(f, "every", 1.0f, 100.0f);
    c.lowest = readFloat(f, "lowest", 0.0f, kHigh);
    // The value just read is the lower bound here, so lowest must be read first: with lowest 5,
    // highest may be 5 to 60. The sizes below work the same way.
    c.highest = readFloat(f, "highest", c.lowest, kHigh);
    c.smallest = readFloat(f, "smallest", 0.1f, 10.0f);
    c.largest = readFloat(f, "largest", c.smallest, 10.0f);
    c.colour = f.colorAt("colour");
    return c;
}

BackdropLook readBackdrop(const DataField& f) {
    f.allowOnly({"kind", "base", "height", "frequency", "phase", "top", "bottom", "detail"});
    BackdropLook b;
    b.kind = f.enumAt<BackdropKind>("kind", kBackdropKindNames);
    b.base = readFloat(f, "base", 0.0f, kHigh);
    b.height = readFloat(f, "height", 0.0f, kHigh);
    // Mountains and walls space their peaks and towers 1 / frequency apart, so the lower bound
    // rules out a division by zero and caps the spacing at 100 units.
    b.frequency = readFloat(f, "frequency", 0.01f, 10.0f);
    b.phase = readFloat(f, "phase", -100.0f, 100.0f);
    b.top = f.colorAt("top");
    b.bottom = f.colorAt("bottom");
    b.detail = f.colorAt("detail");
    return b;
}

GroundLook readGround(const DataField& f) {
    f.allowOnly({"kind", "top", "bottom", "road", "edge", "speck", "speckEvery"});
    GroundLook g;
    g.kind = f.enumAt<GroundKind>("kind", kGroundKindNames);
    g.top = f.colorAt("top");
    g.bottom = f.colorAt("bottom");
    g.road = f.colorAt("road");
    g.edge = f.colorAt("edge");
    g.speck = f.colorAt("speck");
    g.speckEvery = readFloat(f, "speckEvery", 0.3f, 100.0f);
    return g;
}

PropLook readProp(const DataField& f) {
    f.allowOnly({"kind", "depth", "every", "jitter", "smallest", "largest", "main", "shade", "accent"});
    PropLook p;
    p.kind = f.enumAt<PropKind>("kind", kPropKindNames);
    p.depth = f.enumAt<PropDepth>("depth", kPropDepthNames);
    // strewProps steps along the level by this distance, so it must stay above zero for its loop
    // to end.
    p.every = readFloat(f, "every", 0.5f, 200.0f);
    // A prop strays at most half of jitter * every to either side. With every 4 and jitter 0.8
    // that is 1.6 units, so neighbours stay at least 0.8 apart and in order.
    p.jitter = readFloat(f, "jitter", 0.0f, 0.8f);
    p.smallest = readFloat(f, "smallest", 0.1f, 5.0f);
    p.largest = readFloat(f, "largest", p.smallest, 5.0f);
    p.main = f.colorAt("main");
    p.shade = f.colorAt("shade");
    p.accent = f.colorAt("accent");
    return p;
}

void readLook(const DataField& r, SceneryLook& l) {
    r.allowOnly({"comment", "screens", "sky", "clouds", "far", "near", "ground", "props"});
    l.widestScreen = readFloat(r, "screens.widest", kFieldAspect, 4.0f);
    l.tallestScreen = readFloat(r, "screens.tallest", 1.0f, kFieldAspect);
    l.sky = readSky(r.child("sky"));
    l.clouds = readClouds(r.child("clouds"));
    l.far = readBackdrop(r.child("far"));
    l.near = readBackdrop(r.child("near"));
    l.ground = readGround(r.child("ground"));
    const DataField props = r.child("props");
    props.expectArray();
    if (props.size() == 0) props.fail("must list at least one kind of prop");
    for (std::size_t i = 0; i < props.size(); ++i) {
        PropLook prop = readProp(props.element(i));
        // Looks only among the props already added, so this must come before the push_back, or
        // each prop would find itself.
        if (l.prop(prop.kind)) {
            props.element(i).child("kind").fail("\"" + std::string(kPropKindNames[static_cast<std::size_t>(prop.kind)]) +
                                                "\" is listed twice");
        }
        // The file's order is kept because strewProps picks each kind's random stream by its
        // index: reordering the list moves the props.
        l.props.push_back(prop);
    }
}

}  // namespace

// The pointer refers into props, so it is good only until that vector changes or goes away.
const PropLook* SceneryLook::prop(PropKind kind) const {
    const auto it = std::find_if(props.begin(), props.end(), [kind](const PropLook& p) { return p.kind == kind; });
    return it == props.end() ? nullptr : &*it;
}

SceneryLookLoad parseSceneryLook(std::string_view jsonText, std::string_view fileName, std::string name) {
    SceneryLookLoad load;
    SceneryLook look;
    look.name = std::move(name);
    // Fields are filled into a local look, which is handed over only when no error came back, so a
    // caller never gets a half-read setting.
    load.error = platform::readDataText(jsonText, fileName, [&](const DataField& root) { readLook(root, look); });
    if (load.error.empty()) load.look = std::move(look);
    return load;
}

SceneryLookLoad loadSceneryLook(const std::filesystem::path& file) {
    SceneryLookLoad load;
    std::string text;
    if (!platform::readDataFileText(file, text, load.error)) return load;
    return parseSceneryLook(text, file.filename().string(), file.stem().string());
}

}  // namespace content
