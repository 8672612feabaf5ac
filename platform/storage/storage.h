#pragma once
// The application's persistent data folder: existence tests, whole-file reads and
// whole-file writes that are atomic (a reader sees either the old or the new file, never half).

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace platform {

// The steps of an atomic write, in order; a failure hook can make any one of them fail.
enum class WriteStage { CreateTemp, WriteTemp, SyncTemp, Rename, SyncFolder };

class Storage {
public:
    // Largest file read() accepts; our files are a few hundred bytes, so anything near this
    // is not ours and must not be pulled into memory.
    static constexpr std::size_t kDefaultReadLimit = 16u * 1024u * 1024u;

    // Returns true to make the given stage fail as if the system call had failed (tests only).
    using FailureHook = std::function<bool(WriteStage)>;

    // Creates the folder (and its parents) when it does not exist yet.
    explicit Storage(std::filesystem::path folder);

    const std::filesystem::path& folder() const { return folder_; }
    // A relative path names a file inside the folder; an absolute path is used as given.
    std::filesystem::path resolve(const std::filesystem::path& path) const;

    bool exists(const std::filesystem::path& path) const;
    std::optional<std::vector<std::uint8_t>> read(const std::filesystem::path& path,
                                                  std::size_t limit = kDefaultReadLimit) const;
    // Writes a temporary file beside the target, flushes it, renames it over the target and
    // flushes the folder. On any failure the old file is left as it was, the failure is logged
    // and the result is false.
    bool writeAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

    // With durability off the write is still atomic against a crash of the app, but not
    // against a power cut (no fsync). On by default.
    void setDurable(bool durable) { durable_ = durable; }
    bool durable() const { return durable_; }
    void setFailureHook(FailureHook hook) { failureHook_ = std::move(hook); }

private:
    bool failsAt(WriteStage stage) const { return failureHook_ && failureHook_(stage); }

    std::filesystem::path folder_;
    bool durable_ = true;
    FailureHook failureHook_;
};

}  // namespace platform
