#include "platform/ads/simulated_ad_settings_loader.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace platform {

namespace {

struct SettingsError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

using Json = nlohmann::json;

double readNumber(const Json& root, const char* key, double fallback, double min, double max) {
    if (!root.contains(key)) return fallback;
    const Json& value = root.at(key);
    if (!value.is_number()) throw SettingsError(std::string(key) + ": must be a number");
    const double seconds = value.get<double>();
    if (!std::isfinite(seconds) || seconds < min || seconds > max) {
        throw SettingsError(std::string(key) + ": must be between " + std::to_string(static_cast<int>(min)) + " and " +
                            std::to_string(static_cast<int>(max)));
    }
    return seconds;
}

SimulatedAdSettings readSettings(const Json& root) {
    if (!root.is_object()) throw SettingsError("(top level): must be an object");
    for (const auto& [key, value] : root.items()) {
        if (key != "fill" && key != "fillEvery" && key != "loadDelaySeconds" && key != "interstitialSeconds" &&
            key != "rewardedSeconds" && key != "bannerHeight") {
            throw SettingsError(key + ": unknown field");
        }
    }
    SimulatedAdSettings settings;
    std::string fill = "always";
    if (root.contains("fill")) {
        if (!root.at("fill").is_string()) throw SettingsError("fill: must be \"always\", \"never\" or \"everyNth\"");
        fill = root.at("fill").get<std::string>();
    }
    if (fill == "always") {
        settings.fillEvery = 1;
    } else if (fill == "never") {
        settings.fillEvery = 0;
    } else if (fill == "everyNth") {
        if (!root.contains("fillEvery") || !root.at("fillEvery").is_number_integer()) {
            throw SettingsError("fillEvery: must be a whole number when fill is \"everyNth\"");
        }
        const auto every = root.at("fillEvery").get<long long>();
        if (every < 1 || every > 1000) throw SettingsError("fillEvery: must be between 1 and 1000");
        settings.fillEvery = static_cast<int>(every);
    } else {
        throw SettingsError("fill: must be \"always\", \"never\" or \"everyNth\"");
    }
    if (fill != "everyNth" && root.contains("fillEvery")) {
        throw SettingsError("fillEvery: only used when fill is \"everyNth\"");
    }
    settings.loadDelaySeconds = readNumber(root, "loadDelaySeconds", settings.loadDelaySeconds, 0.0, 120.0);
    settings.interstitialSeconds = readNumber(root, "interstitialSeconds", settings.interstitialSeconds, 0.0, 120.0);
    settings.rewardedSeconds = readNumber(root, "rewardedSeconds", settings.rewardedSeconds, 0.0, 120.0);
    settings.bannerHeight = static_cast<float>(readNumber(root, "bannerHeight", settings.bannerHeight, 16.0, 360.0));
    return settings;
}

}  // namespace

SimulatedAdSettingsResult parseSimulatedAdSettings(std::string_view jsonText, std::string_view sourceName) {
    SimulatedAdSettingsResult result;
    const Json root = Json::parse(jsonText, nullptr, false);
    if (root.is_discarded()) {
        result.error = std::string(sourceName) + ": not valid JSON";
        return result;
    }
    try {
        result.settings = readSettings(root);
    } catch (const SettingsError& error) {
        result.error = std::string(sourceName) + ": " + error.what();
    }
    return result;
}

SimulatedAdSettingsResult loadSimulatedAdSettings(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {std::nullopt, file.string() + ": cannot be read"};
    std::ostringstream text;
    text << in.rdbuf();
    return parseSimulatedAdSettings(text.str(), file.string());
}

}  // namespace platform
