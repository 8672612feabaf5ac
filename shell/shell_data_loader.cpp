/*
 * Turns the two JSON files into checked structs. Each kind has one reader function, shared by its
 * file and text entry points, so both apply the same rules. The platform reader hands that
 * function the root field and returns an error text, which is empty on success; callers should
 * look at the error before using the data.
 */
#include "shell/shell_data_loader.h"

#include "platform/data/data_reader.h"

namespace shell {

namespace {

using platform::DataField;

// Keeps the order of the file, so an entry's place in the list is its place in the result. Keys
// outside the allowed names are refused at the root and in each entry.
std::vector<CapaignReward> readLevels(const DataField& root, const economy::Catalogue* catalogue) {
    root.allowOnly({"levels"});
    const DataField list = root.child("levels");
    if (list.size() != static_cast<std::size_t>(kCampaignLevelCount)) {
        list.fail("must hold one reward per campaign level (" + std::to_string(kCampaignLevelCount) + ")");
    }
    // The sizes become upper bounds for the indices below: with 12 weapon parts, 0 to 11 is
    // accepted. Without a catalogue a fixed 1000 stands in, so an index up to 999 passes here and
    // is not known to name a real item.
    const int parts = catalogue ? static_cast<int>(catalogue->arrWeaponParts.size()) : 1000;
    const int arrows = catalogue ? static_cast<int>(catalogue->arrArrows.size()) : 1000;
    std::vector<CapaignReward> levels;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const DataField f = list.element(i);
        f.allowOnly({"goldReward", "weaponPartIdReward", "arrowIdReward", "countArrowReward"});
        CapaignReward r;
        r.goldReward = static_cast<float>(f.numberAt("goldReward", 0.0, 1'000'000.0));
        r.weaponPartIdReward = f.integerAt("weaponPartIdReward", 0, parts - 1);
        // Index 0 is the plain arrow, which has no stock to pay into.
        r.arrowIdReward = f.integerAt("arrowIdReward", 1, arrows - 1);
        r.countArrowReward = f.integerAt("countArrowReward", 0, 1000);
        levels.push_back(r);
    }
    return levels;
}

CountdownSettings readCountdowns(const DataField& root) {
    root.allowOnly({"timeCheckLoadAdsSet", "timeLoadInterstitialAdsSet", "timeLoadRewardTreasureAdsSet",
                    "timeLoadRewardGoldDailyAdsSet", "timeLoadRewardGemDailyAdsSet", "timeResetAccessoryShopSet",
                    "timeResetDaily"});
    CountdownSettings c;
    // Every period read through this lies between 1 second and 7 days, that is 604800 seconds; the
    // lower bound keeps out zero and negative periods.
    const auto seconds = [&](const char* key) { return static_cast<float>(root.numberAt(key, 1.0, 7.0 * 24 * 3600)); };
    // The reload check's period is normally the advertising settings' own; this one serves a
    // build without the advertising controller.
    if (root.has("timeCheckLoadAdsSet")) c.timeCheckLoadAdsSet = seconds("timeCheckLoadAdsSet");
    c.timeLoadInterstitialAdsSet = seconds("timeLoadInterstitialAdsSet");
    c.timeLoadRewardTreasureAdsSet = seconds("timeLoadRewardTreasureAdsSet");
    c.timeLoadRewardGoldDailyAdsSet = seconds("timeLoadRewardGoldDailyAdsSet");
    c.timeLoadRewardGemDailyAdsSet = seconds("timeLoadRewardGemDailyAdsSet");
    c.timeResetAccessoryShopSet = seconds("timeResetAccessoryShopSet");
    // Both bounds are 24, so this is the only value accepted.
    c.timeResetDaily = static_cast<float>(root.numberAt("timeResetDaily", 24.0, 24.0));
    return c;
}

}  // namespace

LevelRewardsLoad parseLevelRewards(std::string_view jsonText, std::string_view sourceName,
                                   const economy::Catalogue* catalogue) {
    LevelRewardsLoad out;
    out.error = platform::readDataText(jsonText, sourceName,
                                       [&](const DataField& root) { out.levels = readLevels(root, catalogue); });
    // Ensures an error never comes with levels, so a caller cannot pick up rewards from a failed
    // read.
    if (!out.error.empty()) out.levels.clear();
    return out;
}

LevelRewardsLoad loadLevelRewards(const std::filesystem::path& file, const economy::Catalogue* catalogue) {
    LevelRewardsLoad out;
    out.error = platform::readDataFile(file, [&](const DataField& root) { out.levels = readLevels(root, catalogue); });
    if (!out.error.empty()) out.levels.clear();
    return out;
}

CountdownsLoad parseCountdowns(std::string_view jsonText, std::string_view sourceName) {
    CountdownsLoad out;
    out.error = platform::readDataText(jsonText, sourceName,
                                       [&](const DataField& root) { out.countdowns = readCountdowns(root); });
    // Reset to no value rather than to defaults, so failure stays distinguishable from a file that
    // holds the default numbers.
    if (!out.error.empty()) out.countdowns.reset();
    return out;
}

CountdownsLoad loadCountdowns(const std::filesystem::path& file) {
    CountdownsLoad out;
    out.error = platform::readDataFile(file, [&](const DataField& root) { out.countdowns = readCountdowns(root); });
    if (!out.error.empty()) out.countdowns.reset();
    return out;
}

}  // namespace shell
