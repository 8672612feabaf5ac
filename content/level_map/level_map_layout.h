#pragma once
// The numbers the campaign map and its level details panel are laid out from
// (assets/ui/level_map.json): the map's strip and its winding road, the regions the road
// crosses, and the details panel's card, cells and slots.

#include "platform/core/color.h"
#include "platform/core/math.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace content {

inline constexpr const char* kLevelMapLayoutFile = "ui/level_map.json";

enum class MapRegionKind { Forest, Hills, Desert, Mountains, Castle };

struct MapRegion {
    std::string name;
    MapRegionKind kind = MapRegionKind::Forest;
    int levels = 0;
    platform::Color top;
    platform::Color bottom;
};

struct LevelMapLayout {
    float topBar = 0.0f;
    float margin = 0.0f;
    platform::Vec2 closeButton;
    platform::Vec2 map;
    float levelButton = 0.0f;
    float firstLevelX = 0.0f;
    float levelSpacing = 0.0f;
    float roadY = 0.0f;
    float roadSwing = 0.0f;
    float roadSwingLevels = 1.0f;
    float roadWidth = 0.0f;
    std::vector<MapRegion> regions;  // along the road, over every level in all
    struct Details {
        platform::Vec2 card;
        float cell = 0.0f;
        float cellGap = 0.0f;
        float rewardTop = 0.0f;
        platform::Vec2 slot;
        float slotGap = 0.0f;
        float carriedTop = 0.0f;
        platform::Vec2 listEntry;
        float listGap = 0.0f;
        platform::Vec2 buttonSize;
        float buttonBottom = 0.0f;
    } details;

    // The road's middle at distance x along the map, and where level `level` (1-based) sits.
    float roadYAt(float x) const;
    platform::Vec2 levelPosition(int level) const;
    // Where region `index` starts and ends along the map: halfway between its first level and
    // the level before, and halfway to the next region's first level (the map's ends outside).
    float regionStart(std::size_t index) const;
    float regionEnd(std::size_t index) const;
};

struct LevelMapLayoutLoad {
    std::optional<LevelMapLayout> layout;
    std::string error;
};

// `levels` is how many levels the campaign has: the regions must cover exactly that many.
LevelMapLayoutLoad parseLevelMapLayout(std::string_view jsonText, std::string_view fileName, int levels);
LevelMapLayoutLoad loadLevelMapLayout(const std::filesystem::path& file, int levels);

}  // namespace content
