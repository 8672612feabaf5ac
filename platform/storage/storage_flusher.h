#pragma once
// The worker thread that puts on disk what the main thread has already written, renamed or
// removed: the flushes a durable write needs to survive a power cut (the file's bytes, then the
// folder entry), taken off the frame that saved. One thread; it flushes in the order the jobs
// were handed over, one at a time. A job that fails is kept as a failure for the owner to
// report (this thread never logs: the log belongs to the main thread).

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace platform {

class StorageFlusher {
public:
    // One flush: of an open file (its descriptor is the flusher's from then on and is closed
    // once flushed), or of a folder (when `fd` is -1).
    struct Job {
        int fd = -1;
        std::string path;  // the file flushed, or the file whose folder is flushed
    };
    // Runs one job; the reason when it failed, otherwise nothing. Called on the flusher's thread.
    using Work = std::function<std::optional<std::string>(const Job&)>;
    // What went wrong since the last report: the first failure and how many more followed.
    struct Failure {
        std::string first;
        int more = 0;
    };

    // At most this many jobs wait at once; handing over one more waits for room, so a burst of
    // saves cannot hold an unbounded number of open files.
    static constexpr std::size_t kMaxWaiting = 64;

    explicit StorageFlusher(Work work);
    // Finishes every job handed over, then ends the thread.
    ~StorageFlusher();
    StorageFlusher(const StorageFlusher&) = delete;
    StorageFlusher& operator=(const StorageFlusher&) = delete;

    void add(Job job);
    // Waits until every job handed over so far is done.
    void finish();
    // Jobs handed over and not done yet (waiting or being flushed).
    std::size_t pending() const;
    // The failures since the last call, and clears them.
    std::optional<Failure> takeFailure();

private:
    void run();

    Work work_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;  // a job came, or the flusher is to stop
    std::condition_variable done_;  // a job finished
    std::deque<Job> waiting_;
    std::size_t busy_ = 0;  // jobs taken from the queue and not finished
    bool stopping_ = false;
    std::optional<Failure> failure_;
    std::thread thread_;  // last: starts once everything it uses is there
};

}  // namespace platform
