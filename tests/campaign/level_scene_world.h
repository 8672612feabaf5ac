#pragma once
// The shipped campaign levels read as JSON so a test can spoil them, and the headless level
// fixture under the name the level tests use.

#include "content/campaign/level_scene.h"
#include "platform/storage/asset_folder.h"
#include "shipped_level.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace leveltest {

using nlohmann::json;
using namespace platform;

inline std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline json shippedLevel1() { return json::parse(readText(assetPath(content::kLevel1LayoutFile))); }
inline json shippedWaveTable() {
    return json::parse(readText(assetPath(std::string(content::kCampaignLevelFolder) + "/" + content::kWaveTableFileName)));
}

inline std::vector<std::string> shippedMusic() {
    std::vector<std::string> names;
    const json bank = json::parse(readText(assetPath("audio/soundbank.json")));
    for (const auto& [name, piece] : bank["music"].items()) names.push_back(name);
    return names;
}

// The shipped level in a headless engine with the app's own managers.
using LevelSceneTest = campaigntest::ShippedLevel;

}  // namespace leveltest
