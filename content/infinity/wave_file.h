#pragma once
// The infinity run's wave script as the designer writes it in assets/infinity/waves.json:
// wave by wave, its sub-waves in order, each with its enemy level and its spawns (pool tag of
// the infinity vocabulary, the index of the sub-wave's spawn point, the launch speed, a level
// of its own where it differs, and whether it comes in the same step as the one before), and
// the boss panel of a boss wave, whose last sub-wave is the boss alone. Where each spawn
// point stands is the layout's (run_layout.h).

#include "infinity/run/infinity_wave_script.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace content {

inline constexpr const char* kInfinityWavesFile = "infinity/waves.json";

struct WaveFileLoad {
    std::optional<infinity::InfinityWaveScript> script;
    std::string error;  // "<file>: <field>: <problem>" when the file was refused
};

WaveFileLoad parseInfinityWaves(std::string_view jsonText, std::string_view fileName);
WaveFileLoad loadInfinityWaves(const std::filesystem::path& file);

}  // namespace content
