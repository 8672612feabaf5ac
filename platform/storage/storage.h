#pragma once
// The application's persistent data folder: existence tests, whole-file reads and
// whole-file writes that are atomic (a reader sees either the old or the new file, never half).
//
// What a write promises, by mode:
//   - Always, when it returns true: the new bytes are in place under the file's name. A read
//     right after sees them, and a crash or kill of the app from then on keeps them; before the
//     rename the old file is untouched. All of this happens on the calling thread.
//   - Durable, flushed at once (the default): before returning, the bytes are flushed to the
//     disk before the rename and the folder after it, so the new file also survives a power
//     cut, and a power cut during the write leaves the old file.
//   - Durable, flushed in the background (setBackgroundFlushing): the write, the rename and the
//     removal are done the same way on the calling thread, but the flushes are handed to one
//     worker thread that does them in the order the calls were made, each file's bytes (through
//     the descriptor it was written with, closed afterwards) before its folder entry. Until the
//     worker is through, a power cut may lose the newest versions: a file then comes back old,
//     or, on a file system that does not write a file's bytes before its new name, unreadable
//     (ext4 in its default mode does so for a file that replaces another, not for a file that
//     is new). A write asked for with FlushTiming::BeforeReturning(Checked) is flushed at once
//     even so: the save journal, which has to be on disk before the files it names are
//     replaced. The worker is waited for by finishFlushes(), on switching it off and when the
//     storage is destroyed. A flush that failed is logged once, with the cause, on the thread
//     that uses the storage (at its next step or finishFlushes()), and from then on each durable
//     step is flushed at once until one of them succeeds.
//   - Not durable (setDurable(false)): nothing is flushed, the write is atomic against a crash
//     of the app only.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class StorageFlusher;

// The steps of an atomic write, in order, and the steps of removing and moving a file;
// a failure hook can make any one of them fail.
enum class WriteStage { CreateTemp, WriteTemp, SyncTemp, Rename, SyncFolder, Remove, Move };

// When a durable write is flushed.
enum class FlushTiming {
    // As the storage is set: at once, or on the worker when background flushing is on.
    AsSet,
    // Before the write returns, whatever the setting: the bytes before the rename, the folder
    // after it.
    BeforeReturning,
    // Before the write returns too, for a file whose reader tells a damaged one by a checksum:
    // when nothing stands at its name, it is renamed first and then its bytes and the folder are
    // flushed, which a journaling file system does in one commit instead of two. A power cut
    // before the flush may leave the file there damaged, which its reader throws away. Over an
    // existing file this is BeforeReturning (the old one is never replaced by unflushed bytes).
    BeforeReturningChecked,
};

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
    // Waits for the flushes still pending (see finishFlushes).
    ~Storage();
    Storage(const Storage&) = delete;
    Storage& operator=(const Storage&) = delete;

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
    // flushes the folder (the flushes as the mode and `timing` say, see above). On any failure
    // the old file is left as it was, the failure is logged and the result is false; a failed
    // flush done at once after the rename is reported the same way with the new file in place.
    bool writeAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                     FlushTiming timing = FlushTiming::AsSet);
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
    // Hands the flushes of durable writes, removals and moves to a worker thread of this
    // storage (started here; switching it off waits for it and ends it). Off by default.
    void setBackgroundFlushing(bool on);
    bool backgroundFlushing() const { return flusher_ != nullptr; }
    // Waits until the worker has flushed everything handed to it, then logs a flush that
    // failed. Call it where the app may be ended without a word: on quit and when it goes to
    // the background. Returns at once without background flushing.
    void finishFlushes();
    // Flushes handed to the worker and not done yet.
    std::size_t pendingFlushes() const;
    // The hook is called on the thread of the step: the flushes the worker does call it on the
    // worker's thread, so a hook must be safe to call from there. Setting one waits for the
    // worker first.
    void setFailureHook(FailureHook hook);
    void setFailureHook(StageFailureHook hook);
    void setFailureHook(std::nullptr_t);
    void setReadFailureHook(ReadFailureHook hook) { readFailureHook_ = std::move(hook); }

private:
    bool failsAt(WriteStage stage, const std::filesystem::path& file) const {
        return failureHook_ && failureHook_(stage, file);
    }
    // The same write, with the reason of a failure (already logged) handed back.
    bool writeAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes, FlushTiming timing,
                     std::string& why);
    bool remove(const std::filesystem::path& path, std::string& why);
    // Makes a rename or removal in the folder of `target` survive a power cut.
    bool syncFolderOf(const std::filesystem::path& target, std::string& why);
    // Whether this step's flushes go to the worker; logs a failure the worker met first.
    bool flushesLater(FlushTiming timing);
    void reportFlushFailure();
    // Records the outcome of flushes done at once: a success ends the retrying after a failure.
    bool flushedAtOnce(bool ok);
    // The worker's part: one flush, and the reason when it failed.
    std::optional<std::string> flushForWorker(int fd, const std::filesystem::path& file) const;

    std::filesystem::path folder_;
    std::string createError_;  // why the folder could not be made, when it could not
    bool durable_ = true;
    FailureHook failureHook_;
    ReadFailureHook readFailureHook_;
    // After a failed background flush the next durable steps are flushed at once.
    bool flushAtOnce_ = false;
    // Last, so that it ends (and finishes its flushes) before anything it uses goes.
    std::unique_ptr<StorageFlusher> flusher_;
};

}  // namespace platform
