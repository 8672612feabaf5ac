#pragma once
// How one save file is written and read inside the data folder: atomic writes (held back while
// a SaveTransaction is open, and committed with the others), unusable files kept aside as
// NAME.corrupt, and files of the old layout (folder name and file name joined without a
// separator, outside the folder) carried over on first read.

#include "persistence/nrbf_graph.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Storage;
}

namespace persistence {

// Writes the graph to the file, or hands it to the open transaction; logs and returns false
// on failure.
bool writeSaveGraph(std::string_view fileName, const nrbf::Graph& graph);

// Accepts the bytes of a file when they hold the expected record (keeping what it decoded);
// otherwise fills in why not and returns false.
using SaveParser = std::function<bool(std::span<const std::uint8_t> bytes, std::string& error)>;

// Reads the file and hands its bytes to `parse`; bytes held by the open transaction or by an
// unfinished commit come first, being newer. Returns false, after logging `missingLine` (when
// given) for a missing file or the reason for an unusable one, when there is no usable file.
bool readSaveFile(std::string_view fileName, const char* missingLine, const SaveParser& parse);

// Where the old layout put the file, or nothing when that is the same place as today's.
std::optional<std::string> legacySavePath(const platform::Storage& storage, std::string_view fileName);

}  // namespace persistence
