#pragma once
// Writing several save files as one commit: first the journal naming every file with its new
// bytes, then each file, then the journal is removed. A crash at any point leaves either the
// old files, or a complete journal that the next start-up writes out; a journal that was never
// completed is never trusted.
//
// Against a power cut, with the storage's flushes done at once, every step is on the disk
// before the next one starts. With background flushing, the journal alone is still flushed
// before the commit goes on, so it is whole on the disk before the first file is replaced; the
// files, and then the journal's removal, are flushed by the storage's worker afterwards, in
// that order. A power cut before the worker is through finds all files old, or the journal
// (the next start writes its files out again), or, once the journal's removal has reached the
// disk, the files as they reached it: on a file system that keeps its steps in order (ext4 in
// its default mode) all of them new, except that a file the commit made for the first time may
// come back empty (and counts as missing); on others, possibly a mix.

#include "persistence/save_journal.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {
class Storage;
}

namespace persistence {

// Writes the files together. A single file with no unfinished commit behind it is written on
// its own (its atomic write is all-or-nothing already). The files of an earlier commit that
// could not finish are carried into this one, so the journal always holds the newest version
// of every file it names. Logs and returns false when any file was not written.
bool commitSaveFiles(platform::Storage& storage, std::vector<JournalEntry> files);

// The bytes an unfinished commit holds for the file: its newest version, newer than the file.
std::optional<std::vector<std::uint8_t>> pendingSaveFile(const platform::Storage& storage, std::string_view fileName);

// At start-up, before any save file is read: writes out the files of a complete journal and
// removes it; removes a journal that is incomplete or damaged.
void recoverSaveJournal(platform::Storage& storage);

}  // namespace persistence
