/*
 * Drives coroutines kept as entries in a vector. start() adds an entry and resumes it at once; the
 * awaiters at the end write into the promise what the sequence waits for, and resumeDue() checks
 * that against the clocks. Awaiting another sequence adds a child entry, whose end resumes the
 * parent. onStack_ lists the sequences in the middle of a resume: their frames must not be
 * destroyed, so kill() just marks them dead and resume() cleans up. Dead entries stay in the
 * vector until a pass is over, which keeps indices valid while sequences run.
 */
#include "platform/core/scheduler.h"

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"

#include <algorithm>

namespace platform {

namespace {
// Game time is a sum of frame times; allow for rounding when comparing with a deadline.
constexpr double kDeadlineSlack = 1e-9;
}  // namespace

Scheduler::Scheduler(const Time& time) : time_(time) { entries_.reserve(64); }

Scheduler::~Scheduler() { clear(); }

SequenceId Scheduler::start(Component& owner, Sequence sequence) {
    Sequence::Handle handle = sequence.release();
    if (!handle) return 0;
    SequenceId id = add(&owner, handle, 0);
    resume(entries_.size() - 1);
    // The sequence may have finished or been stopped during its first run; 0 is never handed out
    // as an id at the start, since nextId_ begins at 1.
    return isRunning(id) ? id : 0;
}

SequenceId Scheduler::add(Component* owner, Sequence::Handle handle, SequenceId parent) {
    SequenceId id = nextId_++;
    handle.promise().scheduler = this;
    handle.promise().id = id;
    entries_.push_back(Entry{handle, Ref<Component>(owner), owner, id, parent, false});
    return id;
}

void Scheduler::resume(std::size_t index) {
    const SequenceId id = entries_[index].id;
    if (onStack_.capacity() == 0) onStack_.reserve(16);
    // The handle is copied out because entries_ may reallocate during the call below.
    Sequence::Handle handle = entries_[index].handle;
    // The old wait is cleared first; the next co_await writes a new one.
    handle.promise().wait = {};
    onStack_.push_back(id);
    handle.resume();
    onStack_.pop_back();

    // The vector may have grown while the sequence ran, but entries only move when
    // compacted, which never happens while a sequence is being resumed.
    Entry& entry = entries_[index];
    // A sequence killed while it ran is suspended by now, so its frame can be destroyed here.
    if (entry.dead || handle.done()) {
        const SequenceId parent = entry.parent;
        const bool finished = handle.done() && !entry.dead;
        handle.destroy();
        entry.handle = {};
        entry.dead = true;
        needsCompact_ = true;
        // A parent whose child was stopped is not resumed here; isDue() lets it go on in a later
        // pass.
        if (finished && parent != 0) {
            std::size_t p = indexOf(parent);
            // A parent still on the stack is inside ChildAwaiter::await_suspend(), which makes it
            // carry on by returning false. Resuming it here as well would run it twice.
            if (p != npos && !entries_[p].dead && entries_[p].handle.promise().wait.kind == WaitKind::Child &&
                !isOnStack(parent)) {
                resume(p);
            }
        }
    }
}

bool Scheduler::isOnStack(SequenceId id) const {
    return std::find(onStack_.begin(), onStack_.end(), id) != onStack_.end();
}

std::size_t Scheduler::indexOf(SequenceId id) const {
    // Searched from the back, where the newest entries are.
    for (std::size_t i = entries_.size(); i-- > 0;) {
        if (entries_[i].id == id) return i;
    }
    return npos;
}

Scheduler::Entry* Scheduler::find(SequenceId id) {
    std::size_t i = indexOf(id);
    return i == npos ? nullptr : &entries_[i];
}

const Scheduler::Entry* Scheduler::find(SequenceId id) const {
    std::size_t i = indexOf(id);
    return i == npos ? nullptr : &entries_[i];
}

void Scheduler::kill(Entry& entry) {
    if (entry.dead) return;
    entry.dead = true;
    needsCompact_ = true;
    // A sequence that is running right now (it stopped itself, or deactivated its
    // own object) is destroyed when it next suspends, not under its own feet.
    if (!isOnStack(entry.id) && entry.handle) {
        entry.handle.destroy();
        entry.handle = {};
    }
}

void Scheduler::stop(SequenceId id) {
    if (Entry* entry = find(id)) kill(*entry);
}

void Scheduler::stopAll(const Component& owner) {
    for (Entry& entry : entries_) {
        // Compares addresses without following the pointer.
        if (entry.ownerRaw == &owner) kill(entry);
    }
}

bool Scheduler::isRunning(SequenceId id) const {
    const Entry* entry = find(id);
    return entry && !entry->dead;
}

std::size_t Scheduler::runningCount() const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.dead; }));
}

bool Scheduler::isDue(const Entry& entry) const {
    const WaitState& wait = entry.handle.promise().wait;
    switch (wait.kind) {
        case WaitKind::None: return true;
        // Waiting 2.5 seconds from time 10 sets until to 12.5; the sequence is due in the first
        // pass where the clock has reached that, give or take the slack.
        case WaitKind::GameSeconds: return time_.time + kDeadlineSlack >= wait.until;
        case WaitKind::RealSeconds: return time_.realtimeSinceStartup + kDeadlineSlack >= wait.until;
        case WaitKind::Frames: return time_.frameCount >= wait.frame;
        case WaitKind::Child: {
            // A child that was stopped from outside releases its parent.
            const Entry* child = find(wait.child);
            return child == nullptr || child->dead;
        }
    }
    return false;
}

void Scheduler::resumeDue() {
    const std::size_t count = entries_.size();  // sequences started during this pass wait for the next
    for (std::size_t i = 0; i < count; ++i) {
        // This reference must not be used after resume(), which may grow the vector and move the
        // entries.
        Entry& entry = entries_[i];
        if (entry.dead) continue;
        Component* owner = entry.owner.get();
        // A sequence of an inactive object is ended, not paused; activating the object again does
        // not bring it back.
        if (owner == nullptr || !owner->gameObject().activeInHierarchy() || owner->gameObject().isBeingDestroyed()) {
            kill(entry);
            continue;
        }
        if (isDue(entry)) resume(i);
    }
    if (needsCompact_ && onStack_.empty()) compact();
}

void Scheduler::compact() {
    // A dead entry that still has its handle belongs to a sequence being resumed, and resume() has
    // yet to destroy it.
    std::erase_if(entries_, [](const Entry& e) { return e.dead && !e.handle; });
    needsCompact_ = false;
}

// Call it from outside any sequence: destroying a coroutine that is not suspended is undefined
// behaviour.
void Scheduler::clear() {
    for (Entry& entry : entries_) {
        if (entry.handle) entry.handle.destroy();
    }
    entries_.clear();
}

// --- awaiters -------------------------------------------------------------------

void WaitSeconds::await_suspend(Sequence::Handle h) const noexcept {
    auto& promise = h.promise();
    promise.wait = {WaitKind::GameSeconds, promise.scheduler->time().time + seconds, 0, 0};
}

void WaitRealSeconds::await_suspend(Sequence::Handle h) const noexcept {
    auto& promise = h.promise();
    promise.wait = {WaitKind::RealSeconds, promise.scheduler->time().realtimeSinceStartup + seconds, 0, 0};
}

void NextFrame::await_suspend(Sequence::Handle h) const noexcept {
    auto& promise = h.promise();
    // Awaited in frame 100, this is due once frameCount is 101 or more.
    promise.wait = {WaitKind::Frames, 0.0, promise.scheduler->time().frameCount + 1, 0};
}

bool Sequence::ChildAwaiter::await_suspend(Handle parent) {
    Scheduler& scheduler = *parent.promise().scheduler;
    const SequenceId parentId = parent.promise().id;
    Scheduler::Entry* parentEntry = scheduler.find(parentId);
    // Read before add(), which may reallocate entries_ and leave parentEntry dangling.
    Component* owner = parentEntry ? parentEntry->ownerRaw : nullptr;
    parent.promise().wait = {WaitKind::Child, 0.0, 0, 0};
    const SequenceId childId = scheduler.add(owner, child, parentId);
    parent.promise().wait.child = childId;
    // The new entry owns the child's frame from here on.
    child = {};
    scheduler.resume(scheduler.entries_.size() - 1);
    // Finished without waiting: carry on in the parent at once.
    return scheduler.isRunning(childId);
}

}  // namespace platform
