#pragma once
// The data folder made ready for the save files at start-up, before any of them is read:
// refused when the game could not keep anything in it, tidied of what an interrupted run
// left behind, and an interrupted commit finished.

#include <optional>
#include <string>
#include <string_view>

namespace platform {
class Storage;
}

namespace persistence {

// Checks that the folder can hold the saves (nothing when it can, otherwise what is wrong:
// the game should not start then, since nothing it does would be kept); removes the temporary
// files of interrupted writes of our own files; finishes or discards the save journal.
std::optional<std::string> openSaveFolder(platform::Storage& storage);

// The files the saves write into the data folder: the save files, their kept-aside copies
// (NAME.corrupt, NAME.corrupt.2, ...) and the save journal.
bool isOwnSaveFolderFile(std::string_view fileName);

}  // namespace persistence
