/*
 * Turns the free-rewards JSON, from text or from a file, into a checked FreeDailySettings. Both
 * entry points run readSettings inside the platform reader, which returns an error text, and an
 * empty text means success. The caller gets either settings or an error, never both.
 */
#include "shell/free_daily_settings.h"

#include "platform/data/data_reader.h"

namespace shell {

namespace {

using platform::DataField;

constexpr int kMaxPay = 1'000'000;
constexpr int kMaxPerDay = 100;

FreeBoxSettings readBox(const DataField& box, FreeBoxSettings defaults) {
    box.allowOnly({"countReward", "maxReward"});
    FreeBoxSettings s;
    s.countReward = box.integerAt("countReward", 1, kMaxPay);
    // The fallback is the box's built-in value from FreeDailySettings, so a box that leaves
    // maxReward out keeps 5.
    s.maxReward = box.integerOr("maxReward", defaults.maxReward, 1, kMaxPerDay);
    return s;
}

FreeDailySettings readSettings(const DataField& root) {
    root.allowOnly({"comment", "gold", "gem", "bonus"});
    FreeDailySettings s;
    s.gold = readBox(root.child("gold"), s.gold);
    s.gem = readBox(root.child("gem"), s.gem);
    const DataField bonus = root.child("bonus");
    bonus.allowOnly({"goldReward", "gemReward", "maxReward"});
    s.bonusGoldReward = bonus.integerAt("goldReward", 0, kMaxPay);
    s.bonusGemReward = bonus.integerAt("gemReward", 0, kMaxPay);
    // Either amount may be 0 by itself, so a gold-only bonus passes; both at 0 is refused.
    if (s.bonusGoldReward == 0 && s.bonusGemReward == 0)
        bonus.child("goldReward").fail("the bonus must pay some gold or gems");
    s.bonusMaxReward = bonus.integerOr("maxReward", s.bonusMaxReward, 1, 2 * kMaxPerDay);
    // A target past what the two boxes can pay in a day would keep the bonus locked for ever.
    if (s.bonusMaxReward > s.gold.maxReward + s.gem.maxReward) {
        // With both boxes at 5, a bonus target of 10 passes and 11 fails.
        bonus.child("maxReward")
            .fail("is more than the two boxes pay in a day (" + std::to_string(s.gold.maxReward + s.gem.maxReward) +
                  ")");
    }
    return s;
}

}  // namespace

FreeDailySettingsLoad parseFreeDailySettings(std::string_view jsonText, std::string_view sourceName) {
    FreeDailySettingsLoad out;
    out.error =
        platform::readDataText(jsonText, sourceName, [&](const DataField& root) { out.settings = readSettings(root); });
    // Drops whatever the callback stored once an error is reported, so settings being present is
    // enough to tell success.
    if (!out.error.empty()) out.settings.reset();
    return out;
}

FreeDailySettingsLoad loadFreeDailySettings(const std::filesystem::path& file) {
    FreeDailySettingsLoad out;
    out.error = platform::readDataFile(file, [&](const DataField& root) { out.settings = readSettings(root); });
    if (!out.error.empty()) out.settings.reset();
    return out;
}

}  // namespace shell
