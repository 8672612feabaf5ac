/*
 * Runs the game's loaders over an assets folder and gathers the files read, the faults found and
 * the figures that loaded. Faults do not stop the check, so one run can report problems in many
 * files. Each loader checks its own file first; after that come the checks between files, such as
 * figure, skin and setting names, which run where the data on both sides loaded. The private Check
 * object collects the results and gives them up at the end.
 */
#include "content/startup/shipped_data_check.h"

#include "ads/ad_settings_loader.h"
#include "content/autoplay/shopping_policy.h"
#include "combat/combat_tuning.h"
#include "content/archer/campaign_archer_tuning.h"
#include "content/bosses/godfather_tuning.h"
#include "content/balance/expected_progression.h"
#include "content/bosses/viking_and_mask_tuning.h"
#include "content/campaign/hud_layout.h"
#include "content/campaign/level_catalogue.h"
#include "content/campaign/level_layout.h"
#include "content/campaign/level_scene.h"
#include "content/campaign/scenery_settings.h"
#include "content/effects/particle_recipes.h"
#include "content/infinity_archer/infinity_archer_tuning.h"
#include "content/enemies/rider_tuning.h"
#include "content/enemies/soldier_tuning.h"
#include "content/level_map/level_map_layout.h"
#include "content/bows/bow_screen_layout.h"
#include "content/goal_screens/goal_screens_layout.h"
#include "content/autoplay/run_autoplayer.h"
#include "content/infinity/run_data.h"
#include "content/infinity_ui/screens_settings.h"
#include "content/shop/shop_layout.h"
#include "content/shop/shop_settings.h"
#include "content/outfit/outfit_layout.h"
#include "content/menu/menu_layout.h"
#include "content/ui/theme.h"
#include "economy/archer_skins.h"
#include "platform/ads/simulated_ad_settings_loader.h"
#include "platform/anim/skeleton_json_reader.h"
#include "platform/audio/sound_bank_loader.h"
#include "shell/campaign_reward.h"
#include "shell/free_daily_settings.h"
#include "shell/game_data.h"

#include <algorithm>
#include <set>

namespace content {

namespace {

constexpr const char* kSoundBankFile = "audio/soundbank.json";
constexpr const char* kAdSettingsFile = "ads/ads.json";
constexpr const char* kSimulatedAdsFile = "ads/simulation.json";
constexpr const char* kFigureFolder = "figures";
// What loadCombatTuning and loadSoldierTuning read from their folders.
constexpr const char* kCombatFiles[] = {"combat/pools.json", "combat/effects.json", "combat/projectiles.json",
                                        "combat/feedback.json"};
// These lists serve for counting; the loaders are given folders and pick their files themselves. A
// file added to one of those loaders has to be added here too, or it will be read without being
// counted.
constexpr const char* kSoldierFiles[] = {"enemies/battlefield.json", "enemies/sword.json", "enemies/spear.json",
                                         "enemies/axe.json",         "enemies/javelin.json", "enemies/archer.json",
                                         "enemies/crossbow.json"};

// Collects the result while the check runs. Use file() for a path that should be counted and
// folder() for one that should not, such as a folder given to a loader or a path needed for a
// message.
class Check {
public:
    explicit Check(const std::filesystem::path& folder) : folder_(folder) {}

    // The file's full path, counted as read.
    std::filesystem::path file(const std::string& relative) {
        // Recorded before anything is opened, so a missing file is in the list as well.
        out_.files.push_back(relative);
        return folder_ / relative;
    }
    std::filesystem::path folder(const std::string& relative) const { return folder_ / relative; }

    // Two loaders that read the same file report its fault once.
    void note(const std::string& error) {
        // An empty error means success, so callers can pass a loader's error on without testing
        // it. The plain search keeps the errors in the order they were found, and just an
        // identical text counts as the same fault.
        if (error.empty() || std::find(out_.errors.begin(), out_.errors.end(), error) != out_.errors.end()) return;
        out_.errors.push_back(error);
    }

    void keepFigure(const std::string& name, std::shared_ptr<const platform::SkeletonData> figure) {
        // The first figure kept under a name stays; emplace does not replace it.
        out_.figures.emplace(name, std::move(figure));
    }

    // A good figure the check has read; null for one missing or bad.
    const platform::SkeletonData* figure(const std::string& name) const {
        const auto it = out_.figures.find(name);
        return it == out_.figures.end() ? nullptr : it->second.get();
    }

    // Moves the result out and leaves this object without it, so it has to be the last call.
    ShippedDataCheck take() { return std::move(out_); }

private:
    std::filesystem::path folder_;
    ShippedDataCheck out_;
};

// The figure files there are, by name (good or bad: a bad one is reported by itself).
std::set<std::string> checkFigures(Check& check) {
    std::vector<std::string> names;
    std::error_code error;
    // With the error code given, a folder that cannot be opened makes the loop empty instead of
    // throwing, and the fault is noted below.
    for (const auto& entry : std::filesystem::directory_iterator(check.folder(kFigureFolder), error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    }
    if (error) check.note(check.folder(kFigureFolder).string() + ": cannot be read");
    // Directory order is not specified; sorting makes the file list and the order of the errors
    // the same on every machine.
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        platform::SkeletonLoadResult figure =
            platform::loadSkeletonFile(check.file(std::string(kFigureFolder) + "/" + name + ".json").string());
        check.note(figure.error);
        // A bad figure is not kept, though its name is still returned. Later a name check passes
        // while figure() gives null, so the skin checks are skipped and the one fault is not
        // reported again as a missing file.
        if (figure.ok()) check.keepFigure(name, std::move(figure.data));
    }
    return {names.begin(), names.end()};
}

// Reports a tuning file that names a figure with no file. For a field "figure" holding "wolf", the
// message gives the tuning file's path, the field and figures/wolf.json.
void checkFigureName(Check& check, const std::set<std::string>& figures, const std::string& relative,
                     const std::string& field, const std::string& name) {
    if (figures.contains(name)) return;
    check.note(check.folder(relative).string() + ": " + field + ": there is no figure file " + kFigureFolder + "/" + name +
               ".json");
}

// Every skin the tables name is one the archer's figure has, on a part it has; the first
// one that is not is reported.
void checkSkinNames(Check& check, const economy::ArcherSkins& skins, const platform::SkeletonData& figure) {
    const std::string file = check.folder(economy::kArcherSkinsFile).string();
    const std::string lacks = ": the figure \"" + figure.name + "\" has no ";
    // Pairs each table with its field name in the file, so that a message can point to the exact
    // place.
    const std::pair<const char*, const economy::SkinTable*> tables[] = {
        {"head", &skins.head}, {"body", &skins.body}, {"bow", &skins.bow}};
    for (const auto& [field, table] : tables) {
        // The part is checked before the skins: if no slot of the figure has it, faults in that
        // table's skins would add nothing.
        const bool hasPart = std::any_of(figure.slots.begin(), figure.slots.end(),
                                         [&](const platform::SlotData& slot) { return slot.part == table->part; });
        if (!hasPart) {
            check.note(file + ": " + field + ".part" + lacks + "part \"" + table->part + "\"");
            return;
        }
        // The fallback is checked apart from the rows because it is what an item without a row is
        // worn as.
        if (!figure.findSkin(table->fallback)) {
            check.note(file + ": " + field + ".fallback" + lacks + "skin \"" + table->fallback + "\"");
            return;
        }
        for (std::size_t i = 0; i < table->rows.size(); ++i) {
            const std::string& skin = table->rows[i].skin;
            if (!figure.findSkin(skin)) {
                // The index counts from 0, so a fault in the third row of the head table reads
                // head.skins[2].skin.
                check.note(file + ": " + field + ".skins[" + std::to_string(i) + "].skin" + lacks + "skin \"" + skin + "\"");
                return;
            }
        }
    }
}

// Every head item, clothes item and bow of the catalogue has a row in its table (one without
// would be worn as the fallback); the first that has none is reported.
void checkSkinRows(Check& check, const economy::ArcherSkins& skins, const economy::Catalogue& catalogue) {
    const std::string file = check.folder(shell::kCatalogueFile).string();
    // The first entry of the list without a row, reported; whether there was one.
    auto lacksRow = [&](const char* list, const auto& entries, const economy::SkinTable& table, const char* tableName) {
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (table.find(entries[i].idSkin)) continue;
            check.note(file + ": " + list + "[" + std::to_string(i) + "].idSkin: " + std::to_string(entries[i].idSkin) +
                       " has no row in " + economy::kArcherSkinsFile + " " + tableName);
            return true;
        }
        return false;
    };
    // Each true result ends the check, so at most one missing row is reported per run, heads
    // before clothes before bows. The last call's result is not needed, as nothing follows it.
    if (lacksRow("arrHeads", catalogue.arrHeads, skins.head, "head")) return;
    if (lacksRow("arrClothes", catalogue.arrClothes, skins.body, "body")) return;
    lacksRow("arrWeapons", catalogue.arrWeapons, skins.bow, "bow");
}

}  // namespace

// The order matters in places: results that a later check needs (catalogue, sound bank, archer,
// skins, scenery settings) are kept in locals, and the figures are read before any figure or skin
// name is looked up.
ShippedDataCheck checkShippedData(const std::filesystem::path& assetsFolder) {
    Check check(assetsFolder);

    // What the app-wide managers are made from.
    const shell::GameDataLoad game = shell::loadGameData(assetsFolder);
    // loadGameData takes the whole assets folder and opens its files itself, so they are counted
    // here by name.
    for (const char* relative : {shell::kCatalogueFile, shell::kPurseFile, shell::kQuestsFile, shell::kAchievementsFile,
                                 shell::kLevelRewardsFile, shell::kCountdownsFile}) {
        check.file(relative);
    }
    for (const std::string& error : game.errors) check.note(error);
    // The gear the balance run plays each level with names items of the catalogue.
    check.note(loadExpectedProgression(check.file(kExpectedProgressionFile), game.data ? &game.data->catalogue : nullptr).error);
    // What the self-played game buys between levels.
    check.note(loadShoppingPolicy(check.file(kShoppingPolicyFile)).error);
    // The result is kept because the level check below needs the names of its music pieces.
    const platform::RecipeLoadResult sounds = platform::loadSoundBankRecipe(check.file(kSoundBankFile));
    check.note(sounds.error);
    check.note(ads::loadAdSettings(check.file(kAdSettingsFile)).error);
    check.note(platform::loadSimulatedAdSettings(check.file(kSimulatedAdsFile)).error);
    for (const char* relative : kCombatFiles) check.file(relative);
    check.note(combat::loadCombatTuning(check.folder("combat").string()).error);

    // What the menu's and the campaign's scenes are built from.
    const CampaignArcherTuningResult archer = loadCampaignArcherTuning(check.file(kCampaignArcherTuningFile));
    check.note(archer.error);
    const economy::ArcherSkinsLoad skins = economy::loadArcherSkins(check.file(economy::kArcherSkinsFile));
    check.note(skins.error);
    check.note(loadHudLayout(check.file(kHudLayoutFile)).error);
    check.note(loadTheme(check.file(kThemeFile)).error);
    // The layout is loaded against the campaign's number of levels, so a change to that number has
    // to be followed in the layout file.
    check.note(loadLevelMapLayout(check.file(kLevelMapLayoutFile), shell::kCampaignLevelCount).error);
    // The main menu's quest and free-rewards screens.
    check.note(loadGoalScreensLayout(check.file(kGoalScreensLayoutFile)).error);
    check.note(shell::loadFreeDailySettings(check.file(shell::kFreeRewardsFile)).error);
    // The shop screen.
    check.note(loadShopLayout(check.file(kShopLayoutFile)).error);
    check.note(loadShopSettings(check.file(kShopSettingsFile)).error);
    // The wardrobe screen.
    check.note(loadOutfitLayout(check.file(kOutfitLayoutFile)).error);
    // The bow screen.
    check.note(loadBowScreenLayout(check.file(kBowScreenLayoutFile)).error);
    check.note(loadMenuLayout(check.file(kMenuLayoutFile)).error);
    // The infinity run's screens.
    check.note(loadInfinityScreensSettings(check.file(kInfinityScreensFile)).error);
    check.note(loadParticleRecipes(check.file(kParticleRecipesFile)).error);
    // The infinity archer.
    check.note(loadInfinityArcherTuning(check.file(kInfinityArcherTuningFile)).error);
    // Stays empty when the sound bank did not load; that fault has been noted above.
    std::vector<std::string> music;
    if (sounds.recipe) {
        for (const platform::MusicRecipe& piece : sounds.recipe->music) music.push_back(piece.name);
    }
    // The settings first: a level naming a bad one is refused with the setting's own fault.
    const ScenerySettings settings = ScenerySettings::scan(check.folder(kScenerySettingsFolder));
    // The folder was scanned as a whole, so the files found are counted afterwards, and the same
    // is done for the levels below.
    for (const std::string& name : settings.fileNames()) check.file(std::string(kScenerySettingsFolder) + "/" + name);
    for (const std::string& error : settings.errors()) check.note(error);
    const LevelCatalogue levels = LevelCatalogue::scan(check.folder(kCampaignLevelFolder));
    for (const CampaignLevelFile& level : levels.files()) {
        check.file(std::string(kCampaignLevelFolder) + "/" + level.path.filename().string());
    }
    // Counted by its fixed name, apart from the level files that the scan lists.
    check.file(std::string(kCampaignLevelFolder) + "/" + kWaveTableFileName);
    for (const std::string& problem : levels.check(music)) check.note(problem);
    for (const char* relative : kSoldierFiles) check.file(relative);
    // The soldier, rider and boss loaders are all given the combat folder too. If several of them
    // return the same text for one fault in it, note() keeps a single copy.
    const auto soldiers = loadSoldierTuning(check.folder("enemies").string(), check.folder("combat").string());
    check.note(soldiers.error);
    for (const char* name : kRiderFiles) check.file(std::string("enemies/") + name);
    const auto riders = loadRiderTuning(check.folder("enemies").string(), check.folder("combat").string());
    check.note(riders.error);
    // The infinity run: its settings, its road and spawn points, its waves, and the setting it names.
    for (const char* relative : {kInfinityRunFile, kInfinityLayoutFile, kInfinityWavesFile}) check.file(relative);
    check.note(loadRunAutoplay(check.file(kRunAutoplayFile), {}).error);
    // An empty relative path gives the assets folder itself, which this loader expects because its
    // files are named from there.
    const InfinityRunLoad run = loadInfinityRun(check.folder(""));
    check.note(run.error);
    // A setting that was refused has had its own fault noted above, so just a name that is neither
    // found nor refused is reported here.
    if (run.data && !settings.find(run.data->settings.scenerySetting) && !settings.refused(run.data->settings.scenerySetting)) {
        check.note(check.folder(kInfinityRunFile).string() + ": scenery.setting: " +
                   settings.problem(run.data->settings.scenerySetting));
    }
    for (const char* relative : {kVikingTuningFile, kMaskTuningFile}) check.file(relative);
    const auto bosses = loadVikingAndMaskTuning(check.folder("enemies").string(), check.folder("combat").string());
    check.note(bosses.error);
    for (const char* name : kGodFatherFiles) check.file(std::string("enemies/") + name);
    const auto godFather = loadGodFatherTuning(check.folder("enemies").string(), check.folder("combat").string());
    check.note(godFather.error);

    // The figures, and the ones the tuning files name.
    const std::set<std::string> figures = checkFigures(check);
    if (archer.value) {
        checkFigureName(check, figures, kCampaignArcherTuningFile, "figure.name", archer.value->figureName);
        // What the archer wears is drawn from his figure's skins.
        const platform::SkeletonData* figure = check.figure(archer.value->figureName);
        // Needs both sides: with the skin tables or the figure unread there is nothing to compare,
        // and the cause has already been reported.
        if (skins.skins && figure) checkSkinNames(check, *skins.skins, *figure);
    }
    // Independent of the figure: this compares the catalogue's idSkin numbers with the table rows,
    // so it runs even if the archer's figure is bad.
    if (skins.skins && game.data) checkSkinRows(check, *skins.skins, game.data->catalogue);
    if (soldiers.value) {
        const SoldierTuning& s = *soldiers.value;
        // Each kind is paired with the file it came from, because the loaded tuning does not tell
        // the message which file to name. A new kind needs an entry here to have its figure
        // checked.
        const std::pair<const char*, const SoldierKindTuning*> kinds[] = {
            {"enemies/sword.json", &s.sword},     {"enemies/spear.json", &s.spear},   {"enemies/axe.json", &s.axe},
            {"enemies/javelin.json", &s.javelin}, {"enemies/archer.json", &s.archer}, {"enemies/crossbow.json", &s.crossbow}};
        for (const auto& [relative, kind] : kinds) checkFigureName(check, figures, relative, "figure", kind->figure);
    }
    if (riders.value) {
        const RiderTuning& r = *riders.value;
        // The horse has a figure of its own, set once for all riders, so it is checked apart from
        // the three kinds below.
        checkFigureName(check, figures, "enemies/horse.json", "figure", r.horse.figure);
        const std::pair<const char*, const RiderKindTuning*> kinds[] = {
            {"enemies/horse_bow.json", &r.bow}, {"enemies/horse_crossbow.json", &r.crossbow}, {"enemies/horse_javelin.json", &r.javelin}};
        for (const auto& [relative, kind] : kinds) checkFigureName(check, figures, relative, "figure", kind->figure);
    }
    if (bosses.value) {
        const VikingTuning& viking = bosses.value->viking;
        checkFigureName(check, figures, kVikingTuningFile, "figure", viking.figure);
        checkFigureName(check, figures, kMaskTuningFile, "figure", bosses.value->mask.figure);
        // Without the shieldless skin his deaths would show the broken shield whole again.
        const platform::SkeletonData* figure = check.figure(viking.figure);
        // An empty name is accepted and skipped. A null figure was either missing, as noted just
        // above, or bad, as noted when the figures were read.
        if (figure && !viking.shieldlessSkin.empty() && !figure->findSkin(viking.shieldlessSkin)) {
            check.note(check.folder(kVikingTuningFile).string() + ": shieldlessSkin: the figure \"" + figure->name +
                       "\" has no skin \"" + viking.shieldlessSkin + "\"");
        }
    }
    if (godFather.value) {
        const GodFatherTuning& g = *godFather.value;
        // Two forms from two files; each is checked against its own figure, so a skin that exists
        // on one figure does not count for the other.
        const std::pair<const char*, const GodFatherLook*> forms[] = {{"enemies/godfather15.json", &g.wave15.look},
                                                                      {"enemies/godfather20.json", &g.wave20.look}};
        for (const auto& [relative, look] : forms) {
            checkFigureName(check, figures, relative, "figure", look->figure);
            // The skin the form is dressed in is one of its figure's.
            const platform::SkeletonData* figure = check.figure(look->figure);
            if (figure && !look->skin.empty() && !figure->findSkin(look->skin)) {
                check.note(check.folder(relative).string() + ": skin: the figure \"" + figure->name + "\" has no skin \"" +
                           look->skin + "\"");
            }
        }
    }
    return check.take();
}

}  // namespace content
