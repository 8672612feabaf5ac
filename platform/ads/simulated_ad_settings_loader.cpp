/*
 * Turns JSON text into the simulated service's settings, checking field names, types and ranges on
 * the way. Loading reads the file's text and passes it to the parse function, which runs the field
 * reader inside readDataText and takes back an error string. An empty string means success, and
 * only then are the settings kept.
 */
#include "platform/ads/simulated_ad_settings_loader.h"

#include "platform/data/data_reader.h"

namespace platform {

namespace {

constexpr const char* kFillChoices = "must be \"always\", \"never\" or \"everyNth\"";

SimulatedAdSettings readSettings(const DataField& root) {
    root.allowOnly({"fill", "fillEvery", "loadDelaySeconds", "interstitialSeconds", "rewardedSeconds", "bannerHeight"});
    SimulatedAdSettings settings;
    std::string fill = "always";
    if (const auto field = root.optionalChild("fill")) {
        if (!field->json().is_string()) field->fail(kFillChoices);
        fill = field->string();
    }
    if (fill == "always") {
        settings.fillEvery = 1;
    } else if (fill == "never") {
        settings.fillEvery = 0;
    } else if (fill == "everyNth") {
        // Named by its key whether it is left out or not a count: either way it needs one.
        if (!root.has("fillEvery") || !root.child("fillEvery").json().is_number_integer()) {
            // The key may be absent, so there may be no child to fail on; a field is built by hand
            // just to carry the key into the message.
            DataField(root.json(), "fillEvery").fail("must be a whole number when fill is \"everyNth\"");
        }
        // The range starts at 1 because 0 already means that no load is filled.
        settings.fillEvery = root.integerAt("fillEvery", 1, 1000);
    } else {
        root.child("fill").fail(kFillChoices);
    }
    // A count that would have no effect is refused: fill "never" with fillEvery 3 fails, and so
    // does fillEvery without fill, which counts as "always".
    if (fill != "everyNth" && root.has("fillEvery"))
        root.child("fillEvery").fail("only used when fill is \"everyNth\"");
    settings.loadDelaySeconds = root.numberOr("loadDelaySeconds", settings.loadDelaySeconds, 0.0, 120.0);
    settings.interstitialSeconds = root.numberOr("interstitialSeconds", settings.interstitialSeconds, 0.0, 120.0);
    settings.rewardedSeconds = root.numberOr("rewardedSeconds", settings.rewardedSeconds, 0.0, 120.0);
    settings.bannerHeight = static_cast<float>(root.numberOr("bannerHeight", settings.bannerHeight, 16.0, 360.0));
    return settings;
}

}  // namespace

SimulatedAdSettingsResult parseSimulatedAdSettings(std::string_view jsonText, std::string_view sourceName) {
    SimulatedAdSettingsResult result;
    result.error =
        readDataText(jsonText, sourceName, [&](const DataField& root) { result.settings = readSettings(root); });
    // Keeps the rule that a result never carries both settings and an error.
    if (!result.error.empty()) result.settings.reset();
    return result;
}

SimulatedAdSettingsResult loadSimulatedAdSettings(const std::filesystem::path& file) {
    std::string text, error;
    if (!readDataFileText(file, text, error)) return {std::nullopt, error};
    return parseSimulatedAdSettings(text, file.string());
}

}  // namespace platform
