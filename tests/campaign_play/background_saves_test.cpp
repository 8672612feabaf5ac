// Level 1 played with the saves as the game makes them: durable, the flushes on the storage's
// worker. Every save is in place on the frame that made it; only the save journal is flushed on
// that frame, before any file it names is replaced; every other flush is the worker's, one for
// each file the frames put in place, and nothing is left to flush once the worker is waited for.

#include "played_level.h"

#include "persistence/save_system.h"
#include "storage/flush_steps.h"

#include <map>

namespace campaign_play {
namespace {

using platform::WriteStage;
using storage_test::FlushStep;
using storage_test::FlushSteps;

TEST_F(PlayedLevel, ThePlayedLevelsSavesAreInPlaceAtOnceAndFlushedByTheWorker) {
    storage_->setDurable(true);
    storage_->setBackgroundFlushing(true);
    FlushSteps steps;
    storage_->setFailureHook(steps.hook());
    // After each frame the purse on the disk holds what the game keeps in memory.
    long framesChecked = 0;
    const content::LevelAutoplayer& player = play(1, [&] {
        const auto* purse = economy::Currency::Instance();
        if (!purse || !storage_->exists("Currency.vesk")) return;
        const auto onDisk = persistence::SaveSystem::LoadCurrency();
        ASSERT_TRUE(onDisk);
        EXPECT_EQ(onDisk->gold, purse->gold) << "frame " << frames_;
        ++framesChecked;
    });
    storage_->finishFlushes();
    EXPECT_EQ(storage_->pendingFlushes(), 0u);
    storage_->setFailureHook(nullptr);
    ASSERT_TRUE(player.result().won);
    EXPECT_GT(framesChecked, 0);

    std::map<std::string, int> renamed, flushedByWorker, folderFlushesByWorker;
    int removals = 0;
    bool journalBeingWritten = false;
    const auto all = steps.steps();
    for (std::size_t i = 0; i < all.size(); ++i) {
        const FlushStep& s = all[i];
        const bool journal = s.file == "saves.journal";
        if (s.onWorker) {
            EXPECT_TRUE(s.stage == WriteStage::SyncTemp || s.stage == WriteStage::SyncFolder) << s;
            ++(s.stage == WriteStage::SyncTemp ? flushedByWorker : folderFlushesByWorker)[s.file];
            continue;
        }
        if (journal && s.stage == WriteStage::CreateTemp) journalBeingWritten = true;
        if (journal && s.stage == WriteStage::SyncFolder) journalBeingWritten = false;
        if (!journal) {
            EXPECT_FALSE(s.stage == WriteStage::SyncTemp || s.stage == WriteStage::SyncFolder)
                << s << ": a save file's flush on the frame";
            EXPECT_FALSE(journalBeingWritten) << s << ": before the journal was on the disk";
        }
        if (s.stage == WriteStage::Rename && !journal) ++renamed[s.file];
        if (s.stage == WriteStage::Remove) ++removals;
    }
    EXPECT_FALSE(renamed.empty());
    EXPECT_GT(removals, 0) << "the level's kills commit through the journal";
    EXPECT_EQ(flushedByWorker, renamed) << "each file put in place is flushed once, by the worker";
    for (const auto& [file, count] : renamed) EXPECT_EQ(folderFlushesByWorker[file], count) << file;
    EXPECT_EQ(folderFlushesByWorker["saves.journal"], removals);
}

}  // namespace
}  // namespace campaign_play
