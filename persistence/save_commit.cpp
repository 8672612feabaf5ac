#include "persistence/save_commit.h"

#include "platform/core/log.h"
#include "platform/storage/storage.h"

#include <algorithm>

namespace persistence {

namespace {

using platform::EntryKind;
using platform::Log;

const std::string& journalName() {
    static const std::string name(kSaveJournalFileName);
    return name;
}

std::optional<std::vector<JournalEntry>> readJournal(const platform::Storage& storage, std::string& error) {
    const auto bytes = storage.read(journalName());
    if (!bytes) {
        error = "it cannot be read";
        return std::nullopt;
    }
    return decodeJournal(*bytes, error);
}

// The log line for a file whose save failed, saying what stands in its place now.
std::string notSavedLine(const platform::Storage& storage, const JournalEntry& file) {
    const std::string& name = file.fileName;
    switch (storage.kindOf(name)) {
    case EntryKind::File:
        // Only the flush after the rename failed: the new version is there, nothing old is kept.
        if (storage.read(name) == file.bytes) return "saves: " + name + " is saved but may not survive a power cut";
        return "saves: " + name + " was not saved; the previous version is kept";
    case EntryKind::Missing: return "saves: " + name + " was not saved; there is no earlier version of it";
    case EntryKind::Folder: return "saves: " + name + " was not saved: a folder of that name stands in its place";
    case EntryKind::Other: return "saves: " + name + " was not saved: something that is not a file stands in its place";
    }
    return "saves: " + name + " was not saved";
}

// The log line for a file of a commit that could not be written while its journal is there.
std::string heldBackLine(const platform::Storage& storage, const JournalEntry& file) {
    const std::string& name = file.fileName;
    switch (storage.kindOf(name)) {
    case EntryKind::Folder:
    case EntryKind::Other:
        return notSavedLine(storage, file) + "; the save journal keeps its new version until it can be written";
    case EntryKind::File:
    case EntryKind::Missing: break;
    }
    return "saves: " + name + " was not saved for certain; the save journal keeps its new version and the next start writes it";
}

std::string namesOf(const std::vector<JournalEntry>& files) {
    std::string names;
    for (const JournalEntry& f : files) names += (names.empty() ? "" : ", ") + f.fileName;
    return names;
}

}  // namespace

bool commitSaveFiles(platform::Storage& storage, std::vector<JournalEntry> files) {
    if (files.empty()) return true;
    const std::size_t ownFiles = files.size();
    const bool unfinished = storage.kindOf(journalName()) == EntryKind::File;
    if (unfinished) {
        std::string error;
        if (auto earlier = readJournal(storage, error)) {
            for (JournalEntry& entry : *earlier) {
                const bool replaced = std::any_of(files.begin(), files.end(),
                                                  [&](const JournalEntry& f) { return f.fileName == entry.fileName; });
                if (!replaced) files.push_back(std::move(entry));
            }
        } else {
            Log::warning("saves: the unfinished save journal is unusable and is replaced: " + error);
        }
    }
    if (files.size() == 1 && !unfinished) {
        if (storage.writeAtomic(files[0].fileName, files[0].bytes)) return true;
        Log::error(notSavedLine(storage, files[0]));
        return false;
    }

    const auto journal = encodeJournal(files);
    // The journal is on the disk before any file it names is replaced, even when the storage
    // flushes in the background: a power cut between two replacements then finds it whole. (A
    // power cut before its flush may leave it damaged, which its checksum tells.)
    // A journal whose flush failed after it was put in place still counts: it is there.
    if (!storage.writeAtomic(journalName(), journal, platform::FlushTiming::BeforeReturningChecked) &&
        storage.read(journalName()) != journal) {
        for (std::size_t i = 0; i < ownFiles; ++i) Log::error(notSavedLine(storage, files[i]));
        return false;
    }
    bool all = true;
    for (const JournalEntry& f : files) {
        if (storage.writeAtomic(f.fileName, f.bytes)) continue;
        all = false;
        Log::error(heldBackLine(storage, f));
    }
    if (!all) return false;
    if (!storage.remove(journalName())) {
        Log::warning("saves: the save journal stays behind; every file in it is written, so the next start only "
                     "writes them again");
    }
    return true;
}

std::optional<std::vector<std::uint8_t>> pendingSaveFile(const platform::Storage& storage, std::string_view fileName) {
    if (storage.kindOf(journalName()) != EntryKind::File) return std::nullopt;
    std::string error;
    auto entries = readJournal(storage, error);
    if (!entries) {
        Log::warning("saves: the unfinished save journal is unusable and is ignored: " + error);
        return std::nullopt;
    }
    for (JournalEntry& entry : *entries) {
        if (entry.fileName == fileName) return std::move(entry.bytes);
    }
    return std::nullopt;
}

void recoverSaveJournal(platform::Storage& storage) {
    switch (storage.kindOf(journalName())) {
    case EntryKind::Missing: return;
    case EntryKind::File: break;
    case EntryKind::Folder:
    case EntryKind::Other:
        Log::error("saves: something that is not a file stands where the save journal goes (" +
                   storage.resolve(journalName()).string() + "); actions that save several files cannot save them");
        return;
    }
    std::string error;
    const auto entries = readJournal(storage, error);
    if (!entries) {
        Log::warning("saves: discarded a save journal that was never completed: " + error);
        storage.remove(journalName());
        return;
    }
    bool all = true;
    // Each file on the disk before the journal goes, whatever the storage's setting.
    for (const JournalEntry& f : *entries) {
        if (!storage.writeAtomic(f.fileName, f.bytes, platform::FlushTiming::BeforeReturning)) all = false;
    }
    if (!all) {
        Log::error("saves: an interrupted save of " + namesOf(*entries) +
                   " could not be finished; the save journal is kept for the next start");
        return;
    }
    storage.remove(journalName());
    Log::info("saves: finished an interrupted save of " + namesOf(*entries));
}

}  // namespace persistence
