/*
 * Runs queued flush jobs on one thread, in order, under a mutex that guards the queue, the busy
 * count and the kept failure. add() wakes the thread through wake_; each finished job signals
 * done_, which releases callers blocked in finish() or waiting for room in add().
 */
#include "platform/storage/storage_flusher.h"

#include <unistd.h>

namespace platform {

StorageFlusher::StorageFlusher(Work work) : work_(std::move(work)), thread_([this] { run(); }) {}

StorageFlusher::~StorageFlusher() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void StorageFlusher::add(Job job) {
    {
        std::unique_lock<std::mutex> lock(mutex_);
        done_.wait(lock, [this] { return waiting_.size() < kMaxWaiting; });
        waiting_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void StorageFlusher::finish() {
    std::unique_lock<std::mutex> lock(mutex_);
    done_.wait(lock, [this] { return waiting_.empty() && busy_ == 0; });
}

std::size_t StorageFlusher::pending() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return waiting_.size() + busy_;
}

std::optional<StorageFlusher::Failure> StorageFlusher::takeFailure() {
    std::lock_guard<std::mutex> lock(mutex_);
    std::optional<Failure> taken = std::move(failure_);
    failure_.reset();
    return taken;
}

void StorageFlusher::run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
        // Stopping still flushes everything that was handed over.
        if (waiting_.empty()) return;
        Job job = std::move(waiting_.front());
        waiting_.pop_front();
        // Raised under the same lock as the pop, so finish() cannot see an empty queue while this
        // job is still running.
        ++busy_;
        // Unlocked during the slow flush, so add() and pending() need not wait for the disk.
        lock.unlock();
        std::optional<std::string> failed = work_(job);
        if (job.fd >= 0) ::close(job.fd);
        lock.lock();
        --busy_;
        if (failed) {
            // Keeps the first reason and only counts later ones until takeFailure() clears the
            // record.
            if (failure_) {
                ++failure_->more;
            } else {
                failure_ = Failure{std::move(*failed), 0};
            }
        }
        done_.notify_all();
    }
}

}  // namespace platform
