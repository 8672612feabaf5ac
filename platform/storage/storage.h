#pragma once
// The application's persistent data folder: existence tests, whole-file reads and
// whole-file writes that are atomic (a reader sees either the old or the new file, never half).

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The steps of an atomic write, in order, and the steps of removing and moving a file;
// a failure hook can make any one of them fail.
enum class WriteStage { CreateTemp, WriteTemp, SyncTemp, Rename, SyncFolder, Remove, Move };

// What stands at a path.
enum class EntryKind { Missing, File, Folder, Other };

class Storage {
public:
    // Largest file read() accepts; our files are a few hundred bytes, so anything near this
    // is not ours and must not be pulled into memory.
    static constexpr std::size_t kDefaultReadLimit = 16u * 1024u * 1024u;
    // An atomic write goes through NAME + this suffix beside the target; one left behind by an
    // interrupted write is removed by removeLeftoverTemps().
    static constexpr std::string_view kTempSuffix = ".tmp";

    // Returns true to make the given stage fail as if the system call had failed (tests only);
    // `file` is the file written, removed or moved.
    using FailureHook = std::function<bool(WriteStage, const std::filesystem::path& file)>;
    using StageFailureHook = std::function<bool(WriteStage)>;
    // Returns true to make reading the given file fail as an I/O error would (tests only).
    using ReadFailureHook = std::function<bool(const std::filesystem::path&)>;

    // Creates the folder (and its parents) when it does not exist yet.
    explicit Storage(std::filesystem::path folder);

    const std::filesystem::path& folder() const { return folder_; }
    // A relative path names a file inside the folder; an absolute path is used as given.
    std::filesystem::path resolve(const std::filesystem::path& path) const;
    // Where an atomic write of `target` keeps its bytes until the rename.
    static std::filesystem::path tempPathFor(const std::filesystem::path& target);

    // True only for a regular file (a folder of that name is not one).
    bool exists(const std::filesystem::path& path) const;
    EntryKind kindOf(const std::filesystem::path& path) const;
    // Nothing when the file is missing or cannot be read; a file that is there but cannot be
    // read is logged with the cause.
    std::optional<std::vector<std::uint8_t>> read(const std::filesystem::path& path,
                                                  std::size_t limit = kDefaultReadLimit) const;
    // Writes a temporary file beside the target, flushes it, renames it over the target and
    // flushes the folder. On any failure the old file is left as it was, the failure is logged
    // and the result is false.
    bool writeAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
    // Removes a file; true when it is gone afterwards (also when it was never there).
    bool remove(const std::filesystem::path& path);
    // Renames a file, never over something that is already at `to`; logs and returns false
    // when it cannot.
    bool move(const std::filesystem::path& from, const std::filesystem::path& to);

    // Whether the folder can hold the game's files: it is a folder, and a file can be written
    // into it, renamed and removed again. Nothing when it can; otherwise what is wrong.
    std::optional<std::string> probe();
    // Removes the temporary files that interrupted writes left in the folder, for the files
    // `isOwnFile` claims (the folder may be shared with files that are not ours). Returns
    // how many were removed.
    int removeLeftoverTemps(const std::function<bool(std::string_view fileName)>& isOwnFile);

    // With durability off the write is still atomic against a crash of the app, but not
    // against a power cut (no fsync). On by default.
    void setDurable(bool durable) { durable_ = durable; }
    bool durable() const { return durable_; }
    void setFailureHook(FailureHook hook) { failureHook_ = std::move(hook); }
    void setFailureHook(StageFailureHook hook);
    void setFailureHook(std::nullptr_t) { failureHook_ = nullptr; }
    void setReadFailureHook(ReadFailureHook hook) { readFailureHook_ = std::move(hook); }

private:
    bool failsAt(WriteStage stage, const std::filesystem::path& file) const {
        return failureHook_ && failureHook_(stage, file);
    }
    // The same write, with the reason of a failure (already logged) handed back.
    bool writeAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes, std::string& why);
    bool remove(const std::filesystem::path& path, std::string& why);
    // Makes a rename or removal in the folder of `target` survive a power cut.
    bool syncFolderOf(const std::filesystem::path& target, std::string& why);

    std::filesystem::path folder_;
    std::string createError_;  // why the folder could not be made, when it could not
    bool durable_ = true;
    FailureHook failureHook_;
    ReadFailureHook readFailureHook_;
};

}  // namespace platform
