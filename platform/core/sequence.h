#pragma once
// Timed sequences: C++20 coroutines started on a component. A sequence runs at
// once up to its first wait, then the engine resumes it between frames.
//
//   Sequence Soldier::attackLoop() {
//       for (;;) {
//           swing();
//           co_await WaitSeconds{timeWaitAttackSet};
//       }
//   }
//   ...  startSequence(attackLoop());
//
// Waiting writes into the coroutine's own frame: no heap allocation per wait.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace platform {

class Scheduler;

using SequenceId = std::uint32_t;

enum class WaitKind : std::uint8_t { None, GameSeconds, RealSeconds, Frames, Child };

struct WaitState {
    WaitKind kind = WaitKind::None;
    double until = 0.0;          // game or real time, by kind
    std::uint64_t frame = 0;     // for WaitKind::Frames
    SequenceId child = 0;        // for WaitKind::Child
};

class [[nodiscard]] Sequence {
public:
    struct promise_type {
        Scheduler* scheduler = nullptr;
        SequenceId id = 0;
        WaitState wait;

        Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : handle_(h) {}
    Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Sequence& operator=(Sequence&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() {
        if (handle_) handle_.destroy();
    }

    Handle release() { return std::exchange(handle_, {}); }

    // co_await on a sequence starts it on the awaiting sequence's owner and waits
    // until it has finished.
    struct ChildAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child; }
        bool await_suspend(Handle parent);
        void await_resume() const noexcept {}
    };
    ChildAwaiter operator co_await() && { return ChildAwaiter{release()}; }

private:
    Handle handle_;
};

// Waits the given seconds of game time (stops while the time scale is 0).
struct WaitSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Waits the given seconds of real time (runs on while the game is paused).
struct WaitRealSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Waits until the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

}  // namespace platform
