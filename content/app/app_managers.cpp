/*
 * Starts the app in two stages: first the designer files are loaded and their problems gathered,
 * then, if every needed value is there, the kept objects are created. Both public entry points
 * meet in one builder and differ only in where the sound bank comes from. The starting purse stays
 * behind in a single instance, from which each scene's currency is later made.
 */
#include "content/app/app_managers.h"

#include "ads/ad_settings_loader.h"
#include "ads/google_ads.h"
#include "combat/combat_tuning.h"
#include "content/app/feedback_templates.h"
#include "economy/items_manager.h"
#include "platform/audio/sound_bank.h"
#include "platform/core/game_object.h"
#include "platform/core/registry.h"
#include "platform/storage/asset_folder.h"
#include "shell/audio_manager.h"
#include "shell/game_data.h"
#include "shell/game_manager.h"

#include <optional>
#include <utility>

namespace content {

AppDesignerData::AppDesignerData(economy::Purse purse)
    : SingleInstance(platform::Tick::None), purse_(std::move(purse)) {}

namespace {

// The break goes before a line, not after it, so the joined text has no empty first or last line.
void appendLine(std::string& text, const std::string& line) {
    if (!text.empty()) text += '\n';
    text += line;
}

// Marks the object as kept before any component is added, so each manager below sits on an object
// that survives a scene change.
platform::GameObject& keptObject(platform::Engine& engine, const char* name) {
    auto& object = engine.createObject(name);
    engine.keepAcrossScenes(object);
    return object;
}

// `bank` is null when its recipe did not load; `bankError` then says why.
AppManagersResult makeAppManagers(platform::Engine& engine, const platform::SoundBank* bank,
                                  const std::string& bankError) {
    AppManagersResult result;
    // Loading does not stop at the first bad file: each loader below runs regardless, so one start
    // reports the problems of all of them.
    auto data = shell::loadGameData(platform::assetRoot());
    for (const auto& line : data.errors) appendLine(result.error, line);

    if (!bank) appendLine(result.error, bankError);

    auto adSettings = ads::loadAdSettings(platform::assetPath("ads/ads.json"));
    if (!adSettings.settings) appendLine(result.error, adSettings.error);

    auto combatTuning = combat::loadCombatTuning(platform::assetPath("combat").string());
    if (!combatTuning.value) appendLine(result.error, combatTuning.error);

    // The gate between loading and building. It asks whether the values are present, not whether
    // the error text is empty, and returns with ok still false before any object exists.
    if (!data.data || !bank || !adSettings.settings || !combatTuning.value) return result;

    // The parts are moved out of the loaded data one by one below, so none may be read again after
    // its manager is made. The purse is handed over without a move.
    shell::GameData& game = *data.data;
    keptObject(engine, "AppDesignerData").addComponent<AppDesignerData>(game.purse);
    keptObject(engine, "ItemsManager").addComponent<economy::ItemsManager>(std::move(game.catalogue));
    keptObject(engine, "AudioManager").addComponent<shell::AudioManager>(bank->entries());
    keptObject(engine, "GoogleAds").addComponent<ads::GoogleAds>(std::move(*adSettings.settings));
    auto& gameManager = keptObject(engine, "GameManager").addComponent<shell::GameManager>(std::move(game.manager));
    // The templates hold their own copy of the feedback numbers, so they go on working after the
    // loaded tuning ends with this function.
    gameManager.popupDamage = damagePopupTemplate(combatTuning.value->feedback);
    gameManager.popupBlockhit = blockPopupTemplate(combatTuning.value->feedback);
    result.ok = true;
    return result;
}

}  // namespace

AppManagersResult createAppManagers(platform::Engine& engine) {
    std::string soundError;
    // The bank lives in this function, and the builder gets a plain pointer to it for the length
    // of the call, or null with the reason in the error text.
    auto bank = platform::SoundBank::loadFile(platform::assetPath("audio/soundbank.json"), &soundError);
    return makeAppManagers(engine, bank ? &*bank : nullptr, soundError);
}

AppManagersResult createAppManagers(platform::Engine& engine, const platform::SoundBank& bank) {
    return makeAppManagers(engine, &bank, {});
}

// Needs the kept designer data for the shipped amounts; without it the currency is built from its
// own defaults.
economy::Currency& addSceneCurrency(platform::Engine& engine) {
    const auto* designer = AppDesignerData::Instance();
    auto& object = engine.createObject("Currency");
    return designer ? object.addComponent<economy::Currency>(designer->startPurse())
                    : object.addComponent<economy::Currency>();
}

}  // namespace content
