/*
 * Reads the campaign map's numbers from JSON, checks them against the campaign's level count, and
 * turns them into places on the land. Loading fetches the file's text and passes it to the parser,
 * which fills a local layout and hands it out once no error was reported. The position methods
 * work from those numbers alone: a level's x gives the road's height there, and the regions' level
 * counts give their borders.
 */
#include "content/level_map/level_map_layout.h"

#include "content/data/layout_fields.h"
#include "platform/data/data_reader.h"

#include <array>
#include <cmath>
#include <numbers>

namespace content {

namespace {

// Kept in the order of MapRegionKind's values, so a kind added there needs its name at the same
// place here.
constexpr std::array<std::string_view, 5> kRegionKinds = {"forest", "hills", "desert", "mountains", "castle"};

platform::Vec2 size(const platform::DataField& read, std::string_view key, float min, float max) {
    const platform::DataField s = read.child(key);
    return {readFloat(s, "x", min, max), readFloat(s, "y", min, max)};
}

}  // namespace

// A sine wave that starts at the first level. With roadSwingLevels 4, level 1 sits at roadY and
// level 2, a quarter wave on, at roadY + roadSwing. Both divisors must be above zero, which the
// parser's minimums of 60 and 0.5 ensure.
float LevelMapLayout::roadYAt(float x) const {
    const float levelsAlong = (x - firstLevelX) / levelSpacing;
    return roadY + roadSwing * std::sin(2.0f * std::numbers::pi_v<float> * levelsAlong / roadSwingLevels);
}

platform::Vec2 LevelMapLayout::levelPosition(int level) const {
    const float x = firstLevelX + static_cast<float>(level - 1) * levelSpacing;
    return {x, roadYAt(x)};
}

// Adds up the levels before the region to find its first one: after regions of 5 and 6 levels,
// region 2 begins half a spacing before level 12.
float LevelMapLayout::regionStart(std::size_t index) const {
    if (index == 0) return 0.0f;
    int first = 1;
    for (std::size_t i = 0; i < index && i < regions.size(); ++i) first += regions[i].levels;
    return levelPosition(first).x - levelSpacing * 0.5f;
}

float LevelMapLayout::regionEnd(std::size_t index) const {
    return index + 1 >= regions.size() ? map.x : regionStart(index + 1);
}

LevelMapLayoutLoad parseLevelMapLayout(std::string_view jsonText, std::string_view fileName, int levels) {
    LevelMapLayoutLoad load;
    LevelMapLayout l;
    load.error = platform::readDataText(jsonText, fileName, [&](const platform::DataField& r) {
        l.topBar = readFloat(r, "topBar", 40.0f, 200.0f);
        l.margin = readFloat(r, "margin", 0.0f, 200.0f);
        l.closeButton = size(r, "closeButton", 40.0f, 400.0f);
        l.map = size(r, "map", 300.0f, 20000.0f);
        l.levelButton = readFloat(r, "levelButton", 40.0f, 200.0f);
        l.firstLevelX = readFloat(r, "firstLevelX", 0.0f, 2000.0f);
        l.levelSpacing = readFloat(r, "levelSpacing", 60.0f, 1000.0f);
        l.roadY = readFloat(r, "roadY", 0.0f, 2000.0f);
        l.roadSwing = readFloat(r, "roadSwing", 0.0f, 1000.0f);
        l.roadSwingLevels = readFloat(r, "roadSwingLevels", 0.5f, 100.0f);
        l.roadWidth = readFloat(r, "roadWidth", 2.0f, 200.0f);
        const platform::DataField regions = r.child("regions");
        regions.expectArray();
        int covered = 0;
        for (std::size_t i = 0; i < regions.size(); ++i) {
            const platform::DataField e = regions.element(i);
            MapRegion region;
            region.name = e.nonEmptyStringAt("name");
            region.kind = e.enumAt<MapRegionKind>("kind", kRegionKinds);
            region.levels = e.integerAt("levels", 1, 1000);
            region.top = e.colorAt("top");
            region.bottom = e.colorAt("bottom");
            covered += region.levels;
            l.regions.push_back(std::move(region));
        }
        // Region borders are counted from these numbers, so a wrong sum would shift names and
        // ground away from their levels.
        if (covered != levels) {
            regions.fail("the regions cover " + std::to_string(covered) + " levels, the campaign has " +
                         std::to_string(levels));
        }
        // With firstLevelX 100, spacing 150 and 25 levels, the last level is at 3700, so a 90 wide
        // button needs a map of at least 3790.
        const float lastX = l.firstLevelX + static_cast<float>(levels - 1) * l.levelSpacing;
        if (lastX + l.levelButton > l.map.x) r.child("map").fail("the last level lies past the map's end");
        const platform::DataField d = r.child("details");
        l.details.card = size(d, "card", 300.0f, 1280.0f);
        l.details.cell = readFloat(d, "cell", 40.0f, 300.0f);
        l.details.cellGap = readFloat(d, "cellGap", 0.0f, 200.0f);
        l.details.rewardTop = readFloat(d, "rewardTop", 0.0f, 700.0f);
        l.details.slot = size(d, "slot", 40.0f, 700.0f);
        l.details.slotGap = readFloat(d, "slotGap", 0.0f, 200.0f);
        l.details.carriedTop = readFloat(d, "carriedTop", 0.0f, 700.0f);
        l.details.listEntry = size(d, "listEntry", 40.0f, 400.0f);
        l.details.listGap = readFloat(d, "listGap", 0.0f, 100.0f);
        l.details.buttonSize = size(d, "buttonSize", 40.0f, 600.0f);
        l.details.buttonBottom = readFloat(d, "buttonBottom", 0.0f, 300.0f);
    });
    // A half-filled layout stays inside this function; the caller tells failure by the empty
    // optional.
    if (load.error.empty()) load.layout = std::move(l);
    return load;
}

LevelMapLayoutLoad loadLevelMapLayout(const std::filesystem::path& file, int levels) {
    LevelMapLayoutLoad load;
    std::string text;
    if (!platform::readDataFileText(file, text, load.error)) return load;
    return parseLevelMapLayout(text, file.filename().string(), levels);
}

}  // namespace content
