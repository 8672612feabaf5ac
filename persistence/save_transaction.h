#pragma once
// One player action's saves as one commit. While a transaction is open, every save is held
// back (a later save of the same file replaces the held one, and loads see the held bytes);
// commit() writes all held files together through the save journal, so after a crash either
// all of them are new or none is. Open one around any action that saves more than one file:
//
//     persistence::SaveTransaction oneCommit;
//     purse.AddGold(...);             // Currency.vesk, held
//     gameManager.SetWasGetReward(...); // CampaignReward.vesk, held
//     // both written when oneCommit closes
//
// A transaction opened while another is open joins it: only the outermost one writes.

#include "persistence/save_journal.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace persistence {

class SaveTransaction {
public:
    SaveTransaction();
    // Commits whatever is still held.
    ~SaveTransaction();
    SaveTransaction(const SaveTransaction&) = delete;
    SaveTransaction& operator=(const SaveTransaction&) = delete;

    // Writes the held files and closes the transaction; saves after it are written at once.
    // Returns whether every file was written (a failure is logged). In a joined transaction
    // it does nothing: the outer one writes.
    bool commit();

    // The open transaction that saves go to, or null.
    static SaveTransaction* current();

    void hold(std::string_view fileName, std::vector<std::uint8_t> bytes);
    const std::vector<std::uint8_t>* held(std::string_view fileName) const;

private:
    bool outermost_ = false;
    bool open_ = false;
    std::vector<JournalEntry> held_;
};

}  // namespace persistence
