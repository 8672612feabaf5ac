// The save journal's layout: what it holds comes back exactly, and anything but a complete,
// undamaged journal naming only save files is refused.

#include "persistence/save_journal.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using persistence::decodeJournal;
using persistence::encodeJournal;
using persistence::JournalEntry;
using Bytes = std::vector<std::uint8_t>;

const std::vector<JournalEntry> kEntries = {
    {"Currency.vesk", {0, 1, 2, 3, 255}},
    {"CampaignReward.vesk", {}},
    {"quests.vesk", Bytes(300, 7)},
};

TEST(SaveJournal, HoldsItsFilesExactly) {
    for (const auto& entries : {kEntries, std::vector<JournalEntry>{}, std::vector<JournalEntry>{kEntries[0]}}) {
        std::string error;
        const auto decoded = decodeJournal(encodeJournal(entries), error);
        ASSERT_TRUE(decoded) << error;
        EXPECT_EQ(*decoded, entries);
    }
}

TEST(SaveJournal, TheChecksumIsCrc32) {
    const std::string text = "123456789";
    EXPECT_EQ(persistence::crc32(Bytes(text.begin(), text.end())), 0xCBF43926u);
}

// A journal cut short anywhere (the write never finished) or damaged in any byte is refused.
TEST(SaveJournal, EveryTruncationAndEveryDamagedByteIsRefused) {
    const Bytes whole = encodeJournal(kEntries);
    std::string error;
    for (std::size_t size = 0; size < whole.size(); ++size) {
        EXPECT_FALSE(decodeJournal(std::span(whole).first(size), error)) << "cut to " << size << " bytes";
    }
    for (std::size_t at = 0; at < whole.size(); ++at) {
        Bytes damaged = whole;
        damaged[at] ^= 0x10;
        EXPECT_FALSE(decodeJournal(damaged, error)) << "byte " << at << " damaged";
    }
}

// The names say where the bytes are written at the next start: only the save files, each once.
TEST(SaveJournal, RefusesNamesThatAreNotSaveFiles) {
    struct Case {
        const char* what;
        std::vector<JournalEntry> entries;
        const char* error;
    };
    const Case cases[] = {
        {"a path out of the folder", {{"../Currency.vesk", {1}}}, "not a save file"},
        {"an absolute path", {{"/etc/passwd", {1}}}, "not a save file"},
        {"a kept-aside copy", {{"Currency.vesk.corrupt", {1}}}, "not a save file"},
        {"a name in the wrong case", {{"Music.vesk", {1}}}, "not a save file"},
        {"one file twice", {{"music.vesk", {1}}, {"music.vesk", {2}}}, "twice"},
        {"more files than there are", std::vector<JournalEntry>(9, {"music.vesk", {}}), "names 9 files"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_FALSE(decodeJournal(encodeJournal(c.entries), error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

TEST(SaveJournal, RefusesWhatIsNotAJournal) {
    std::string error;
    EXPECT_FALSE(decodeJournal(Bytes{}, error));
    EXPECT_EQ(error, "not a save journal");
    Bytes other = encodeJournal(kEntries);
    other[0] = 'X';
    EXPECT_FALSE(decodeJournal(other, error));
    EXPECT_EQ(error, "not a save journal");
}

}  // namespace
