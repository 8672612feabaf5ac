/*
 * Readies the data folder in a fixed order, usability check, temp clean-up, journal recovery, and
 * tells the saves' own names from others, the test the clean-up filters by.
 */
#include "persistence/save_folder.h"

#include "persistence/save_commit.h"
#include "persistence/save_files.h"
#include "persistence/save_journal.h"
#include "platform/storage/storage.h"

#include <algorithm>

namespace persistence {

bool isOwnSaveFolderFile(std::string_view fileName) {
    if (fileName == kSaveJournalFileName) return true;
    return std::any_of(kSaveFiles.begin(), kSaveFiles.end(), [&](const SaveFile& f) {
        if (!fileName.starts_with(f.fileName)) return false;
        const std::string_view rest = fileName.substr(f.fileName.size());
        if (rest.empty() || rest == ".corrupt") return true;
        // NAME.corrupt.N
        constexpr std::string_view kNumbered = ".corrupt.";
        // The size test refuses a bare trailing dot, since all_of over no digits is true:
        // "music.vesk.corrupt.2" passes, "music.vesk.corrupt." does not.
        if (!rest.starts_with(kNumbered) || rest.size() == kNumbered.size()) return false;
        const std::string_view number = rest.substr(kNumbered.size());
        return std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
    });
}

std::optional<std::string> openSaveFolder(platform::Storage& storage) {
    // A problem returns early, before anything is removed or rewritten.
    if (auto problem = storage.probe()) return problem;
    storage.removeLeftoverTemps(isOwnSaveFolderFile);
    recoverSaveJournal(storage);
    return std::nullopt;
}

}  // namespace persistence
