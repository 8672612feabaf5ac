/*
 * Runs the designer-file loaders one after another, collects their error texts and builds a
 * GameData only when there are none. A failure does not stop the later loaders, so one start-up
 * reports every bad file.
 */
#include "shell/game_data.h"

#include "economy/catalogue_loader.h"
#include "progress/goal_list_loader.h"
#include "shell/shell_data_loader.h"

namespace shell {

GameDataLoad loadGameData(const std::filesystem::path& assetsFolder) {
    GameDataLoad out;
    GameData data;
    const auto note = [&](const std::string& error) {
        if (!error.empty()) out.errors.push_back(error);
    };

    auto catalogue = economy::loadCatalogue(assetsFolder / kCatalogueFile);
    note(catalogue.error);
    auto purse = economy::loadPurse(assetsFolder / kPurseFile);
    note(purse.error);
    auto quests = progress::loadQuestList(assetsFolder / kQuestsFile);
    note(quests.error);
    auto achievements = progress::loadAchievementList(assetsFolder / kAchievementsFile);
    note(achievements.error);
    // The level rewards point into the catalogue, so they are checked against it when it loaded.
    auto levels = loadLevelRewards(assetsFolder / kLevelRewardsFile, catalogue.catalogue ? &*catalogue.catalogue : nullptr);
    note(levels.error);
    auto countdowns = loadCountdowns(assetsFolder / kCountdownsFile);
    note(countdowns.error);

    // Past this return the optionals are dereferenced without a test, so a loader that leaves its
    // result empty must also give an error text.
    if (!out.errors.empty()) return out;
    // The catalogue is moved out only now, after loadLevelRewards has used the pointer to it.
    data.catalogue = std::move(*catalogue.catalogue);
    data.purse = *purse.purse;
    data.manager.Quests = std::move(quests.quests);
    data.manager.achievements = std::move(achievements.achievements);
    data.manager.arrEnchantedLevel = std::move(levels.levels);
    data.manager.countdowns = *countdowns.countdowns;
    out.data = std::move(data);
    return out;
}

}  // namespace shell
