#include "ads/ad_settings_loader.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace ads {

namespace {

using Json = nlohmann::json;

struct FieldError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void allowOnly(const Json& object, const std::string& path, std::initializer_list<std::string_view> keys) {
    for (const auto& [key, value] : object.items()) {
        bool known = false;
        for (std::string_view allowed : keys) known = known || key == allowed;
        if (!known) throw FieldError(path + key + ": unknown field");
    }
}

// Unit identifiers go to the advertising service as they are; a stray space or line
// break from copying one in would make every load of that unit fail.
std::string readUnitId(const Json& object, const std::string& path, const char* key) {
    const std::string field = path + key;
    if (!object.contains(key)) throw FieldError(field + ": missing");
    const Json& value = object.at(key);
    if (!value.is_string()) throw FieldError(field + ": must be a string");
    std::string id = value.get<std::string>();
    if (id.empty()) throw FieldError(field + ": must not be empty");
    for (unsigned char c : id) {
        if (c <= ' ' || c == 0x7F) throw FieldError(field + ": must not contain spaces or control characters");
    }
    return id;
}

AdSettings readSettings(const Json& root) {
    if (!root.is_object()) throw FieldError("(top level): must be an object");
    allowOnly(root, "", {"bannerUnitId", "interstitialUnitId", "rewardedUnitIds", "timeCheckLoadAdsSet"});

    AdSettings settings;
    settings.bannerUnitId = readUnitId(root, "", "bannerUnitId");
    settings.interstitialUnitId = readUnitId(root, "", "interstitialUnitId");

    if (!root.contains("rewardedUnitIds")) throw FieldError("rewardedUnitIds: missing");
    const Json& rewarded = root.at("rewardedUnitIds");
    if (!rewarded.is_object()) throw FieldError("rewardedUnitIds: must be an object");
    const std::string path = "rewardedUnitIds.";
    const std::pair<const char*, std::string RewardedUnitIds::*> units[] = {
        {"rewardTreasure", &RewardedUnitIds::rewardTreasure},
        {"rewardGoldDaily", &RewardedUnitIds::rewardGoldDaily},
        {"rewardGemDaily", &RewardedUnitIds::rewardGemDaily},
        {"rewardx2Spin", &RewardedUnitIds::rewardx2Spin},
        {"rewardSpinAgain", &RewardedUnitIds::rewardSpinAgain},
        {"Rewardx2FinishInfinity", &RewardedUnitIds::Rewardx2FinishInfinity},
        {"RewardReborn", &RewardedUnitIds::RewardReborn},
        {"Rewardx2FinishCampaign", &RewardedUnitIds::Rewardx2FinishCampaign},
        {"RewardChangeSkill", &RewardedUnitIds::RewardChangeSkill},
    };
    for (const auto& [key, member] : units) settings.rewarded.*member = readUnitId(rewarded, path, key);
    allowOnly(rewarded, path,
              {"rewardTreasure", "rewardGoldDaily", "rewardGemDaily", "rewardx2Spin", "rewardSpinAgain",
               "Rewardx2FinishInfinity", "RewardReborn", "Rewardx2FinishCampaign", "RewardChangeSkill"});

    if (!root.contains("timeCheckLoadAdsSet")) throw FieldError("timeCheckLoadAdsSet: missing");
    const Json& interval = root.at("timeCheckLoadAdsSet");
    if (!interval.is_number()) throw FieldError("timeCheckLoadAdsSet: must be a number of seconds");
    const double seconds = interval.get<double>();
    // A check every frame would hammer the service; one less than hourly leaves ads unloaded.
    if (!std::isfinite(seconds) || seconds < 1.0 || seconds > 3600.0) {
        throw FieldError("timeCheckLoadAdsSet: must be between 1 and 3600 seconds");
    }
    settings.timeCheckLoadAdsSet = static_cast<float>(seconds);
    return settings;
}

}  // namespace

AdSettingsLoad parseAdSettings(std::string_view jsonText, std::string_view sourceName) {
    AdSettingsLoad result;
    const Json root = Json::parse(jsonText, nullptr, false);
    if (root.is_discarded()) {
        result.error = std::string(sourceName) + ": not valid JSON";
        return result;
    }
    try {
        result.settings = readSettings(root);
    } catch (const FieldError& error) {
        result.error = std::string(sourceName) + ": " + error.what();
    }
    return result;
}

AdSettingsLoad loadAdSettings(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {std::nullopt, file.string() + ": cannot be read"};
    std::ostringstream text;
    text << in.rdbuf();
    return parseAdSettings(text.str(), file.string());
}

}  // namespace ads
