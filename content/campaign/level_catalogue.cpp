/*
 * Lists the level files of a folder by name and turns one into a playable layout when asked. A
 * scan reads the names and the wave table but opens no level file; load and check open them later
 * and both go through the loadCampaignLevel that takes a ready table. That one reads the layout,
 * compares its id with the number from the file's name, and only then attaches the script from the
 * table. Faults travel as text: a load that ends with an error carries no layout, and the scan
 * keeps its own complaints in problems_, where check starts its list.
 */
#include "content/campaign/level_catalogue.h"

#include "campaign/enemy_level.h"
#include "platform/storage/asset_folder.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <system_error>

namespace content {

namespace {

constexpr std::string_view kPrefix = "level_";
constexpr std::string_view kSuffix = ".json";

// The digits between "level_" and ".json", when that is all the name is.
std::optional<std::string_view> numberPart(std::string_view name) {
    // The prefix holds no '.', so prefix and suffix cannot overlap and the length below cannot
    // wrap: the shortest name that passes, "level_.json", leaves 0 digits.
    if (!name.starts_with(kPrefix) || !name.ends_with(kSuffix)) return std::nullopt;
    const std::string_view digits = name.substr(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size());
    // all_of is true for an empty range, so the empty case needs its own test. The cast matters
    // because isdigit is undefined for negative char values, which non-ASCII names can contain.
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(),
                                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) {
        return std::nullopt;
    }
    // A view into the caller's name: it must not outlive that string.
    return digits;
}

}  // namespace

// Pads to two digits: 7 gives "level_07.json", 12 gives "level_12.json". A number of three digits
// would give a name that campaignLevelOfFileName refuses.
std::string campaignLevelFileName(int number) {
    const std::string digits = std::to_string(number);
    return std::string(kPrefix) + (digits.size() < 2 ? "0" : "") + digits + std::string(kSuffix);
}

std::optional<int> campaignLevelOfFileName(std::string_view fileName) {
    const auto digits = numberPart(fileName);
    // Exactly two digits, so "level_7.json" and "level_007.json" are both refused and a level has
    // a single valid spelling.
    if (!digits || digits->size() != 2) return std::nullopt;
    int number = 0;
    // The result needs no check: two decimal digits parse and fit an int. "00" gets this far and
    // is refused by the range test below.
    std::from_chars(digits->data(), digits->data() + digits->size(), number);
    if (number < 1 || number > campaign::kCampaignLevels) return std::nullopt;
    return number;
}

// Reads the wave table again at each call. To load several levels, read the table once and use the
// other overload, as LevelCatalogue does.
LevelLayoutLoad loadCampaignLevel(const CampaignLevelFile& file, const std::vector<std::string>& knownMusic,
                                  const ScenerySettings* settings) {
    return loadCampaignLevel(file, loadWaveTable(waveTableBeside(file.path)), knownMusic, settings);
}

LevelLayoutLoad loadCampaignLevel(const CampaignLevelFile& file, const WaveTableLoad& table,
                                  const std::vector<std::string>& knownMusic, const ScenerySettings* settings) {
    LevelLayoutLoad load = loadLevelLayout(file.path, knownMusic, settings);
    if (!load.layout) return load;
    const std::string name = file.path.filename().string();
    // Numbers count from 1 and ids from 0, so level_07.json must hold id 6. A copied file whose id
    // was left unchanged is caught here, before the table is consulted.
    if (load.layout->id != file.number - 1) {
        load.error = name + ": id: is " + std::to_string(load.layout->id) + " but the file is level " +
                     std::to_string(file.number) + "'s, whose id is " + std::to_string(file.number - 1);
    } else if (!table.table) {
        load.error = table.error;
    } else {
        load.error = attachLevelScript(*load.layout, name, *table.table, kWaveTableFileName, file.number);
    }
    // Whichever check failed, the layout is dropped here, so callers can tell a refused level by
    // the empty layout alone.
    if (!load.error.empty()) load.layout.reset();
    return load;
}

LevelCatalogue LevelCatalogue::scan(const std::filesystem::path& folder) {
    LevelCatalogue catalogue;
    catalogue.settingsFolder_ = folder / "settings";
    std::error_code error;
    // The error_code forms report a missing or unreadable folder through `error` instead of
    // throwing; the condition tests it before the iterator is used again.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        // Names without plain digits in the middle, such as "level_test.json", are skipped
        // silently. Those with digits that name no level, such as "level_7.json", become a problem
        // below.
        if (!numberPart(name)) continue;
        const std::optional<int> number = campaignLevelOfFileName(name);
        if (!number) {
            catalogue.problems_.push_back(name + ": a level's file is named level_NN.json, NN from 01 to " +
                                          std::to_string(campaign::kCampaignLevels));
            continue;
        }
        catalogue.files_.push_back({*number, it->path()});
    }
    // A failed listing is noted and the scan goes on: files found before the failure are kept and
    // the table is still read.
    if (error) catalogue.problems_.push_back(folder.string() + ": cannot be listed (" + error.message() + ")");
    catalogue.table_ = loadWaveTable(folder / kWaveTableFileName);
    // Directory order is unspecified, so both lists are sorted to give the same result on each
    // machine.
    std::sort(catalogue.files_.begin(), catalogue.files_.end(),
              [](const CampaignLevelFile& a, const CampaignLevelFile& b) { return a.number < b.number; });
    std::sort(catalogue.problems_.begin(), catalogue.problems_.end());
    return catalogue;
}

LevelCatalogue LevelCatalogue::shipped() { return scan(platform::assetPath(kCampaignLevelFolder)); }

// Searches by number rather than by index, since the folder may have gaps. The pointer goes into
// files_ and is valid only while the catalogue lives unchanged; null when the level has no file.
const CampaignLevelFile* LevelCatalogue::find(int number) const {
    auto it =
        std::find_if(files_.begin(), files_.end(), [number](const CampaignLevelFile& f) { return f.number == number; });
    return it == files_.end() ? nullptr : &*it;
}

LevelLayoutLoad LevelCatalogue::load(int number, const std::vector<std::string>& knownMusic) const {
    const CampaignLevelFile* file = find(number);
    if (!file)
        return {std::nullopt,
                campaignLevelFileName(number) + ": campaign level " + std::to_string(number) + " has no file"};
    // The settings are scanned at each load, while the wave table is the one read by scan; a
    // changed table needs a new catalogue.
    const ScenerySettings settings = ScenerySettings::scan(settingsFolder_);
    return loadCampaignLevel(*file, table_, knownMusic, &settings);
}

std::vector<std::string> LevelCatalogue::check(const std::vector<std::string>& knownMusic) const {
    std::vector<std::string> all = problems_;
    if (!table_.table) all.push_back(table_.error);
    // One scan of the settings serves all the files checked below.
    const ScenerySettings settings = ScenerySettings::scan(settingsFolder_);
    for (const CampaignLevelFile& file : files_) {
        // With a bad table, a level whose layout and id pass comes back with exactly table_.error,
        // which is the text the test below drops. Faults found before the table is consulted are
        // still listed.
        const LevelLayoutLoad load = loadCampaignLevel(file, table_, knownMusic, &settings);
        // A bad table is told once, not once per level.
        if (!load.layout && (table_.table || load.error != table_.error)) all.push_back(load.error);
    }
    return all;
}

}  // namespace content
