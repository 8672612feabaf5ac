/*
 * Gathers the bytes of several saves in memory and hands them to commitSaveFiles in one call. The
 * registry entry decides the role: a transaction that finds none publishes itself, while one that
 * finds an entry starts closed, so its commit returns true without writing.
 */
#include "persistence/save_transaction.h"

#include "persistence/save_commit.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/storage/storage.h"

namespace persistence {

using platform::AppRegistry;

SaveTransaction::SaveTransaction() {
    outermost_ = current() == nullptr;
    open_ = outermost_;
    if (outermost_) AppRegistry::get().setService<SaveTransaction>(this);
}

SaveTransaction::~SaveTransaction() { commit(); }

SaveTransaction* SaveTransaction::current() { return AppRegistry::get().service<SaveTransaction>(); }

void SaveTransaction::hold(std::string_view fileName, std::vector<std::uint8_t> bytes) {
    // Replacing in place keeps one entry per file name, in the order of the first saves.
    for (JournalEntry& entry : held_) {
        if (entry.fileName == fileName) {
            entry.bytes = std::move(bytes);
            return;
        }
    }
    held_.push_back({std::string(fileName), std::move(bytes)});
}

const std::vector<std::uint8_t>* SaveTransaction::held(std::string_view fileName) const {
    for (const JournalEntry& entry : held_) {
        if (entry.fileName == fileName) return &entry.bytes;
    }
    return nullptr;
}

bool SaveTransaction::commit() {
    if (!open_) return true;
    // Closed and unregistered before the write, so the destructor's commit after an explicit one
    // returns at once.
    open_ = false;
    AppRegistry::get().clearService<SaveTransaction>(this);
    if (held_.empty()) return true;
    auto* storage = AppRegistry::get().service<platform::Storage>();
    if (storage == nullptr) {
        platform::Log::error("saves: no storage service is published; nothing is read or written");
        return false;
    }
    return commitSaveFiles(*storage, std::move(held_));
}

}  // namespace persistence
