#pragma once
// The save journal: the files one commit is about to write, with their new bytes, kept in one
// file beside them until all of them are in place. Its layout (little-endian):
//   "BFSJ", version (u32), file count (u32),
//   per file: name length (u32), name, byte count (u32), bytes,
//   CRC-32 of everything before it (u32).
// Only the save files may be named in it, each once.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace persistence {

inline constexpr std::string_view kSaveJournalFileName = "saves.journal";

struct JournalEntry {
    std::string fileName;
    std::vector<std::uint8_t> bytes;

    bool operator==(const JournalEntry&) const = default;
};

std::vector<std::uint8_t> encodeJournal(std::span<const JournalEntry> entries);
// Nothing, with the reason in `error`, for anything but a complete journal with a matching
// checksum that names only save files.
std::optional<std::vector<JournalEntry>> decodeJournal(std::span<const std::uint8_t> bytes, std::string& error);

// CRC-32 (the one of zip and PNG).
std::uint32_t crc32(std::span<const std::uint8_t> bytes);

// True for the eight save files.
bool isSaveFileName(std::string_view fileName);

}  // namespace persistence
