// Saves of several files as one commit: held back while the transaction is open, written
// together through the journal when it closes, and all-or-nothing whatever step of the
// commit fails or wherever the process dies; the next start finishes or discards the journal.

#include "persistence/save_transaction.h"

#include "commit_fault_runs.h"
#include "persistence/save_commit.h"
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

CurrencyData purseWithGold(int gold) {
    CurrencyData c;
    c.gold = gold;
    c.fireArrow = 3;
    return c;
}

const std::vector<sLevelCampaignData> kUnmarked = {{false}, {false}};
const std::vector<sLevelCampaignData> kMarked = {{true}, {false}};

class SaveTransactionTest : public persistence_test::SaveFolderTest {
protected:
    std::set<std::string> folderNames() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder())) names.insert(entry.path().filename());
        return names;
    }
    bool journalThere() const { return std::filesystem::exists(dataFolder() / std::string(kSaveJournalFileName)); }

    // The reward and its mark, from 615 gold and no mark to 715 gold and the mark.
    void saveOld() {
        SaveSystem::SaveCurrency(purseWithGold(615));
        SaveSystem::SaveCampaignReward(kUnmarked);
        SaveSystem::SaveQuests(std::vector<QuestData>{{true, 0}});
    }
    static void payAndMark() {
        SaveTransaction oneCommit;
        SaveSystem::SaveCurrency(purseWithGold(700));
        SaveSystem::SaveQuests(std::vector<QuestData>{{true, 1}});
        SaveSystem::SaveCurrency(purseWithGold(715));
        SaveSystem::SaveCampaignReward(kMarked);
    }
};

TEST_F(SaveTransactionTest, HeldSavesReachTheDiskTogetherWhenTheTransactionCloses) {
    {
        SaveTransaction oneCommit;
        EXPECT_TRUE(SaveSystem::SaveCurrency(purseWithGold(10)));
        EXPECT_TRUE(SaveSystem::SaveCampaignReward(kMarked));
        EXPECT_TRUE(SaveSystem::SaveCurrency(purseWithGold(20)));
        EXPECT_TRUE(folderNames().empty()) << "nothing is written while the transaction is open";
        EXPECT_EQ(SaveSystem::LoadCurrency(), purseWithGold(20)) << "a load sees the newest held save";
        {
            SaveTransaction inner;
            SaveSystem::SaveMusic(true, false);
            EXPECT_TRUE(inner.commit());
            EXPECT_TRUE(folderNames().empty()) << "an inner transaction hands its saves to the outer one";
        }
    }
    EXPECT_EQ(folderNames(), (std::set<std::string>{"Currency.vesk", "CampaignReward.vesk", "music.vesk"}))
        << "the journal is gone once every file is written";
    EXPECT_EQ(SaveSystem::LoadCurrency(), purseWithGold(20));
    EXPECT_EQ(SaveSystem::LoadCampaignReward(), CampaignRewardData(kMarked));
    EXPECT_EQ(SaveSystem::LoadMusic(), MusicData(true, false));
    EXPECT_EQ(SaveTransaction::current(), nullptr);
}

TEST_F(SaveTransactionTest, OneFileOnItsOwnIsWrittenWithoutAJournal) {
    std::vector<std::string> written;
    storage_->setFailureHook([&](platform::WriteStage stage, const std::filesystem::path& file) {
        if (stage == platform::WriteStage::CreateTemp) written.push_back(file.filename());
        return false;
    });
    {
        SaveTransaction oneCommit;
        SaveSystem::SaveCurrency(purseWithGold(1));
        SaveSystem::SaveCurrency(purseWithGold(2));
    }
    SaveSystem::SaveMusic(false, false);
    EXPECT_EQ(written, (std::vector<std::string>{"Currency.vesk", "music.vesk"}));
}

// The fault that paid a first-win reward twice: the purse written, the mark not. Failing or
// dying at any step of the commit now leaves both old or both new, and the next start never
// finds a mix. The flushes are on here, so their steps are among those that fail.
TEST_F(SaveTransactionTest, ACommitInterruptedAtAnyStepIsAllOrNothingAtTheNextStart) {
    storage_->setDurable(true);
    persistence_test::FaultScript script;
    script.prepare = [&] { saveOld(); };
    script.act = [] { payAndMark(); };
    script.restart = [&] { EXPECT_FALSE(openSaveFolder(*storage_)); };
    int outcomesNew = 0;
    int outcomesOld = 0;
    const int steps = persistence_test::runAtEveryFault([&]() -> platform::Storage& { return *storage_; }, script, [&](const persistence_test::FaultRun& run) {
        persistence_test::expectAllOrNothing(*storage_, run);
        persistence_test::expectTidyFolder(*storage_);
        const auto purse = SaveSystem::LoadCurrency();
        const auto levels = SaveSystem::LoadCampaignReward();
        ASSERT_TRUE(purse && levels);
        EXPECT_EQ(purse->gold == 715, levels->Levels[0].WasGetReward) << "paid exactly when marked";
        ++(levels->Levels[0].WasGetReward ? outcomesNew : outcomesOld);
    });
    // The journal (create, write, flush, rename, flush), three files the same, the removal
    // and its flush.
    EXPECT_EQ(steps, 5 + 3 * 5 + 2);
    EXPECT_GT(outcomesNew, 0);
    EXPECT_GT(outcomesOld, 0);
}

// A commit that could not finish leaves its journal; a later save of one of its files must not
// be undone by it at the next start, and loads in the meantime see the newest bytes.
TEST_F(SaveTransactionTest, ALaterSaveIsNotUndoneByAnUnfinishedCommit) {
    saveOld();
    const Bytes oldMark = readBytes(dataFolder() / "CampaignReward.vesk");
    storage_->setFailureHook([](platform::WriteStage stage, const std::filesystem::path& file) {
        return stage == platform::WriteStage::Rename && file.filename() == "CampaignReward.vesk";
    });
    {
        platform::LogCapture log;
        payAndMark();
        EXPECT_TRUE(log.contains("CampaignReward.vesk was not saved for certain; the save journal keeps its new version"));
    }
    storage_->setFailureHook(nullptr);
    ASSERT_TRUE(journalThere());
    EXPECT_EQ(readBytes(dataFolder() / "CampaignReward.vesk"), oldMark);
    EXPECT_EQ(SaveSystem::LoadCampaignReward(), CampaignRewardData(kMarked)) << "the journal's version is the newest";
    EXPECT_EQ(SaveSystem::LoadCurrency(), purseWithGold(715));

    // The player spends 15 gold; the journal still holds 715.
    ASSERT_TRUE(SaveSystem::SaveCurrency(purseWithGold(700)));
    EXPECT_FALSE(journalThere()) << "the save carried the unfinished files along and finished them";
    recoverSaveJournal(*storage_);
    EXPECT_EQ(SaveSystem::LoadCurrency(), purseWithGold(700));
    EXPECT_EQ(SaveSystem::LoadCampaignReward(), CampaignRewardData(kMarked));
}

TEST_F(SaveTransactionTest, TheNextStartFinishesACompleteJournalAndDiscardsAnyOther) {
    SaveSystem::SaveCurrency(purseWithGold(615));
    const Bytes onDisk = readBytes(dataFolder() / "Currency.vesk");
    SaveSystem::SaveCurrency(purseWithGold(715));
    const Bytes newPurse = readBytes(dataFolder() / "Currency.vesk");
    SaveSystem::SaveMusic(true, true);
    const Bytes newMusic = readBytes(dataFolder() / "music.vesk");
    const Bytes journal = encodeJournal(std::vector<JournalEntry>{{"Currency.vesk", newPurse}, {"music.vesk", newMusic}});

    struct Case {
        const char* what;
        Bytes journal;
        bool replayed;
        const char* logged;
    };
    const Case cases[] = {
        {"complete", journal, true, "finished an interrupted save of Currency.vesk, music.vesk"},
        {"cut short", Bytes(journal.begin(), journal.end() - 1), false, "discarded a save journal that was never completed"},
        {"empty", Bytes{}, false, "discarded a save journal"},
        {"naming a file outside the saves",
         encodeJournal(std::vector<JournalEntry>{{"../Currency.vesk", newPurse}}), false, "not a save file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeBytes(dataFolder() / "Currency.vesk", onDisk);
        std::filesystem::remove(dataFolder() / "music.vesk");
        writeBytes(dataFolder() / std::string(kSaveJournalFileName), c.journal);
        platform::LogCapture log;
        recoverSaveJournal(*storage_);
        EXPECT_FALSE(journalThere());
        EXPECT_TRUE(log.contains(c.logged));
        EXPECT_EQ(readBytes(dataFolder() / "Currency.vesk"), c.replayed ? newPurse : onDisk);
        EXPECT_EQ(std::filesystem::exists(dataFolder() / "music.vesk"), c.replayed);
        EXPECT_FALSE(std::filesystem::exists(temp_.path() / "Currency.vesk")) << "nothing lands outside the folder";
    }
}

TEST_F(SaveTransactionTest, AJournalThatCannotBeFinishedIsKeptForTheNextStart) {
    saveOld();
    const Bytes onDisk = readBytes(dataFolder() / "Currency.vesk");
    SaveSystem::SaveCurrency(purseWithGold(715));
    const Bytes newPurse = readBytes(dataFolder() / "Currency.vesk");
    writeBytes(dataFolder() / "Currency.vesk", onDisk);
    writeBytes(dataFolder() / std::string(kSaveJournalFileName),
               encodeJournal(std::vector<JournalEntry>{{"Currency.vesk", newPurse}}));
    storage_->setFailureHook([](platform::WriteStage stage) { return stage == platform::WriteStage::Rename; });
    {
        platform::LogCapture log;
        recoverSaveJournal(*storage_);
        EXPECT_TRUE(log.contains("could not be finished; the save journal is kept for the next start"));
    }
    EXPECT_TRUE(journalThere());
    storage_->setFailureHook(nullptr);
    recoverSaveJournal(*storage_);
    EXPECT_FALSE(journalThere());
    EXPECT_EQ(readBytes(dataFolder() / "Currency.vesk"), newPurse);
}

}  // namespace
