#pragma once
// A failure hook for a storage that flushes in the background: it writes down every step with
// the thread it ran on, can hold the worker at its first step until the test lets it go (so
// that the order of both threads' steps is known), and can make chosen steps fail. Safe to be
// called from both threads.

#include "platform/storage/storage.h"

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace storage_test {

struct FlushStep {
    platform::WriteStage stage;
    std::string file;  // the file's name
    bool onWorker = false;

    bool operator==(const FlushStep&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const FlushStep& step) {
    return out << static_cast<int>(step.stage) << " " << step.file << (step.onWorker ? " (worker)" : " (caller)");
}

class FlushSteps {
public:
    // Whether a step is to fail; called under the lock.
    using Fails = std::function<bool(const FlushStep&)>;

    explicit FlushSteps(bool holdWorker = false, Fails fails = nullptr)
        : held_(holdWorker), fails_(std::move(fails)) {}

    platform::Storage::FailureHook hook() {
        return [this](platform::WriteStage stage, const std::filesystem::path& file) {
            std::unique_lock<std::mutex> lock(mutex_);
            const FlushStep step{stage, file.filename().string(), std::this_thread::get_id() != caller_};
            if (step.onWorker) released_.wait(lock, [this] { return !held_; });
            steps_.push_back(step);
            return fails_ && fails_(step);
        };
    }
    void release() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            held_ = false;
        }
        released_.notify_all();
    }
    std::vector<FlushStep> steps() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return steps_;
    }
    std::vector<FlushStep> stepsOn(bool worker) const {
        std::vector<FlushStep> chosen;
        for (const FlushStep& step : steps()) {
            if (step.onWorker == worker) chosen.push_back(step);
        }
        return chosen;
    }
    void clear() {
        std::lock_guard<std::mutex> lock(mutex_);
        steps_.clear();
    }

private:
    const std::thread::id caller_ = std::this_thread::get_id();
    mutable std::mutex mutex_;
    std::condition_variable released_;
    bool held_;
    Fails fails_;
    std::vector<FlushStep> steps_;
};

}  // namespace storage_test
