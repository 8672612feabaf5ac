/*
 * Saves a whole file by writing a temporary one beside the target and renaming it into place, with
 * flushes of the bytes and the folder when durable. Before its rename or removal, a step asks
 * flushesLater() whether its flushes go to the StorageFlusher worker or happen before it returns.
 * Asking also collects a failure the worker kept, which makes durable steps flush at once until
 * flushedAtOnce() sees a success. Failures injected by the hook take the same paths to the log as
 * those of system calls. The hook is the one member the worker reads, so it is swapped only while
 * the worker is idle.
 */
#include "platform/storage/storage.h"

#include "platform/core/log.h"
#include "platform/storage/storage_flusher.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Written, renamed and removed again by probe().
constexpr std::string_view kProbeFileName = ".bowfall-probe";

const char* stageName(WriteStage stage) {
    switch (stage) {
    case WriteStage::CreateTemp: return "create temporary file";
    case WriteStage::WriteTemp: return "write temporary file";
    case WriteStage::SyncTemp: return "flush temporary file";
    case WriteStage::Rename: return "replace file";
    case WriteStage::SyncFolder: return "flush folder";
    case WriteStage::Remove: return "remove file";
    case WriteStage::Move: return "move file";
    }
    return "write";
}

// Logs the failure and returns its text (without the "storage: " of the log line).
std::string logFailure(const std::filesystem::path& path, WriteStage stage, int error) {
    std::string text = "cannot " + std::string(stageName(stage)) + " for " + path.string() + ": " + std::strerror(error);
    Log::error("storage: " + text);
    return text;
}

// Loops because write() may take only part of the bytes: of 300 bytes, a first call taking 200
// leaves `done` at 200 and the next offers the last 100. On false, errno still holds the cause;
// empty input succeeds without a call.
bool writeAll(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Reads up to `size` bytes; the count read, or -1 with errno set.
ssize_t readAll(int fd, std::uint8_t* out, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        ssize_t n = ::read(fd, out + done, size - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return -1;
        }
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    return static_cast<ssize_t>(done);
}

int syncRetrying(int fd) {
    int rc;
    do {
        rc = ::fsync(fd);
    } while (rc != 0 && errno == EINTR);
    return rc;
}

// Links are followed, so a link to a file counts as File and a dangling one as Missing. A path
// whose status cannot be read is Missing as well.
EntryKind kindAt(const std::filesystem::path& full) {
    std::error_code ec;
    const auto status = std::filesystem::status(full, ec);
    if (ec || !std::filesystem::exists(status)) return EntryKind::Missing;
    if (std::filesystem::is_regular_file(status)) return EntryKind::File;
    if (std::filesystem::is_directory(status)) return EntryKind::Folder;
    return EntryKind::Other;
}

// A bare name such as "a.dat" has an empty parent, which open() would reject, so the current
// folder stands in.
std::filesystem::path parentOf(const std::filesystem::path& target) {
    return target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
}

}  // namespace

Storage::Storage(std::filesystem::path folder) : folder_(std::move(folder)) {
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (ec) {
        // A folder that cannot be made does not stop construction; the reason is kept for probe()
        // to hand out.
        createError_ = ec.message();
        Log::error("storage: cannot create data folder " + folder_.string() + ": " + createError_);
    }
}

Storage::~Storage() { setBackgroundFlushing(false); }

void Storage::setBackgroundFlushing(bool on) {
    if (on == backgroundFlushing()) return;
    if (on) {
        flusher_ = std::make_unique<StorageFlusher>(
            [this](const StorageFlusher::Job& job) { return flushForWorker(job.fd, job.path); });
        return;
    }
    // Comes before the reset because a failure the flusher still holds would be destroyed with it,
    // unlogged.
    finishFlushes();
    flusher_.reset();
}

void Storage::finishFlushes() {
    if (!flusher_) return;
    flusher_->finish();
    reportFlushFailure();
}

std::size_t Storage::pendingFlushes() const { return flusher_ ? flusher_->pending() : 0; }

void Storage::setFailureHook(FailureHook hook) {
    // The worker may be calling the old hook.
    if (flusher_) flusher_->finish();
    failureHook_ = std::move(hook);
}

void Storage::setFailureHook(StageFailureHook hook) {
    // An empty hook must not be wrapped: the lambda around it would count as a set hook, and
    // calling it would throw bad_function_call.
    if (!hook) {
        setFailureHook(nullptr);
        return;
    }
    setFailureHook(FailureHook([hook = std::move(hook)](WriteStage stage, const std::filesystem::path&) { return hook(stage); }));
}

// Gives a plain nullptr its own overload, since it would otherwise fit both hook types equally
// well.
void Storage::setFailureHook(std::nullptr_t) { setFailureHook(FailureHook()); }

bool Storage::flushesLater(FlushTiming timing) {
    if (!durable_ || !flusher_) return false;
    // Comes before the decision because it may raise flushAtOnce_, so the very step that finds the
    // failure is already flushed at once.
    reportFlushFailure();
    return timing == FlushTiming::AsSet && !flushAtOnce_;
}

// takeFailure() empties the flusher's record, so each failure is reported once. After three failed
// jobs, `first` holds the first one's text and `more` is 2, which gives "(and 2 more flushes
// failed)".
void Storage::reportFlushFailure() {
    if (!flusher_) return;
    const auto failure = flusher_->takeFailure();
    if (!failure) return;
    flushAtOnce_ = true;
    std::string line = "storage: " + failure->first;
    if (failure->more > 0) line += " (and " + std::to_string(failure->more) + " more flushes failed)";
    Log::error(line + "; what was saved since may not survive a power cut, so the next save is flushed before it "
                      "returns");
}

// Passes the result through. Success lowers flushAtOnce_, so the next step may use the worker
// again; failure leaves the flag as it was.
bool Storage::flushedAtOnce(bool ok) {
    if (ok) flushAtOnce_ = false;
    return ok;
}

// Runs on the worker's thread and hands the reason back instead of logging it. A job with a
// descriptor flushes that file; one with -1 opens and flushes the folder that holds it. The job's
// descriptor is left open here, for StorageFlusher::run() to close.
std::optional<std::string> Storage::flushForWorker(int fd, const std::filesystem::path& file) const {
    // The file is in place by now, so the words are not those of a write under way.
    if (fd >= 0) {
        const int error = syncRetrying(fd) != 0 ? errno : failsAt(WriteStage::SyncTemp, file) ? EIO : 0;
        if (error == 0) return std::nullopt;
        return "cannot flush the new " + file.string() + " to the disk: " + std::strerror(error);
    }
    const int dir = ::open(parentOf(file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The hook is asked only after a real flush succeeded. The error is fixed here because the
    // close() below may change errno.
    const int error = dir < 0                          ? errno
                      : syncRetrying(dir) != 0         ? errno
                      : failsAt(WriteStage::SyncFolder, file) ? EIO
                                                       : 0;
    if (dir >= 0) ::close(dir);
    if (error == 0) return std::nullopt;
    return "cannot flush the folder entry of " + file.string() + " to the disk: " + std::strerror(error);
}

std::filesystem::path Storage::resolve(const std::filesystem::path& path) const {
    return path.is_absolute() ? path : folder_ / path;
}

std::filesystem::path Storage::tempPathFor(const std::filesystem::path& target) {
    auto temp = target;
    temp += std::string(kTempSuffix);
    return temp;
}

bool Storage::exists(const std::filesystem::path& path) const { return kindOf(path) == EntryKind::File; }

EntryKind Storage::kindOf(const std::filesystem::path& path) const { return kindAt(resolve(path)); }

// Opens first and then examines the descriptor, so that kind, size and bytes belong to the same
// file even if another is renamed over the name meanwhile.
std::optional<std::vector<std::uint8_t>> Storage::read(const std::filesystem::path& path, std::size_t limit) const {
    const auto full = resolve(path);
    auto cannot = [&full](const std::string& why) -> std::optional<std::vector<std::uint8_t>> {
        Log::error("storage: cannot read " + full.string() + ": " + why);
        return std::nullopt;
    };
    const int fd = ::open(full.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // A file that is not there is the normal first-run case, not a failure.
        if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
        return cannot(std::strerror(errno));
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0) return cannot(std::strerror(errno));
    if (S_ISDIR(info.st_mode)) return cannot("it is a folder, not a file");
    if (!S_ISREG(info.st_mode)) return cannot("it is not a regular file");
    if (readFailureHook_ && readFailureHook_(full)) return cannot(std::strerror(EIO));
    const auto size = static_cast<std::uintmax_t>(info.st_size);
    if (size > limit) {
        Log::error("storage: " + full.string() + " is " + std::to_string(size) + " bytes, more than the " +
                   std::to_string(limit) + " a data file may hold");
        return std::nullopt;
    }
    // One byte more than expected shows a file that grew while it was read.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size) + 1);
    // For a file of 300 bytes, 301 are asked for: 300 back is a match, 301 means it grew and 299
    // that it shrank, and both of those are refused.
    const ssize_t got = readAll(fd, bytes.data(), bytes.size());
    if (got < 0) return cannot(std::strerror(errno));
    if (static_cast<std::uintmax_t>(got) != size) {
        Log::error("storage: " + full.string() + " changed size while it was read");
        return std::nullopt;
    }
    bytes.resize(static_cast<std::size_t>(size));
    return bytes;
}

bool Storage::writeAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes, FlushTiming timing) {
    std::string why;
    return writeAtomic(path, bytes, timing, why);
}

// Takes one of three routes once the temporary file is written. With the worker it renames and
// queues both flushes; for a checked write to a free name it renames, then flushes; otherwise it
// flushes if durable, closes, renames and flushes the folder. `why` is set on each failure and
// left alone on success.
bool Storage::writeAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes, FlushTiming timing,
                          std::string& why) {
    const auto target = resolve(path);
    // Asked before anything is written, so a failure the worker has already met decides how this
    // write is flushed.
    const bool later = flushesLater(timing);
    // Same folder as the target, so the rename never crosses a file system.
    const auto temp = tempPathFor(target);

    // For failures while the bytes still stand under the temporary name: it closes the descriptor
    // if one is open (`fd` is -1 once closed) and deletes the temporary file, leaving the target
    // untouched. `error` is passed by value, so close() and unlink() cannot overwrite the cause.
    auto failTemp = [&](WriteStage stage, int error, int fd) {
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        why = logFailure(target, stage, error);
        return false;
    };

    if (failsAt(WriteStage::CreateTemp, target)) {
        why = logFailure(target, WriteStage::CreateTemp, EIO);
        return false;
    }
    // O_TRUNC drops the content of a temporary file left by an interrupted write, so no old tail
    // can follow shorter new bytes.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        why = logFailure(target, WriteStage::CreateTemp, errno);
        return false;
    }
    if (!writeAll(fd, bytes)) return failTemp(WriteStage::WriteTemp, errno, fd);
    if (failsAt(WriteStage::WriteTemp, target)) return failTemp(WriteStage::WriteTemp, EIO, fd);
    if (later) {
        // The descriptor stays open for the worker, which flushes the bytes through it (after
        // the rename the name may already stand for a newer file) and then the folder.
        if (failsAt(WriteStage::Rename, target)) return failTemp(WriteStage::Rename, EIO, fd);
        if (::rename(temp.c_str(), target.c_str()) != 0) return failTemp(WriteStage::Rename, errno, fd);
        // The flusher owns the descriptor from here on. The bytes are queued before the folder
        // entry, and add() blocks while the queue is full.
        flusher_->add({fd, target.string()});
        flusher_->add({-1, target.string()});
        return true;
    }
    if (durable_ && timing == FlushTiming::BeforeReturningChecked && kindAt(target) == EntryKind::Missing) {
        // Nothing to keep at the name: in place first, then its bytes and the folder entry
        // together. A failed flush leaves the new file there, reported, as below.
        if (failsAt(WriteStage::Rename, target)) return failTemp(WriteStage::Rename, EIO, fd);
        if (::rename(temp.c_str(), target.c_str()) != 0) return failTemp(WriteStage::Rename, errno, fd);
        // After the rename failTemp() no longer fits, as no temporary file is left to delete. If
        // flushing the bytes fails, the folder is not flushed either.
        const int error = syncRetrying(fd) != 0 ? errno : failsAt(WriteStage::SyncTemp, target) ? EIO : 0;
        ::close(fd);
        if (error != 0) {
            why = logFailure(target, WriteStage::SyncTemp, error);
            return false;
        }
        return flushedAtOnce(syncFolderOf(target, why));
    }
    if (durable_) {
        if (syncRetrying(fd) != 0) return failTemp(WriteStage::SyncTemp, errno, fd);
        if (failsAt(WriteStage::SyncTemp, target)) return failTemp(WriteStage::SyncTemp, EIO, fd);
    }
    // close() can report a write error that came late, so it is checked while the old file still
    // stands.
    if (::close(fd) != 0) return failTemp(WriteStage::WriteTemp, errno, -1);
    if (failsAt(WriteStage::Rename, target)) return failTemp(WriteStage::Rename, EIO, -1);
    if (::rename(temp.c_str(), target.c_str()) != 0) return failTemp(WriteStage::Rename, errno, -1);
    // The new file is already in place here, so a failed flush is reported but nothing is undone.
    return !durable_ || flushedAtOnce(syncFolderOf(target, why));
}

bool Storage::syncFolderOf(const std::filesystem::path& target, std::string& why) {
    // A rename or removal only survives a power cut once the folder entry itself is on disk.
    const int dir = ::open(parentOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) {
        why = logFailure(target, WriteStage::SyncFolder, errno);
        return false;
    }
    const int error = syncRetrying(dir) != 0 ? errno : failsAt(WriteStage::SyncFolder, target) ? EIO : 0;
    ::close(dir);
    if (error != 0) {
        why = logFailure(target, WriteStage::SyncFolder, error);
        return false;
    }
    return true;
}

bool Storage::remove(const std::filesystem::path& path) {
    std::string why;
    return remove(path, why);
}

bool Storage::remove(const std::filesystem::path& path, std::string& why) {
    const auto target = resolve(path);
    if (failsAt(WriteStage::Remove, target)) {
        why = logFailure(target, WriteStage::Remove, EIO);
        return false;
    }
    // Called before unlink(), because the logging it may do could change the errno that is read
    // after a failed removal.
    const bool later = flushesLater(FlushTiming::AsSet);
    if (::unlink(target.c_str()) != 0) {
        // A file already gone counts as success, and as nothing changed there is no folder entry
        // to flush.
        if (errno == ENOENT) return true;
        why = logFailure(target, WriteStage::Remove, errno);
        return false;
    }
    if (later) {
        flusher_->add({-1, target.string()});
        return true;
    }
    return !durable_ || flushedAtOnce(syncFolderOf(target, why));
}

bool Storage::move(const std::filesystem::path& from, const std::filesystem::path& to) {
    const auto source = resolve(from);
    const auto target = resolve(to);
    std::string why;
    // rename() would silently replace an existing file, so anything found at the target is refused
    // first and reported as EEXIST against the source path.
    if (kindOf(target) != EntryKind::Missing) {
        logFailure(source, WriteStage::Move, EEXIST);
        return false;
    }
    if (failsAt(WriteStage::Move, source)) {
        logFailure(source, WriteStage::Move, EIO);
        return false;
    }
    const bool later = flushesLater(FlushTiming::AsSet);
    if (::rename(source.c_str(), target.c_str()) != 0) {
        logFailure(source, WriteStage::Move, errno);
        return false;
    }
    if (later) {
        flusher_->add({-1, target.string()});
        return true;
    }
    return !durable_ || flushedAtOnce(syncFolderOf(target, why));
}

// Looks at the kind of the folder first, for a clearer reason, then tries a real write and
// removal, whose failures supply their own text through `why`.
std::optional<std::string> Storage::probe() {
    const std::string unusable = "the data folder " + folder_.string() + " cannot be used: ";
    switch (kindAt(folder_)) {
    case EntryKind::Missing:
        return unusable + "it cannot be created" + (createError_.empty() ? std::string() : " (" + createError_ + ")");
    case EntryKind::File: return unusable + "it is a file, not a folder";
    case EntryKind::Other: return unusable + "it is not a folder";
    case EntryKind::Folder: break;
    }
    static constexpr std::uint8_t kProbeBytes[] = {'o', 'k'};
    std::string why;
    if (!writeAtomic(std::string(kProbeFileName), kProbeBytes, FlushTiming::AsSet, why)) return unusable + why;
    if (!remove(std::string(kProbeFileName), why)) return unusable + why;
    return std::nullopt;
}

// Collects first and deletes afterwards, because it is unspecified whether a running
// directory_iterator notices deletions. Subfolders are not entered, and an error while listing
// ends the search but keeps what was found.
int Storage::removeLeftoverTemps(const std::function<bool(std::string_view fileName)>& isOwnFile) {
    std::vector<std::filesystem::path> leftovers;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() <= kTempSuffix.size() || !name.ends_with(kTempSuffix)) continue;
        // For "save.dat.tmp", 12 characters less the suffix's 4 leave "save.dat" to offer to
        // isOwnFile.
        if (!isOwnFile(std::string_view(name).substr(0, name.size() - kTempSuffix.size()))) continue;
        std::error_code kindError;
        if (it->is_regular_file(kindError)) leftovers.push_back(it->path());
    }
    int removed = 0;
    for (const auto& leftover : leftovers) {
        if (::unlink(leftover.c_str()) == 0) {
            ++removed;
            Log::info("storage: removed " + leftover.filename().string() + ", left by an interrupted write");
        } else {
            Log::warning("storage: cannot remove the leftover " + leftover.string() + ": " + std::strerror(errno));
        }
    }
    return removed;
}

}  // namespace platform
