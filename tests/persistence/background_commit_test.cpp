// Saves on a storage that flushes in the background, as the game has it: a commit writes and
// renames on the caller's thread exactly as before, with the journal on the disk before any
// file it names is replaced and every other flush left to the worker; loads right after see the
// new bytes; and a failing step anywhere, the worker's flushes included, leaves the next start
// with all files old or all new.

#include "commit_fault_runs.h"
#include "persistence/save_folder.h"
#include "persistence/save_system.h"
#include "persistence/save_transaction.h"
#include "platform/core/log.h"
#include "storage/flush_steps.h"
#include "test_support.h"

#include <gtest/gtest.h>

namespace {

using namespace persistence;
using platform::WriteStage;
using storage_test::FlushStep;
using storage_test::FlushSteps;

CurrencyData purseWithGold(int gold) {
    CurrencyData c;
    c.gold = gold;
    return c;
}

const std::vector<sLevelCampaignData> kUnmarked = {{false}, {false}};
const std::vector<sLevelCampaignData> kMarked = {{true}, {false}};

void saveOld() {
    SaveSystem::SaveCurrency(purseWithGold(615));
    SaveSystem::SaveCampaignReward(kUnmarked);
}

void payAndMark() {
    SaveTransaction oneCommit;
    SaveSystem::SaveCurrency(purseWithGold(715));
    SaveSystem::SaveCampaignReward(kMarked);
}

std::vector<FlushStep> steps(bool onWorker, std::initializer_list<std::pair<WriteStage, const char*>> list) {
    std::vector<FlushStep> out;
    for (const auto& [stage, file] : list) out.push_back({stage, file, onWorker});
    return out;
}

std::vector<FlushStep> joined(std::vector<FlushStep> a, const std::vector<FlushStep>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class BackgroundCommitTest : public persistence_test::SaveFolderTest {
protected:
    void SetUp() override {
        SaveFolderTest::SetUp();
        storage_->setDurable(true);
        storage_->setBackgroundFlushing(true);
    }
    void TearDown() override {
        storage_->setFailureHook(nullptr);
        SaveFolderTest::TearDown();
    }
};

TEST_F(BackgroundCommitTest, TheJournalIsOnTheDiskBeforeAnyFileIsReplacedAndTheWorkerFlushesTheRest) {
    using S = WriteStage;
    const auto files = steps(false, {{S::CreateTemp, "Currency.vesk"}, {S::WriteTemp, "Currency.vesk"},
                                     {S::Rename, "Currency.vesk"}, {S::CreateTemp, "CampaignReward.vesk"},
                                     {S::WriteTemp, "CampaignReward.vesk"}, {S::Rename, "CampaignReward.vesk"},
                                     {S::Remove, "saves.journal"}});
    const auto workerFlushes = steps(true, {{S::SyncTemp, "Currency.vesk"}, {S::SyncFolder, "Currency.vesk"},
                                            {S::SyncTemp, "CampaignReward.vesk"}, {S::SyncFolder, "CampaignReward.vesk"},
                                            {S::SyncFolder, "saves.journal"}});
    struct Case {
        const char* what;
        bool unfinishedCommitBefore;
        std::vector<FlushStep> journal;  // the journal's own steps, all on the caller's thread
    };
    const Case cases[] = {
        // Nothing to keep at its name: put in place, then flushed (its checksum tells a cut-off one).
        {"no journal there", false,
         steps(false, {{S::CreateTemp, "saves.journal"}, {S::WriteTemp, "saves.journal"}, {S::Rename, "saves.journal"},
                       {S::SyncTemp, "saves.journal"}, {S::SyncFolder, "saves.journal"}})},
        // The unfinished commit's journal is never replaced by bytes not yet on the disk.
        {"an unfinished commit's journal there", true,
         steps(false, {{S::CreateTemp, "saves.journal"}, {S::WriteTemp, "saves.journal"}, {S::SyncTemp, "saves.journal"},
                       {S::Rename, "saves.journal"}, {S::SyncFolder, "saves.journal"}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        persistence_test::emptyFolder(*storage_);
        saveOld();
        if (c.unfinishedCommitBefore) {
            storage_->setFailureHook([](WriteStage stage, const std::filesystem::path& file) {
                return stage == WriteStage::Rename && file.filename() == "CampaignReward.vesk";
            });
            platform::LogCapture quiet;
            payAndMark();
        }
        FlushSteps recorded(/*holdWorker=*/true);
        storage_->setFailureHook(recorded.hook());

        payAndMark();
        EXPECT_EQ(recorded.steps(), joined(c.journal, files));
        // Loaded right after, with none of the files flushed yet: the new bytes.
        EXPECT_EQ(SaveSystem::LoadCurrency(), purseWithGold(715));
        EXPECT_EQ(SaveSystem::LoadCampaignReward(), CampaignRewardData(kMarked));
        EXPECT_EQ(storage_->pendingFlushes(), workerFlushes.size());

        recorded.release();
        storage_->finishFlushes();
        EXPECT_EQ(recorded.stepsOn(true), workerFlushes);
        storage_->setFailureHook(nullptr);
    }
}

TEST_F(BackgroundCommitTest, ASingleSaveIsInPlaceAtOnceAndFlushedAfterwards) {
    FlushSteps recorded(/*holdWorker=*/true);
    storage_->setFailureHook(recorded.hook());
    EXPECT_TRUE(SaveSystem::SaveCurrency(purseWithGold(40)));
    EXPECT_EQ(SaveSystem::LoadCurrency(), purseWithGold(40));
    EXPECT_TRUE(SaveSystem::SaveCurrency(purseWithGold(41)));
    EXPECT_EQ(SaveSystem::LoadCurrency(), purseWithGold(41)) << "the newest of two saves a frame apart";
    EXPECT_TRUE(recorded.stepsOn(true).empty());
    EXPECT_EQ(storage_->pendingFlushes(), 4u);
    recorded.release();
    storage_->finishFlushes();
    EXPECT_EQ(recorded.stepsOn(true).size(), 4u);
}

// Every step of the commit, on either thread, failing once or from then on: the action runs
// with the worker held until it is over (so the steps come in a known order), the worker is
// waited for, and a new start over the folder finds all files old or all new.
TEST_F(BackgroundCommitTest, ACommitFailingAtAnyStepIsAllOrNothingAtTheNextStart) {
    auto runAction = [&](const FlushSteps::Fails& fails) {
        persistence_test::emptyFolder(*storage_);
        saveOld();
        storage_->finishFlushes();
        FlushSteps recorded(/*holdWorker=*/true, fails);
        storage_->setFailureHook(recorded.hook());
        {
            platform::LogCapture quiet;
            payAndMark();
            recorded.release();
            storage_->finishFlushes();
        }
        storage_->setFailureHook(nullptr);
        return recorded.steps().size();
    };
    auto restart = [&] {
        platform::LogCapture quiet;
        EXPECT_FALSE(openSaveFolder(*storage_));
        storage_->finishFlushes();
    };

    persistence_test::emptyFolder(*storage_);
    saveOld();
    restart();
    persistence_test::FaultRun run;
    run.before = persistence_test::saveFilesIn(*storage_);
    const std::size_t stepCount = runAction(nullptr);
    restart();
    run.after = persistence_test::saveFilesIn(*storage_);
    ASSERT_EQ(stepCount, 5u + 2 * 3 + 1 + 5) << "the journal, two files, the removal, the worker's five flushes";

    for (std::size_t step = 1; step <= stepCount; ++step) {
        for (bool fromThenOn : {false, true}) {
            SCOPED_TRACE("step " + std::to_string(step) + (fromThenOn ? ", failing from then on" : ", failing once"));
            std::size_t seen = 0;  // counted under the recorder's lock
            runAction([&](const FlushStep&) {
                ++seen;
                return fromThenOn ? seen >= step : seen == step;
            });
            restart();
            persistence_test::expectAllOrNothing(*storage_, run);
            persistence_test::expectTidyFolder(*storage_);
        }
    }
}

}  // namespace
