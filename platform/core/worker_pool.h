#pragma once
// A few threads that share out one piece of work at a time with the thread that hands it
// to them: run(count, work) calls work(i) once for every i in [0, count), on the workers
// and the caller together, and returns when every call has returned. The calls must write
// disjoint data; which thread makes which call is not fixed, so what a frame computes
// does not depend on it. Nothing is allocated per run. One caller at a time.

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

class WorkerPool {
public:
    // Starts `workers` threads (none: run() does all the work on the caller).
    explicit WorkerPool(int workers);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    int workers() const { return static_cast<int>(threads_.size()); }

    template <class Work>
    void run(std::size_t count, Work& work) {
        runErased(count, &work, [](void* w, std::size_t i) { (*static_cast<Work*>(w))(i); });
    }

    // Workers for this machine: one fewer than its cores, at most `cap`.
    static int workersForThisMachine(int cap);

private:
    using Call = void (*)(void*, std::size_t);
    void runErased(std::size_t count, void* work, Call call);
    void workLoop();
    void takeShare();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable finished_;
    void* work_ = nullptr;
    Call call_ = nullptr;
    std::size_t count_ = 0;
    std::atomic<std::size_t> next_{0};
    std::size_t joined_ = 0;         // workers in the current run
    bool open_ = false;              // workers may still join the current run
    std::uint64_t generation_ = 0;   // counts runs, so a worker never takes one twice
    bool stopping_ = false;
    std::vector<std::thread> threads_;  // last: they start once everything they use is there
};

}  // namespace platform
