#pragma once
// Runs one player action once per storage step it takes and per way that step can go wrong,
// each time from the same start, followed by a new start of the game over the same folder:
//   FailsOnce       the step fails and the run goes on (a passing I/O error);
//   FailsFromThenOn the step and every later one fail while the run goes on (a full or dead disk);
//   Killed          the process dies just before the step (a forked child ends there).
// The caller then checks what the new start finds, usually that the save files are all as
// before the action or all as after it.

#include "persistence/save_files.h"
#include "persistence/save_journal.h"
#include "platform/storage/storage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace persistence_test {

enum class FaultMode { FailsOnce, FailsFromThenOn, Killed };

inline constexpr FaultMode kEveryFaultMode[] = {FaultMode::FailsOnce, FaultMode::FailsFromThenOn, FaultMode::Killed};

inline const char* faultModeName(FaultMode mode) {
    switch (mode) {
    case FaultMode::FailsOnce: return "fails once";
    case FaultMode::FailsFromThenOn: return "fails from then on";
    case FaultMode::Killed: return "killed";
    }
    return "?";
}

// A long action's fault runs go one test per mode, so that they run side by side:
//   INSTANTIATE_TEST_SUITE_P(EveryFaultMode, Suite, ::testing::ValuesIn(kEveryFaultMode), faultModeTestName);
// and each test hands its GetParam() to runAtEveryFault.
inline std::string faultModeTestName(const ::testing::TestParamInfo<FaultMode>& info) {
    switch (info.param) {
    case FaultMode::FailsOnce: return "FailsOnce";
    case FaultMode::FailsFromThenOn: return "FailsFromThenOn";
    case FaultMode::Killed: return "Killed";
    }
    return "Unknown";
}

// The eight save files as they are in the folder (a missing one is absent).
using SaveFilesState = std::map<std::string, std::vector<std::uint8_t>>;

inline SaveFilesState saveFilesIn(const platform::Storage& storage) {
    SaveFilesState state;
    for (const auto& f : persistence::kSaveFiles) {
        const std::string name(f.fileName);
        if (auto bytes = storage.read(name)) state[name] = std::move(*bytes);
    }
    return state;
}

// The files that differ between two states (one missing in one of them included).
inline std::vector<std::string> changedFiles(const SaveFilesState& a, const SaveFilesState& b) {
    std::vector<std::string> changed;
    for (const auto& f : persistence::kSaveFiles) {
        const std::string name(f.fileName);
        const auto ia = a.find(name);
        const auto ib = b.find(name);
        const bool same = (ia == a.end() && ib == b.end()) || (ia != a.end() && ib != b.end() && ia->second == ib->second);
        if (!same) changed.push_back(name);
    }
    return changed;
}

inline std::string differingFiles(const SaveFilesState& a, const SaveFilesState& b) {
    std::string out;
    for (const auto& name : changedFiles(a, b)) out += (out.empty() ? "" : ", ") + name;
    return out.empty() ? "none" : out;
}

struct FaultRun {
    int step = 0;           // 1-based index of the storage step that went wrong
    FaultMode mode{};
    std::string stepName;   // the stage and the file it was for
    SaveFilesState before;  // the files a new start finds when the action never ran
    SaveFilesState after;   // the files a new start finds after the action ran without a fault
};

struct FaultScript {
    std::function<void()> prepare;  // from an empty folder to the moment before the action
    std::function<void()> act;      // the action
    std::function<void()> restart;  // a new start of the game over the same folder
};

inline const char* stageName(platform::WriteStage stage) {
    switch (stage) {
    case platform::WriteStage::CreateTemp: return "create temp";
    case platform::WriteStage::WriteTemp: return "write temp";
    case platform::WriteStage::SyncTemp: return "flush temp";
    case platform::WriteStage::Rename: return "rename";
    case platform::WriteStage::SyncFolder: return "flush folder";
    case platform::WriteStage::Remove: return "remove";
    case platform::WriteStage::Move: return "move";
    }
    return "?";
}

inline void emptyFolder(const platform::Storage& storage) {
    for (const auto& entry : std::filesystem::directory_iterator(storage.folder())) std::filesystem::remove_all(entry.path());
}

// Runs the script once without faults (to learn the steps the action takes), then once per
// step and mode (every mode, or the modes given), handing each outcome to `check` right after
// the new start. `storage` gives the storage of the moment (a script may make a new one over
// the same folder). Returns the number of steps the action takes.
inline int runAtEveryFault(const std::function<platform::Storage&()>& storage, const FaultScript& script,
                           const std::function<void(const FaultRun&)>& check,
                           std::span<const FaultMode> modes = kEveryFaultMode) {
    EXPECT_FALSE(modes.empty()) << "no fault mode to run";
    // What a new start finds when the action never ran, and when it ran without a fault.
    emptyFolder(storage());
    script.prepare();
    script.restart();
    const SaveFilesState before = saveFilesIn(storage());
    std::vector<std::string> steps;
    emptyFolder(storage());
    script.prepare();
    storage().setFailureHook([&](platform::WriteStage stage, const std::filesystem::path& file) {
        steps.push_back(std::string(stageName(stage)) + " " + file.filename().string());
        return false;
    });
    script.act();
    storage().setFailureHook(nullptr);
    script.restart();
    const SaveFilesState after = saveFilesIn(storage());
    EXPECT_FALSE(steps.empty()) << "the action saves nothing";

    for (int step = 1; step <= static_cast<int>(steps.size()); ++step) {
        for (FaultMode mode : modes) {
            const FaultRun run{step, mode, steps[static_cast<std::size_t>(step - 1)], before, after};
            SCOPED_TRACE("step " + std::to_string(step) + " (" + run.stepName + "), " + faultModeName(mode));
            emptyFolder(storage());
            script.prepare();
            int seen = 0;
            if (mode == FaultMode::Killed) {
                std::fflush(nullptr);
                const pid_t child = ::fork();
                if (child < 0) {
                    ADD_FAILURE() << "fork failed";
                    continue;
                }
                if (child == 0) {
                    storage().setFailureHook([&](platform::WriteStage, const std::filesystem::path&) {
                        if (++seen == step) ::_exit(0);
                        return false;
                    });
                    script.act();
                    ::_exit(1);  // the step never came
                }
                int status = 0;
                if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
                    ADD_FAILURE() << "the child did not die at the step";
                    continue;
                }
            } else {
                storage().setFailureHook([&](platform::WriteStage, const std::filesystem::path&) {
                    ++seen;
                    return mode == FaultMode::FailsOnce ? seen == step : seen >= step;
                });
                script.act();
                storage().setFailureHook(nullptr);
            }
            script.restart();
            check(run);
        }
    }
    return static_cast<int>(steps.size());
}

// The runs of one mode only: one test of a split run.
inline int runAtEveryFault(const std::function<platform::Storage&()>& storage, const FaultScript& script,
                           const std::function<void(const FaultRun&)>& check, FaultMode mode) {
    return runAtEveryFault(storage, script, check, std::span<const FaultMode>(&mode, 1));
}

// The usual check: all files as before, or all as after.
inline void expectAllOrNothing(const platform::Storage& storage, const FaultRun& run) {
    const SaveFilesState now = saveFilesIn(storage);
    EXPECT_TRUE(now == run.before || now == run.after)
        << "a mix: differs from the state before in " << differingFiles(now, run.before)
        << " and from the state after in " << differingFiles(now, run.after);
}

// After a new start on a sound disk: no journal and no temporary file left behind.
inline void expectTidyFolder(const platform::Storage& storage) {
    for (const auto& entry : std::filesystem::directory_iterator(storage.folder())) {
        const std::string name = entry.path().filename().string();
        EXPECT_NE(name, persistence::kSaveJournalFileName);
        EXPECT_FALSE(name.ends_with(platform::Storage::kTempSuffix)) << name << " is left over";
    }
}

}  // namespace persistence_test
