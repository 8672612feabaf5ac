#pragma once
// Runs the timed sequences of every component: starts them, resumes those whose
// wait is over once per frame, and stops those whose owner went away.

#include "platform/core/handle.h"
#include "platform/core/sequence.h"

#include <vector>

namespace platform {

class Component;
struct Time;

class Scheduler {
public:
    explicit Scheduler(const Time& time);
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Runs the sequence to its first wait; returns 0 if it finished right away.
    SequenceId start(Component& owner, Sequence sequence);
    void stop(SequenceId id);
    void stopAll(const Component& owner);
    bool isRunning(SequenceId id) const;

    // Resumes every sequence whose wait is over (called once per frame).
    void resumeDue();
    // Destroys every sequence (engine shutdown).
    void clear();

    std::size_t runningCount() const;
    const Time& time() const { return time_; }

private:
    friend struct Sequence::ChildAwaiter;
    struct Entry {
        Sequence::Handle handle;
        Ref<Component> owner;
        Component* ownerRaw = nullptr;
        SequenceId id = 0;
        SequenceId parent = 0;  // the sequence waiting for this one, if any
        bool dead = false;
    };

    SequenceId add(Component* owner, Sequence::Handle handle, SequenceId parent);
    // Resumes an entry; when it finishes, resumes the parent waiting for it.
    void resume(std::size_t index);
    Entry* find(SequenceId id);
    const Entry* find(SequenceId id) const;
    std::size_t indexOf(SequenceId id) const;
    void kill(Entry& entry);
    bool isDue(const Entry& entry) const;
    void compact();
    bool isOnStack(SequenceId id) const;

    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    const Time& time_;
    std::vector<Entry> entries_;
    std::vector<SequenceId> onStack_;  // sequences being resumed right now, innermost last
    SequenceId nextId_ = 1;
    bool needsCompact_ = false;
};

}  // namespace platform
