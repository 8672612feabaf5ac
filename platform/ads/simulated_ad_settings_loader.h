#pragma once
// Reads the simulated advertising service's settings (assets/ads/simulation.json).
// A bad file gives a message naming the file and the field; nothing is thrown.

#include "platform/ads/simulated_ad_settings.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct SimulatedAdSettingsResult {
    std::optional<SimulatedAdSettings> settings;
    std::string error;  // "<file>: <field>: <problem>" when settings is empty
};

SimulatedAdSettingsResult loadSimulatedAdSettings(const std::filesystem::path& file);
SimulatedAdSettingsResult parseSimulatedAdSettings(std::string_view jsonText, std::string_view sourceName);

}  // namespace platform
