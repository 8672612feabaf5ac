#include "persistence/save_file_io.h"

#include "persistence/nrbf_writer.h"
#include "persistence/save_commit.h"
#include "persistence/save_transaction.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/storage/storage.h"

#include <algorithm>

namespace persistence {

namespace {

using platform::EntryKind;
using platform::Log;

// How many NAME.corrupt copies may pile up before new ones are no longer kept.
constexpr int kMaxCorruptCopies = 20;

platform::Storage* storage() {
    auto* s = platform::AppRegistry::get().service<platform::Storage>();
    if (s == nullptr) Log::error("saves: no storage service is published; nothing is read or written");
    return s;
}

// Keeps an unusable file's bytes beside it before any later save replaces it. A file that
// goes bad again differently gets NAME.corrupt.2, .3, ...; the same bytes are kept only once.
void keepCorruptCopy(platform::Storage& storage, std::string_view fileName, std::span<const std::uint8_t> bytes) {
    for (int n = 1; n <= kMaxCorruptCopies; ++n) {
        std::string copy = std::string(fileName) + ".corrupt";
        if (n > 1) copy += "." + std::to_string(n);
        if (storage.exists(copy)) {
            auto kept = storage.read(copy);
            if (kept && std::equal(kept->begin(), kept->end(), bytes.begin(), bytes.end())) return;
            continue;
        }
        if (storage.writeAtomic(copy, bytes)) Log::warning("saves: kept the unreadable " + std::string(fileName) + " as " + copy);
        return;
    }
    Log::error("saves: " + std::to_string(kMaxCorruptCopies) + " copies of an unreadable " + std::string(fileName) +
               " are kept already; this one is not");
}

// A file that is there but cannot be read at all (no permission, an I/O error) cannot be
// copied, so it is moved aside under the same names before any save puts a new one there.
void moveUnreadableAside(platform::Storage& storage, const std::string& fileName) {
    for (int n = 1; n <= kMaxCorruptCopies; ++n) {
        std::string aside = fileName + ".corrupt";
        if (n > 1) aside += "." + std::to_string(n);
        if (storage.kindOf(aside) != EntryKind::Missing) continue;
        if (storage.move(fileName, aside)) {
            Log::warning("saves: " + fileName + " cannot be read and counts as missing; it is kept as " + aside);
        } else {
            Log::error("saves: " + fileName + " cannot be read and could not be moved aside; the next save replaces it");
        }
        return;
    }
    Log::error("saves: " + fileName + " cannot be read, and " + std::to_string(kMaxCorruptCopies) +
               " copies of unreadable versions are kept already; the next save replaces it");
}

// Bytes this game wrote itself and has not put on disk yet.
bool parseOwn(const std::string& name, std::span<const std::uint8_t> bytes, const SaveParser& parse) {
    std::string error;
    if (parse(bytes, error)) return true;
    Log::error("saves: the new " + name + " that is not on disk yet does not load: " + error);
    return false;
}

}  // namespace

std::optional<std::string> legacySavePath(const platform::Storage& storage, std::string_view fileName) {
    std::string joined = storage.folder().native() + std::string(fileName);
    if (std::filesystem::path(joined) == storage.resolve(std::string(fileName))) return std::nullopt;
    return joined;
}

bool writeSaveGraph(std::string_view fileName, const nrbf::Graph& graph) {
    auto* st = storage();
    if (st == nullptr) return false;
    auto bytes = nrbf::encode(graph);
    if (SaveTransaction* open = SaveTransaction::current()) {
        open->hold(fileName, std::move(bytes));
        return true;
    }
    return commitSaveFiles(*st, {{std::string(fileName), std::move(bytes)}});
}

bool readSaveFile(std::string_view fileName, const char* missingLine, const SaveParser& parse) {
    auto* st = storage();
    if (st == nullptr) return false;
    const std::string name(fileName);
    std::string error;
    // Bytes not yet on disk are newer than the file: those of the open transaction, then
    // those an unfinished commit keeps in the journal.
    if (const SaveTransaction* open = SaveTransaction::current()) {
        if (const auto* held = open->held(name)) return parseOwn(name, *held, parse);
    }
    if (const auto pending = pendingSaveFile(*st, name)) return parseOwn(name, *pending, parse);
    switch (st->kindOf(name)) {
    case EntryKind::File: {
        auto bytes = st->read(name);
        if (!bytes) {
            moveUnreadableAside(*st, name);
            return false;
        }
        if (parse(*bytes, error)) return true;
        Log::warning("saves: " + name + " is unreadable and counts as missing: " + error);
        keepCorruptCopy(*st, name, *bytes);
        return false;
    }
    case EntryKind::Folder:
        Log::error("saves: " + name + " cannot be loaded: a folder of that name stands in its place (" +
                   st->resolve(name).string() + ")");
        return false;
    case EntryKind::Other:
        Log::error("saves: " + name + " cannot be loaded: something that is not a file stands in its place (" +
                   st->resolve(name).string() + ")");
        return false;
    case EntryKind::Missing: break;
    }
    if (auto legacy = legacySavePath(*st, name); legacy && st->exists(*legacy)) {
        auto bytes = st->read(*legacy);
        if (bytes && parse(*bytes, error)) {
            // Carry the file into the folder unchanged; the old one is left where it is.
            Log::info("saves: carried " + name + " over from " + *legacy);
            st->writeAtomic(name, *bytes);
            return true;
        }
        Log::warning("saves: the old " + *legacy + " is unreadable and is ignored: " + (bytes ? error : "read failed"));
    }
    if (missingLine != nullptr) Log::info(missingLine);
    return false;
}

}  // namespace persistence
