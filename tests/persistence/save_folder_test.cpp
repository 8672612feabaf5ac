// The data folder at start-up: refused when nothing could be kept in it, tidied of the
// temporary files of interrupted writes (ours only), and an interrupted commit finished.

#include "persistence/save_folder.h"

#include "persistence/save_journal.h"
#include "persistence/save_system.h"
#include "platform/core/log.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace persistence;
using persistence_test::Bytes;
using persistence_test::readBytes;
using persistence_test::writeBytes;

// Adds a listing of the folder to the shared fixture, since these tests judge by which files are
// left.
class SaveFolderStartTest : public persistence_test::SaveFolderTest {
protected:
    // A set makes the comparison independent of the order in which the directory is listed, and
    // comparing whole sets also catches a file that should not be there.
    std::set<std::string> folderNames() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder())) names.insert(entry.path().filename());
        return names;
    }
};

TEST_F(SaveFolderStartTest, AFolderThatCannotHoldTheSavesIsRefusedWithTheReason) {
    // One plain file serves both cases: as the folder itself, and as a parent under which no
    // folder can be created.
    writeBytes(temp_.path() / "a-file", Bytes{1});
    struct Case {
        const char* what;
        std::filesystem::path folder;
        const char* reason;
    };
    const Case cases[] = {
        {"a file", temp_.path() / "a-file", "it is a file, not a folder"},
        {"below a file", temp_.path() / "a-file" / "saves", "it cannot be created"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::LogCapture log;
        platform::Storage storage(c.folder);
        // The result holds the problem's text, or nothing when the folder can be used, so
        // EXPECT_FALSE on it elsewhere means success.
        const auto problem = openSaveFolder(storage);
        ASSERT_TRUE(problem);
        EXPECT_NE(problem->find(c.folder.string()), std::string::npos) << *problem;
        EXPECT_NE(problem->find(c.reason), std::string::npos) << *problem;
    }
    // The folder exists and only the last step of a write fails, so the refusal shows that the
    // check carries a file all the way to its final name.
    storage_->setFailureHook([](platform::WriteStage s) { return s == platform::WriteStage::Rename; });
    EXPECT_TRUE(openSaveFolder(*storage_)) << "a folder where no file can be put in place";
    storage_->setFailureHook(nullptr);
    EXPECT_FALSE(openSaveFolder(*storage_));
    EXPECT_TRUE(folderNames().empty()) << "the probe leaves nothing behind";
}

TEST_F(SaveFolderStartTest, TheTemporaryFilesOfInterruptedWritesOfOurFilesAreRemoved) {
    SaveSystem::SaveMusic(true, false);
    // Without the final ".tmp" each is a name the saves own; "Items.vesk.corrupt.3.tmp", for
    // example, leaves a numbered kept copy.
    const std::string leftovers[] = {"Currency.vesk.tmp", "music.vesk.tmp", "saves.journal.tmp", "quests.vesk.corrupt.tmp",
                                     "Items.vesk.corrupt.3.tmp"};
    // These end in ".tmp" too, but what stands before it is not an owned name:
    // "music.vesk.tmp.tmp" leaves "music.vesk.tmp".
    const std::string others[] = {"notes.txt.tmp", "Currency.vesk.bak.tmp", "Items.vesk.corrupt.x.tmp", "music.vesk.tmp.tmp"};
    for (const auto& name : leftovers) writeBytes(dataFolder() / name, Bytes{1, 2});
    for (const auto& name : others) writeBytes(dataFolder() / name, Bytes{1, 2});
    platform::LogCapture log;
    EXPECT_FALSE(openSaveFolder(*storage_));
    std::set<std::string> expected(std::begin(others), std::end(others));
    expected.insert("music.vesk");
    EXPECT_EQ(folderNames(), expected);
    EXPECT_TRUE(log.contains("removed music.vesk.tmp, left by an interrupted write"));
    EXPECT_EQ(SaveSystem::LoadMusic(), MusicData(true, false)) << "the file itself is untouched";
}

TEST_F(SaveFolderStartTest, AnInterruptedCommitIsFinishedBeforeAnythingIsRead) {
    SaveSystem::SaveMusic(false, false);
    const Bytes oldMusic = readBytes(dataFolder() / "music.vesk");
    SaveSystem::SaveMusic(true, true);
    const Bytes newMusic = readBytes(dataFolder() / "music.vesk");
    // Putting the old bytes back beside a journal with the new ones recreates a process that died
    // after completing the journal but before replacing the file.
    writeBytes(dataFolder() / "music.vesk", oldMusic);
    writeBytes(dataFolder() / std::string(kSaveJournalFileName),
               encodeJournal(std::vector<JournalEntry>{{"music.vesk", newMusic}}));
    writeBytes(dataFolder() / "music.vesk.tmp", newMusic);  // killed before its rename
    EXPECT_FALSE(openSaveFolder(*storage_));
    // Both the journal and the stale temporary file must be gone.
    EXPECT_EQ(folderNames(), (std::set<std::string>{"music.vesk"}));
    EXPECT_EQ(readBytes(dataFolder() / "music.vesk"), newMusic);
}

TEST(SaveFolderFiles, OnlyTheSavesOwnNamesAreClaimed) {
    for (const char* name : {"Currency.vesk", "Achievements.vesk", "saves.journal", "quests.vesk.corrupt",
                             "quests.vesk.corrupt.2", "quests.vesk.corrupt.20"}) {
        EXPECT_TRUE(isOwnSaveFolderFile(name)) << name;
    }
    // Near misses: wrong case, a number that is absent or followed by a letter, a longer suffix,
    // and a path in front of a good name.
    for (const char* name : {"", "currency.vesk", "Currency.vesk.bak", "quests.vesk.corrupt.", "quests.vesk.corrupt.2a",
                             "quests.vesk.corrupted", "saves.journal.old", "x/Currency.vesk", ".bowfall-probe"}) {
        EXPECT_FALSE(isOwnSaveFolderFile(name)) << name;
    }
}

}  // namespace
