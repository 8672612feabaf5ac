#pragma once
// Loads and checks assets/ads/ads.json. A bad file gives a message naming the file and
// the field at fault; nothing is thrown.

#include "ads/ad_settings.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ads {

struct AdSettingsLoad {
    std::optional<AdSettings> settings;
    std::string error;  // "<file>: <field>: <problem>" when settings is empty
};

AdSettingsLoad loadAdSettings(const std::filesystem::path& file);
AdSettingsLoad parseAdSettings(std::string_view jsonText, std::string_view sourceName);

}  // namespace ads
