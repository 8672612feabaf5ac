/*
 * Exercises the storage against real files in a fresh temporary folder per test: whole-file
 * writes, size-limited reads, moves, removals, the probe of a folder and the removal of leftover
 * temporary files. Many failures are provoked through the storage's hooks, where returning true
 * makes the step that was asked about fail. The tests then look from outside at the call's result,
 * at what the folder holds and at the log. A LogCapture has to be alive before the call whose
 * lines it is to catch, and a failure hook is set only after the files a test needs have been
 * written.
 */
#include "platform/storage/storage.h"

#include "platform/core/log.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using platform::EntryKind;
using platform::Storage;
using platform::WriteStage;
using Bytes = std::vector<std::uint8_t>;

// The two contents differ in length as well as in bytes, so a file that was cut short or holds a
// mix of old and new equals neither.
const Bytes kOld = {1, 2, 3};
const Bytes kNew = {9, 8, 7, 6, 5};

// Uses a plain stream instead of the storage, so a test's starting state does not depend on the
// code under test and no failure hook gets a say in it.
void writeRaw(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Returns a set because a directory iterator gives its entries in no fixed order. Comparing whole
// sets shows surplus names as well as missing ones. Subfolders are listed by name but not entered.
std::set<std::string> namesIn(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

// Permission bits do not stop root, so the tests that rely on them skip there.
bool runningAsRoot() { return ::geteuid() == 0; }

// Stops at the first entry with another name. An empty folder also gives false, so this does not
// prove that the kept file is there; the tests read that file as well.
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
    // An empty file is a real result: the optional holds an empty vector, which is not equal to
    // the nullopt that a missing file gives.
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
    // SyncFolder is left out because by then the new file is already in place; the next test
    // covers it. SyncTemp can fail here only because flushing is on unless setDurable(false) is
    // called.
    for (WriteStage stage : {WriteStage::CreateTemp, WriteStage::WriteTemp, WriteStage::SyncTemp, WriteStage::Rename}) {
        SCOPED_TRACE(static_cast<int>(stage));
        storage_test::TempFolder folder;
        Storage storage(folder.path());
        ASSERT_TRUE(storage.writeAtomic("save.vesk", kOld));
        // Set after the first write, which would otherwise fail at the same step and leave no old
        // file to compare with.
        storage.setFailureHook([stage](WriteStage s) { return s == stage; });
        platform::LogCapture log;

        EXPECT_FALSE(storage.writeAtomic("save.vesk", kNew));
        EXPECT_EQ(storage.read("save.vesk"), kOld);
        EXPECT_FALSE(hasLeftovers(folder.path(), "save.vesk"));
        // The capture is made anew for each stage, so exactly one line means that a failed write
        // is reported once, and that failing to clean up would show as a second line or a leftover
        // file.
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].level, platform::LogLevel::Error);
        EXPECT_NE(log.lines()[0].text.find("save.vesk"), std::string::npos);
    }
}

// The counterpart of the test above: here false does not mean that the old contents are still
// there. The rename is done before the folder is flushed, so a caller may find the new file after
// a failed write.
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
    // The hook would fail either flush, so a write that succeeds shows that neither step was asked
    // for.
    storage.setFailureHook([](WriteStage s) { return s == WriteStage::SyncTemp || s == WriteStage::SyncFolder; });
    EXPECT_TRUE(storage.writeAtomic("save.vesk", kNew));
    EXPECT_EQ(storage.read("save.vesk"), kNew);
}

TEST(Storage, WriteIntoMissingFolderFailsAndLogs) {
    storage_test::TempFolder folder;
    Storage storage(folder.path());
    platform::LogCapture log;
    // Only the storage's own folder is made on construction. A write does not create a missing
    // parent folder; it fails at its first step, before there is a temporary file.
    EXPECT_FALSE(storage.writeAtomic(folder.path() / "no-such" / "save.vesk", kNew));
    EXPECT_TRUE(log.contains("cannot create temporary file"));
}

TEST(Storage, RefusesToReadFilesAboveTheLimit) {
    storage_test::TempFolder folder;
    Storage storage(folder.path());
    writeRaw(folder.path() / "big.bin", Bytes(100, 7));
    platform::LogCapture log;
    // The limit is inclusive: 100 bytes are refused at a limit of 99 and read at a limit of 100.
    // The refusal is logged, unlike the read of a missing file.
    EXPECT_FALSE(storage.read("big.bin", 99).has_value());
    EXPECT_TRUE(log.contains("more than the 99"));
    EXPECT_EQ(storage.read("big.bin", 100)->size(), 100u);
}

TEST(Storage, TellsWhatStandsAtAPath) {
    storage_test::TempFolder folder;
    Storage storage(folder.path());
    writeRaw(folder.path() / "file", kOld);
    std::filesystem::create_directory(folder.path() / "sub");
    // A named pipe stands for what is neither file nor folder. Its kind has to be found without an
    // ordinary blocking open for reading, which would wait for a writer and hang the test.
    ASSERT_EQ(::mkfifo((folder.path() / "pipe").c_str(), 0600), 0);
    EXPECT_EQ(storage.kindOf("nothing"), EntryKind::Missing);
    EXPECT_EQ(storage.kindOf("file"), EntryKind::File);
    EXPECT_EQ(storage.kindOf("sub"), EntryKind::Folder);
    EXPECT_EQ(storage.kindOf("pipe"), EntryKind::Other);
    // Here the parent is a file, which the system reports with a different error than a missing
    // name (ENOTDIR, not ENOENT). Both have to count as Missing.
    EXPECT_EQ(storage.kindOf("file/below"), EntryKind::Missing);
}

// A file that is missing reads as nothing, silently; one that is there but cannot be read
// reads as nothing too, with its name and the cause in the log.
TEST(Storage, AFileThatCannotBeReadIsLoggedWithTheCause) {
    storage_test::TempFolder folder;
    Storage storage(folder.path());
    writeRaw(folder.path() / "save.vesk", kOld);
    std::filesystem::create_directory(folder.path() / "sub");
    // Fails only this one file, so the missing file and the folder in the table below still reach
    // their own outcomes.
    storage.setReadFailureHook([](const std::filesystem::path& file) { return file.filename() == "save.vesk"; });
    struct Case {
        const char* file;
        const char* logged;  // nullptr: nothing
    };
    for (const Case& c : {Case{"missing.vesk", nullptr}, Case{"save.vesk", "Input/output error"},
                          Case{"sub", "it is a folder, not a file"}}) {
        SCOPED_TRACE(c.file);
        // Made inside the loop so that each case counts only its own lines; the missing file must
        // leave the log empty.
        platform::LogCapture log;
        EXPECT_FALSE(storage.read(c.file).has_value());
        if (c.logged == nullptr) {
            EXPECT_TRUE(log.lines().empty());
            continue;
        }
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].level, platform::LogLevel::Error);
        EXPECT_NE(log.lines()[0].text.find(c.file), std::string::npos);
        EXPECT_NE(log.lines()[0].text.find(c.logged), std::string::npos) << log.lines()[0].text;
    }
    // With the hook gone the same storage reads the file again, so a failed read neither harms the
    // file nor is remembered.
    storage.setReadFailureHook(nullptr);
    EXPECT_EQ(storage.read("save.vesk"), kOld);
}

TEST(Storage, AFileWithoutReadPermissionIsLoggedWithTheCause) {
    if (runningAsRoot()) GTEST_SKIP() << "root reads files whatever their permissions";
    storage_test::TempFolder folder;
    Storage storage(folder.path());
    writeRaw(folder.path() / "save.vesk", kOld);
    std::filesystem::permissions(folder.path() / "save.vesk", std::filesystem::perms::none);
    platform::LogCapture log;
    EXPECT_FALSE(storage.read("save.vesk").has_value());
    EXPECT_TRUE(log.contains("Permission denied"));
    // Asking whether a file exists needs rights on the folder, not on the file. A true answer is
    // therefore no promise that a read will succeed.
    EXPECT_TRUE(storage.exists("save.vesk"));
}

TEST(Storage, TheHookIsToldWhichFileEachStepIsFor) {
    storage_test::TempFolder folder;
    Storage storage(folder.path());
    std::vector<std::pair<WriteStage, std::string>> steps;
    // Returns false each time, so no step fails and the whole sequence is recorded.
    storage.setFailureHook([&](WriteStage stage, const std::filesystem::path& file) {
        steps.emplace_back(stage, file.filename().string());
        return false;
    });
    ASSERT_TRUE(storage.writeAtomic("a.bin", kOld));
    ASSERT_TRUE(storage.move("a.bin", "b.bin"));
    ASSERT_TRUE(storage.remove("b.bin"));
    // The order is what protects the data: the temporary file is written and flushed before the
    // rename, and the folder is flushed after it. The hook is given the final name, not the
    // temporary one. A move reports its own step under the old name and the folder flush under the
    // new one. With flushing on, the three calls make 5 + 2 + 2 = 9 steps.
    const std::vector<std::pair<WriteStage, std::string>> expected = {
        {WriteStage::CreateTemp, "a.bin"}, {WriteStage::WriteTemp, "a.bin"}, {WriteStage::SyncTemp, "a.bin"},
        {WriteStage::Rename, "a.bin"},     {WriteStage::SyncFolder, "a.bin"}, {WriteStage::Move, "a.bin"},
        {WriteStage::SyncFolder, "b.bin"}, {WriteStage::Remove, "b.bin"},     {WriteStage::SyncFolder, "b.bin"}};
    EXPECT_EQ(steps, expected);
}

TEST(Storage, RemovesAndMovesFilesWithoutReplacingAnything) {
    storage_test::TempFolder folder;
    Storage storage(folder.path());
    storage.setDurable(false);
    writeRaw(folder.path() / "a", kOld);
    writeRaw(folder.path() / "b", kNew);

    platform::LogCapture log;
    // A plain POSIX rename would silently replace the target, so a move has to refuse one that
    // exists, and both files must keep their contents.
    EXPECT_FALSE(storage.move("a", "b")) << "never over a file that is there";
    EXPECT_TRUE(log.contains("File exists"));
    EXPECT_EQ(storage.read("a"), kOld);
    EXPECT_EQ(storage.read("b"), kNew);

    // Fails both steps at once, so the file must still be under its old name after the failed move
    // and after the failed removal, with nothing at the new name.
    storage.setFailureHook([](WriteStage s) { return s == WriteStage::Move || s == WriteStage::Remove; });
    EXPECT_FALSE(storage.move("a", "c"));
    EXPECT_FALSE(storage.remove("a"));
    EXPECT_EQ(storage.read("a"), kOld) << "a failed step changes nothing";
    EXPECT_EQ(storage.kindOf("c"), EntryKind::Missing);

    storage.setFailureHook(nullptr);
    EXPECT_TRUE(storage.move("a", "c"));
    EXPECT_EQ(storage.kindOf("a"), EntryKind::Missing);
    EXPECT_EQ(storage.read("c"), kOld);
    EXPECT_TRUE(storage.remove("c"));
    EXPECT_TRUE(storage.remove("c")) << "a file that is not there is gone already";
    // The file from "a" went to "c" and was then removed, so only the untouched "b" is left.
    EXPECT_EQ(namesIn(folder.path()), (std::set<std::string>{"b"}));
}

// The probe refuses a folder the game could keep nothing in, saying which and why, and
// leaves nothing of its own behind in a folder it accepts.
TEST(Storage, ProbeRefusesAFolderThatCannotHoldFiles) {
    storage_test::TempFolder folder;
    writeRaw(folder.path() / "a-file", kOld);
    {
        Storage usable(folder.path() / "data");
        // No value means the folder is usable; otherwise the probe returns the text of the
        // problem. The empty listing below shows that its trial file is gone again.
        EXPECT_EQ(usable.probe(), std::nullopt);
        EXPECT_TRUE(namesIn(folder.path() / "data").empty());
    }
    struct Case {
        const char* what;
        std::filesystem::path folder;
        // Empty where the path itself is the trouble; otherwise the step that the hook makes fail.
        std::optional<WriteStage> failing;
        const char* reason;
    };
    // The hooked cases show that the probe goes through a file's whole life: it creates, writes,
    // renames and removes one. A probe that stopped earlier would accept a folder in the last
    // cases.
    const Case cases[] = {
        {"a file in its place", folder.path() / "a-file", std::nullopt, "it is a file, not a folder"},
        {"inside a file", folder.path() / "a-file" / "data", std::nullopt, "it cannot be created"},
        {"no file can be made", folder.path() / "data", WriteStage::CreateTemp, "cannot create temporary file"},
        {"a file cannot be written", folder.path() / "data", WriteStage::WriteTemp, "cannot write temporary file"},
        {"a file cannot be renamed", folder.path() / "data", WriteStage::Rename, "cannot replace file"},
        {"a file cannot be removed", folder.path() / "data", WriteStage::Remove, "cannot remove file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::LogCapture log;
        // Constructing a storage on an unusable path must not throw. The problem is reported by
        // the probe, so the caller has to ask before relying on the folder.
        Storage storage(c.folder);
        if (c.failing) storage.setFailureHook([stage = *c.failing](WriteStage s) { return s == stage; });
        const auto problem = storage.probe();
        ASSERT_TRUE(problem.has_value());
        EXPECT_NE(problem->find("the data folder " + c.folder.string() + " cannot be used"), std::string::npos) << *problem;
        EXPECT_NE(problem->find(c.reason), std::string::npos) << *problem;
    }
}

TEST(Storage, ProbeRefusesAReadOnlyFolder) {
    if (runningAsRoot()) GTEST_SKIP() << "root writes into read-only folders";
    storage_test::TempFolder folder;
    Storage storage(folder.path() / "data");
    // The folder is made by the constructor while it can still be written to; only then does it
    // lose the write permission.
    std::filesystem::permissions(folder.path() / "data", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const auto problem = storage.probe();
    // Given back before the first assertion, because a failed ASSERT leaves the test at once and
    // TempFolder still has to delete this folder.
    std::filesystem::permissions(folder.path() / "data", std::filesystem::perms::owner_all);
    ASSERT_TRUE(problem.has_value());
    EXPECT_NE(problem->find("Permission denied"), std::string::npos) << *problem;
}

// Only the temporary files of the files the caller owns go: the folder may hold others' too.
TEST(Storage, RemovesTheTemporaryFilesLeftByInterruptedWrites) {
    storage_test::TempFolder folder;
    Storage storage(folder.path());
    // Of these names only "save.vesk.tmp" both ends in ".tmp" and has a rest that the predicate
    // accepts. "other.vesk.tmp" and "notes.tmp" belong to someone else, and "save.vesk" is the
    // real file. ".tmp" stays although the predicate would accept its empty rest.
    for (const char* name : {"save.vesk", "save.vesk.tmp", "other.vesk.tmp", "notes.tmp", ".tmp"}) writeRaw(folder.path() / name, kOld);
    // The predicate accepts "kept.vesk", so this entry stays only because it is a folder.
    std::filesystem::create_directory(folder.path() / "kept.vesk.tmp");
    platform::LogCapture log;
    // The predicate is asked about the name without its ".tmp" ending, that is, about the file the
    // write was meant for.
    const int removed = storage.removeLeftoverTemps(
        [](std::string_view name) { return name == "save.vesk" || name == "kept.vesk" || name.empty(); });
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(namesIn(folder.path()),
              (std::set<std::string>{"save.vesk", "other.vesk.tmp", "notes.tmp", ".tmp", "kept.vesk.tmp"}));
    EXPECT_TRUE(log.contains("save.vesk.tmp"));
    // Ties the clean-up to the writer: if the two used different names, leftovers would never be
    // found.
    EXPECT_EQ(Storage::tempPathFor(folder.path() / "save.vesk"), folder.path() / "save.vesk.tmp")
        << "the name an atomic write uses";
}

}  // namespace
