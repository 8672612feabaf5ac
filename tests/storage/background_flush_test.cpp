// A storage that hands its flushes to its worker: the caller writes, renames and removes as
// always, the worker flushes afterwards in the same order; a failed flush is reported once on
// the caller's thread and the next write is flushed at once; the worker is waited for on
// finishFlushes(), on switching it off and on destruction. (While a test holds the worker, a
// failed check must not end the test before letting it go: those checks are EXPECTs.)

#include "flush_steps.h"
#include "platform/core/log.h"
#include "platform/storage/storage.h"
#include "platform/storage/storage_flusher.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using platform::FlushTiming;
using platform::Storage;
using platform::WriteStage;
using storage_test::FlushStep;
using storage_test::FlushSteps;
using Bytes = std::vector<std::uint8_t>;

const Bytes kOld = {1, 2, 3};
const Bytes kNew = {9, 8, 7, 6, 5};

std::size_t openDescriptors() {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++n;
    return n;
}

std::vector<FlushStep> onCaller(std::initializer_list<std::pair<WriteStage, const char*>> steps) {
    std::vector<FlushStep> out;
    for (const auto& [stage, file] : steps) out.push_back({stage, file, false});
    return out;
}

std::vector<FlushStep> onWorker(std::initializer_list<std::pair<WriteStage, const char*>> steps) {
    std::vector<FlushStep> out;
    for (const auto& [stage, file] : steps) out.push_back({stage, file, true});
    return out;
}

TEST(BackgroundFlushing, TheCallerWritesAndRenamesAndTheWorkerFlushesAfterwardsInTheSameOrder) {
    storage_test::TempFolder folder;
    FlushSteps steps(/*holdWorker=*/true);
    Storage storage(folder.path());
    storage.setBackgroundFlushing(true);
    storage.setFailureHook(steps.hook());

    EXPECT_TRUE(storage.writeAtomic("a.bin", kOld));
    EXPECT_TRUE(storage.writeAtomic("b.bin", kOld));
    EXPECT_TRUE(storage.writeAtomic("b.bin", kNew));
    EXPECT_TRUE(storage.move("b.bin", "c.bin"));
    EXPECT_TRUE(storage.remove("a.bin"));
    // Everything is in place while no flush has been done yet.
    EXPECT_EQ(storage.read("c.bin"), kNew);
    EXPECT_FALSE(storage.exists("a.bin"));
    EXPECT_EQ(storage.pendingFlushes(), 8u);
    EXPECT_EQ(steps.steps(), onCaller({{WriteStage::CreateTemp, "a.bin"},
                                       {WriteStage::WriteTemp, "a.bin"},
                                       {WriteStage::Rename, "a.bin"},
                                       {WriteStage::CreateTemp, "b.bin"},
                                       {WriteStage::WriteTemp, "b.bin"},
                                       {WriteStage::Rename, "b.bin"},
                                       {WriteStage::CreateTemp, "b.bin"},
                                       {WriteStage::WriteTemp, "b.bin"},
                                       {WriteStage::Rename, "b.bin"},
                                       {WriteStage::Move, "b.bin"},
                                       {WriteStage::Remove, "a.bin"}}));

    steps.release();
    storage.finishFlushes();
    EXPECT_EQ(storage.pendingFlushes(), 0u);
    // Each file's bytes before its folder entry, the calls' order kept.
    EXPECT_EQ(steps.stepsOn(true), onWorker({{WriteStage::SyncTemp, "a.bin"},
                                             {WriteStage::SyncFolder, "a.bin"},
                                             {WriteStage::SyncTemp, "b.bin"},
                                             {WriteStage::SyncFolder, "b.bin"},
                                             {WriteStage::SyncTemp, "b.bin"},
                                             {WriteStage::SyncFolder, "b.bin"},
                                             {WriteStage::SyncFolder, "c.bin"},
                                             {WriteStage::SyncFolder, "a.bin"}}));

    // Switched off, the worker is gone and the flushes are done at once again.
    steps.clear();
    storage.setBackgroundFlushing(false);
    EXPECT_FALSE(storage.backgroundFlushing());
    ASSERT_TRUE(storage.writeAtomic("d.bin", kOld));
    EXPECT_EQ(steps.steps(), onCaller({{WriteStage::CreateTemp, "d.bin"},
                                       {WriteStage::WriteTemp, "d.bin"},
                                       {WriteStage::SyncTemp, "d.bin"},
                                       {WriteStage::Rename, "d.bin"},
                                       {WriteStage::SyncFolder, "d.bin"}}));
}

// Which thread flushes a write, by the storage's setting and the write's own timing. The worker
// is held, so whatever it was given is still waiting when the write returns.
TEST(BackgroundFlushing, AWriteIsFlushedWhereItsTimingAndTheSettingSay) {
    using S = WriteStage;
    const auto atOnce = onCaller({{S::CreateTemp, "f.bin"}, {S::WriteTemp, "f.bin"}, {S::SyncTemp, "f.bin"},
                                  {S::Rename, "f.bin"}, {S::SyncFolder, "f.bin"}});
    const auto renamedFirst = onCaller({{S::CreateTemp, "f.bin"}, {S::WriteTemp, "f.bin"}, {S::Rename, "f.bin"},
                                        {S::SyncTemp, "f.bin"}, {S::SyncFolder, "f.bin"}});
    const auto unflushed = onCaller({{S::CreateTemp, "f.bin"}, {S::WriteTemp, "f.bin"}, {S::Rename, "f.bin"}});
    const auto workerFlushes = onWorker({{S::SyncTemp, "f.bin"}, {S::SyncFolder, "f.bin"}});
    struct Case {
        const char* what;
        bool background;
        bool durable;
        FlushTiming timing;
        bool fileThere;
        std::vector<FlushStep> caller;
        std::vector<FlushStep> worker;  // still waiting when the write returns
    };
    const Case cases[] = {
        {"at once, as set", false, true, FlushTiming::AsSet, true, atOnce, {}},
        {"checked over nothing, without the worker", false, true, FlushTiming::BeforeReturningChecked, false,
         renamedFirst, {}},
        {"in the background, as set", true, true, FlushTiming::AsSet, true, unflushed, workerFlushes},
        {"in the background, before returning", true, true, FlushTiming::BeforeReturning, false, atOnce, {}},
        {"in the background, checked over nothing", true, true, FlushTiming::BeforeReturningChecked, false,
         renamedFirst, {}},
        {"in the background, checked over a file", true, true, FlushTiming::BeforeReturningChecked, true, atOnce, {}},
        {"not durable", true, false, FlushTiming::AsSet, true, unflushed, {}},
        {"not durable, checked", false, false, FlushTiming::BeforeReturningChecked, false, unflushed, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        storage_test::TempFolder folder;
        FlushSteps steps(/*holdWorker=*/true);
        {
            Storage storage(folder.path());
            if (c.fileThere) {
                EXPECT_TRUE(storage.writeAtomic("f.bin", kOld));
            }
            storage.setDurable(c.durable);
            storage.setBackgroundFlushing(c.background);
            storage.setFailureHook(steps.hook());
            EXPECT_TRUE(storage.writeAtomic("f.bin", kNew, c.timing));
            EXPECT_EQ(storage.read("f.bin"), kNew);
            EXPECT_EQ(steps.steps(), c.caller);
            EXPECT_EQ(storage.pendingFlushes(), c.worker.size());
            steps.release();
        }
        EXPECT_EQ(steps.stepsOn(true), c.worker) << "the storage's end waits for its worker";
    }
}

// A failed background flush is logged once, by the caller's thread, with the file and the
// cause; the next write is then flushed at once, and once that works the worker takes over again.
TEST(BackgroundFlushing, AFailedFlushIsLoggedOnceAndTheNextWriteIsFlushedAtOnce) {
    using S = WriteStage;
    struct Case {
        const char* what;
        FlushSteps::Fails fails;
        bool retryWorks;
    };
    const Case cases[] = {
        {"a passing failure", [](const FlushStep& s) { return s.onWorker && s.file == "a.bin"; }, true},
        {"a disk that stays broken",
         [](const FlushStep& s) { return s.stage == S::SyncTemp || s.stage == S::SyncFolder; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        storage_test::TempFolder folder;
        FlushSteps steps(/*holdWorker=*/false, c.fails);
        Storage storage(folder.path());
        ASSERT_TRUE(storage.writeAtomic("b.bin", kOld));
        storage.setBackgroundFlushing(true);
        storage.setFailureHook(steps.hook());
        platform::LogCapture log;

        ASSERT_TRUE(storage.writeAtomic("a.bin", kNew)) << "in place; its flushes come later";
        EXPECT_TRUE(log.lines().empty()) << "the worker never logs";
        storage.finishFlushes();
        ASSERT_EQ(log.lines().size(), 1u);
        const std::string& line = log.lines()[0].text;
        EXPECT_EQ(log.lines()[0].level, platform::LogLevel::Error);
        EXPECT_NE(line.find((folder.path() / "a.bin").string()), std::string::npos) << line;
        EXPECT_NE(line.find("Input/output error"), std::string::npos) << line;
        EXPECT_NE(line.find("(and 1 more flushes failed)"), std::string::npos) << line;
        EXPECT_NE(line.find("the next save is flushed before it returns"), std::string::npos) << line;
        storage.finishFlushes();
        EXPECT_EQ(log.lines().size(), 1u) << "logged once";

        steps.clear();
        log.clear();
        EXPECT_EQ(storage.writeAtomic("b.bin", kNew), c.retryWorks);
        if (c.retryWorks) {
            EXPECT_EQ(steps.steps(), onCaller({{S::CreateTemp, "b.bin"}, {S::WriteTemp, "b.bin"}, {S::SyncTemp, "b.bin"},
                                               {S::Rename, "b.bin"}, {S::SyncFolder, "b.bin"}}));
            EXPECT_EQ(storage.read("b.bin"), kNew);
            EXPECT_TRUE(log.lines().empty());
        } else {
            // Flushed at once, the write fails as such a write does: before the rename, old file kept.
            EXPECT_EQ(steps.steps(), onCaller({{S::CreateTemp, "b.bin"}, {S::WriteTemp, "b.bin"}, {S::SyncTemp, "b.bin"}}));
            EXPECT_EQ(storage.read("b.bin"), kOld);
            EXPECT_TRUE(log.contains("cannot flush temporary file for " + (folder.path() / "b.bin").string()));
        }

        steps.clear();
        storage.writeAtomic("c.bin", kNew);
        storage.finishFlushes();
        const bool onTheWorkerAgain = !steps.stepsOn(true).empty();
        EXPECT_EQ(onTheWorkerAgain, c.retryWorks);
    }
}

// Many saves in a row: the worker's queue has room for a bounded number, the rest wait for
// room; every file is flushed and closed in the end.
TEST(BackgroundFlushing, ABurstOfWritesIsFlushedAndClosed) {
    storage_test::TempFolder folder;
    const std::size_t descriptors = openDescriptors();
    {
        Storage storage(folder.path());
        storage.setBackgroundFlushing(true);
        for (std::size_t i = 0; i < 3 * platform::StorageFlusher::kMaxWaiting; ++i) {
            const Bytes bytes = {static_cast<std::uint8_t>(i)};
            ASSERT_TRUE(storage.writeAtomic("f" + std::to_string(i % 5) + ".bin", bytes));
            EXPECT_LE(storage.pendingFlushes(), platform::StorageFlusher::kMaxWaiting + 1);
        }
        storage.finishFlushes();
        EXPECT_EQ(storage.pendingFlushes(), 0u);
        EXPECT_EQ(openDescriptors(), descriptors) << "every written file is closed once flushed";
    }
    EXPECT_EQ(openDescriptors(), descriptors);
}

// A storage that goes while its worker still has flushes finishes them first, closes the
// files and reports a failure among them.
TEST(BackgroundFlushing, DestroyingTheStorageFinishesItsPendingFlushes) {
    storage_test::TempFolder folder;
    const std::size_t descriptors = openDescriptors();
    FlushSteps steps(/*holdWorker=*/true, [](const FlushStep& s) { return s.onWorker && s.file == "b.bin"; });
    platform::LogCapture log;
    {
        auto storage = std::make_unique<Storage>(folder.path());
        storage->setBackgroundFlushing(true);
        storage->setFailureHook(steps.hook());
        for (const char* name : {"a.bin", "b.bin", "c.bin"}) EXPECT_TRUE(storage->writeAtomic(name, kNew));
        EXPECT_EQ(storage->pendingFlushes(), 6u);
        steps.release();
        storage.reset();
    }
    EXPECT_EQ(steps.stepsOn(true).size(), 6u) << "every flush was done before the storage went";
    EXPECT_EQ(openDescriptors(), descriptors);
    EXPECT_EQ(log.count("cannot flush"), 1u);
    EXPECT_TRUE(log.contains("b.bin"));
}

}  // namespace
