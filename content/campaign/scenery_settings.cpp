/*
 * Reads a folder of setting files once and answers questions by name from memory. scan sorts each
 * file into the good looks or the refused ones; find sees only the former, refused only the
 * latter, and problem combines both into a message.
 */
#include "content/campaign/scenery_settings.h"

#include "platform/storage/asset_folder.h"

#include <algorithm>
#include <system_error>

namespace content {

ScenerySettings ScenerySettings::scan(const std::filesystem::path& folder) {
    ScenerySettings settings;
    settings.folder_ = folder;
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // With the error_code forms a listing fault ends the loop instead of throwing, and the files
    // found so far are still read.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (it->path().extension() == ".json" && it->is_regular_file()) files.push_back(it->path());
    }
    if (error) settings.errors_.push_back(folder.string() + ": cannot be listed (" + error.message() + ")");
    // Directory order is unspecified; sorting keeps the lists and messages the same on every
    // machine.
    std::sort(files.begin(), files.end());
    for (const std::filesystem::path& file : files) {
        settings.fileNames_.push_back(file.filename().string());
        SceneryLookLoad load = loadSceneryLook(file);
        if (load.look) {
            settings.looks_.push_back(std::move(*load.look));
        } else {
            // A refused file yields no look, so it is remembered by its file name without the
            // extension.
            settings.bad_.push_back({file.stem().string(), load.error});
            settings.errors_.push_back(load.error);
        }
    }
    return settings;
}

ScenerySettings ScenerySettings::shipped() { return scan(platform::assetPath(kScenerySettingsFolder)); }

// The pointer leads into looks_, so it must not outlive this object.
const SceneryLook* ScenerySettings::find(std::string_view name) const {
    const auto it = std::find_if(looks_.begin(), looks_.end(), [name](const SceneryLook& l) { return l.name == name; });
    return it == looks_.end() ? nullptr : &*it;
}

bool ScenerySettings::refused(std::string_view name) const {
    return std::any_of(bad_.begin(), bad_.end(), [name](const Bad& b) { return b.name == name; });
}

// A refused file's own error takes precedence over the message that no such setting exists.
std::string ScenerySettings::problem(std::string_view name) const {
    if (find(name)) return {};
    const auto bad = std::find_if(bad_.begin(), bad_.end(), [name](const Bad& b) { return b.name == name; });
    if (bad != bad_.end()) return bad->error;
    std::string known;
    for (const SceneryLook& look : looks_) known += (known.empty() ? "" : ", ") + look.name;
    return "\"" + std::string(name) + "\" is not a setting (there is no " + std::string(kScenerySettingsFolder) + "/" +
           std::string(name) + ".json; the settings are " + (known.empty() ? "none" : known) + ")";
}

}  // namespace content
