#include "platform/storage/storage.h"

#include "platform/core/log.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using platform::Storage;
using platform::WriteStage;
using Bytes = std::vector<std::uint8_t>;

const Bytes kOld = {1, 2, 3};
const Bytes kNew = {9, 8, 7, 6, 5};

void writeRaw(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

bool hasLeftovers(const std::filesystem::path& folder, const std::string& keep) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename() != keep) return true;
    }
    return false;
}

TEST(Storage, WritesReadsAndReplacesWholeFiles) {
    storage_test::TempFolder folder;
    Storage storage(folder.path() / "data");
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "data")) << "the folder is made on construction";
    EXPECT_FALSE(storage.exists("a.bin"));
    EXPECT_FALSE(storage.read("a.bin").has_value());

    ASSERT_TRUE(storage.writeAtomic("a.bin", kOld));
    EXPECT_TRUE(storage.exists("a.bin"));
    EXPECT_TRUE(storage.exists(folder.path() / "data" / "a.bin")) << "absolute paths are used as given";
    EXPECT_EQ(storage.read("a.bin"), kOld);

    ASSERT_TRUE(storage.writeAtomic("a.bin", kNew));
    EXPECT_EQ(storage.read("a.bin"), kNew);
    ASSERT_TRUE(storage.writeAtomic("a.bin", Bytes{}));
    EXPECT_EQ(storage.read("a.bin"), Bytes{});
    EXPECT_FALSE(hasLeftovers(storage.folder(), "a.bin")) << "no temporary file may stay behind";
}

TEST(Storage, ExistsIsFalseForFolders) {
    storage_test::TempFolder folder;
    Storage storage(folder.path());
    std::filesystem::create_directory(folder.path() / "sub");
    EXPECT_FALSE(storage.exists("sub"));
}

// A write interrupted at any step before the rename leaves the old file exactly as it was.
TEST(Storage, InterruptedWriteKeepsTheOldFile) {
    for (WriteStage stage : {WriteStage::CreateTemp, WriteStage::WriteTemp, WriteStage::SyncTemp, WriteStage::Rename}) {
        SCOPED_TRACE(static_cast<int>(stage));
        storage_test::TempFolder folder;
        Storage storage(folder.path());
        ASSERT_TRUE(storage.writeAtomic("save.vesk", kOld));
        storage.setFailureHook([stage](WriteStage s) { return s == stage; });
        platform::LogCapture log;

        EXPECT_FALSE(storage.writeAtomic("save.vesk", kNew));
        EXPECT_EQ(storage.read("save.vesk"), kOld);
        EXPECT_FALSE(hasLeftovers(folder.path(), "save.vesk"));
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].level, platform::LogLevel::Error);
        EXPECT_NE(log.lines()[0].text.find("save.vesk"), std::string::npos);
    }
}

TEST(Storage, FailedFolderFlushIsReportedAfterTheNewFileIsInPlace) {
    storage_test::TempFolder folder;
    Storage storage(folder.path());
    storage.setFailureHook([](WriteStage s) { return s == WriteStage::SyncFolder; });
    platform::LogCapture log;
    EXPECT_FALSE(storage.writeAtomic("save.vesk", kNew));
    EXPECT_EQ(storage.read("save.vesk"), kNew);
    EXPECT_TRUE(log.contains("flush folder"));
}

TEST(Storage, WithoutDurabilityNothingIsFlushed) {
    storage_test::TempFolder folder;
    Storage storage(folder.path());
    storage.setDurable(false);
    storage.setFailureHook([](WriteStage s) { return s == WriteStage::SyncTemp || s == WriteStage::SyncFolder; });
    EXPECT_TRUE(storage.writeAtomic("save.vesk", kNew));
    EXPECT_EQ(storage.read("save.vesk"), kNew);
}

TEST(Storage, WriteIntoMissingFolderFailsAndLogs) {
    storage_test::TempFolder folder;
    Storage storage(folder.path());
    platform::LogCapture log;
    EXPECT_FALSE(storage.writeAtomic(folder.path() / "no-such" / "save.vesk", kNew));
    EXPECT_TRUE(log.contains("cannot create temporary file"));
}

TEST(Storage, RefusesToReadFilesAboveTheLimit) {
    storage_test::TempFolder folder;
    Storage storage(folder.path());
    writeRaw(folder.path() / "big.bin", Bytes(100, 7));
    platform::LogCapture log;
    EXPECT_FALSE(storage.read("big.bin", 99).has_value());
    EXPECT_TRUE(log.contains("more than the 99"));
    EXPECT_EQ(storage.read("big.bin", 100)->size(), 100u);
}

}  // namespace
