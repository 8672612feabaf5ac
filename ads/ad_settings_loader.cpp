/*
 * Turns the advertisement settings JSON into an AdSettings value or an error message, never
 * settings together with an error. Loading from disk reads the text and hands it to the parser,
 * which runs readSettings on the root field inside readDataText and takes back any problem as a
 * string. One bad entry is enough to refuse the whole file.
 */
#include "ads/ad_settings_loader.h"

#include "platform/data/data_reader.h"

#include <utility>

namespace ads {

namespace {

using platform::DataField;

// Unit identifiers go to the advertising service as they are; a stray space or line
// break from copying one in would make every load of that unit fail.
std::string readUnitId(const DataField& owner, std::string_view key) {
    const DataField field = owner.child(key);
    std::string id = field.nonEmptyString();
    // Read as unsigned char so that bytes from 0x80 up do not turn negative where char is signed
    // and get caught by the <= ' ' test. A space (0x20) or tab is refused; '!' (0x21) is the
    // lowest byte accepted.
    for (unsigned char c : id) {
        if (c <= ' ' || c == 0x7F) field.fail("must not contain spaces or control characters");
    }
    return id;
}

AdSettings readSettings(const DataField& root) {
    root.allowOnly({"bannerUnitId", "interstitialUnitId", "rewardedUnitIds", "timeCheckLoadAdsSet"});

    AdSettings settings;
    settings.bannerUnitId = readUnitId(root, "bannerUnitId");
    settings.interstitialUnitId = readUnitId(root, "interstitialUnitId");

    const DataField rewarded = root.child("rewardedUnitIds");
    rewarded.expectObject();
    // Pairs each JSON key with the member it fills, so that one loop reads them all. A further
    // rewarded unit needs a row here and its key in the allowOnly list below.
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
    for (const auto& [key, member] : units) settings.rewarded.*member = readUnitId(rewarded, key);
    rewarded.allowOnly({"rewardTreasure", "rewardGoldDaily", "rewardGemDaily", "rewardx2Spin", "rewardSpinAgain",
                        "Rewardx2FinishInfinity", "RewardReborn", "Rewardx2FinishCampaign", "RewardChangeSkill"});

    // A check every frame would hammer the service; one less than hourly leaves ads unloaded.
    settings.timeCheckLoadAdsSet = static_cast<float>(root.numberAt("timeCheckLoadAdsSet", 1.0, 3600.0));
    return settings;
}

}  // namespace

AdSettingsLoad parseAdSettings(std::string_view jsonText, std::string_view sourceName) {
    AdSettingsLoad result;
    result.error = platform::readDataText(jsonText, sourceName,
                                          [&](const DataField& root) { result.settings = readSettings(root); });
    // The callback may have filled settings before an error was reported, so they are dropped:
    // text in error means an empty optional.
    if (!result.error.empty()) result.settings.reset();
    return result;
}

AdSettingsLoad loadAdSettings(const std::filesystem::path& file) {
    std::string text, error;
    if (!platform::readDataFileText(file, text, error)) return {std::nullopt, error};
    return parseAdSettings(text, file.string());
}

}  // namespace ads
