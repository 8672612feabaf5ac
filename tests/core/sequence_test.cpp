/*
 * Pins down when a coroutine sequence runs, waits and stops together with its host object. A test
 * starts a sequence through a Host component, runs frames of fixed length and compares what the
 * coroutine wrote into a journal; the scheduler's running count shows whether it has let go of the
 * sequence. The coroutines keep references to journals and counters, which are therefore declared
 * before the engine, so that they still exist when the engine drops an unfinished sequence.
 */
#include "recorder.h"

#include <gtest/gtest.h>

#include <functional>

using namespace platform;
using coretest::Journal;

namespace {

// A component that runs whatever sequence a test hands it.
struct Host : Component {
    // Asks for no per-frame callbacks; sequences started through it must run all the same.
    Host() : Component(Tick::None) {}
};

// The callback is taken by value so that it lives in the coroutine frame: it is called after the
// first wait, when the caller's temporary is long gone.
Sequence waits(Journal& j, std::function<void()> midway = {}) {
    j.push_back("begin");
    co_await WaitSeconds{1.0};
    j.push_back("after game second");
    if (midway) midway();
    co_await WaitRealSeconds{1.0};
    j.push_back("after real second");
    co_await NextFrame{};
    j.push_back("next frame");
}

TEST(Sequences, RunAtOnceToTheFirstWait) {
    Journal j;
    Engine engine;
    auto& host = engine.createObject("host").addComponent<Host>();
    host.startSequence(waits(j));
    EXPECT_EQ(j, (Journal{"begin"}));
}

TEST(Sequences, GameWaitsStopAtTimeScaleZeroButRealWaitsRunOn) {
    Journal j;
    Engine engine;
    auto& host = engine.createObject("host").addComponent<Host>();
    // The callback stops game time as soon as the first wait is over, so the real-time wait that
    // follows runs at time scale 0.
    host.startSequence(waits(j, [&] { engine.setTimeScale(0.0f); }));
    // 59 frames of 1/60 s are about 0.983 s, just short of the wait; the 60th frame completes it.
    // The same count is used for the real second below.
    engine.runFrames(59, 1.0 / 60.0);
    EXPECT_EQ(j.size(), 1u);
    engine.runFrame(1.0 / 60.0);
    ASSERT_EQ(j.size(), 2u);  // one game second; the time scale is now 0
    engine.runFrames(59, 1.0 / 60.0);
    EXPECT_EQ(j.size(), 2u);
    engine.runFrame(1.0 / 60.0);
    EXPECT_EQ(j.back(), "after real second");
    engine.runFrame(1.0 / 60.0);
    EXPECT_EQ(j.back(), "next frame");
    EXPECT_EQ(engine.scheduler().runningCount(), 0u);
}

TEST(Sequences, PausedGameWaitNeverFinishes) {
    Journal j;
    Engine engine;
    auto& host = engine.createObject("host").addComponent<Host>();
    engine.setTimeScale(0.0f);
    host.startSequence(waits(j));
    // Ten real seconds pass, but none of game time.
    engine.runFrames(600, 1.0 / 60.0);
    EXPECT_EQ(j, (Journal{"begin"}));
}

Sequence child(Journal& j) {
    j.push_back("child begin");
    co_await NextFrame{};
    j.push_back("child end");
}

// Finishes without waiting once, so whoever awaits it must carry on within the same call.
Sequence instant(Journal& j) {
    j.push_back("instant");
    co_return;
}

Sequence parent(Journal& j) {
    j.push_back("parent begin");
    co_await instant(j);
    j.push_back("parent after instant");
    co_await child(j);
    j.push_back("parent end");
}

TEST(Sequences, ASequenceMayStartAndAwaitAnother) {
    Journal j;
    Engine engine;
    auto& host = engine.createObject("host").addComponent<Host>();
    host.startSequence(parent(j));
    EXPECT_EQ(j, (Journal{"parent begin", "instant", "parent after instant", "child begin"}));
    // A NextFrame awaited outside a frame is not over in the first frame that follows, so nothing
    // changes here. The second frame resumes the child, and its end lets the parent finish in that
    // same frame.
    engine.runFrame(1.0 / 60.0);
    EXPECT_EQ(j, (Journal{"parent begin", "instant", "parent after instant", "child begin"}));
    engine.runFrame(1.0 / 60.0);
    EXPECT_EQ(j.back(), "parent end");
    EXPECT_EQ(engine.scheduler().runningCount(), 0u);
}

// The loop has no end, so the guard's destructor runs only when the coroutine frame itself is
// destroyed. A count back at 0 therefore proves that the frame was freed and not merely left
// unresumed.
Sequence forever(Journal& j, int& alive) {
    struct Guard {
        int& n;
        ~Guard() { --n; }
    } guard{alive};
    ++alive;
    for (;;) {
        co_await NextFrame{};
        j.push_back("tick");
    }
}

struct StopCase {
    const char* name;
    std::function<void(Engine&, GameObject&)> stop;
};

class SequenceStops : public ::testing::TestWithParam<StopCase> {};

TEST_P(SequenceStops, WhenItsObjectGoesAway) {
    Journal j;
    int alive = 0;
    Engine engine;
    auto& object = engine.createObject("host");
    auto& host = object.addComponent<Host>();
    host.startSequence(forever(j, alive));
    // The first tick comes in the second frame, so two frames are needed to have the sequence
    // running before it is stopped.
    engine.runFrame(1.0 / 60.0);
    engine.runFrame(1.0 / 60.0);
    ASSERT_EQ(j.size(), 1u);
    GetParam().stop(engine, object);
    engine.runFrames(3, 1.0 / 60.0);
    EXPECT_EQ(j.size(), 1u);
    EXPECT_EQ(alive, 0) << "the coroutine frame (and its locals) must be gone";
}

// The last argument builds the test names from the case names, which GoogleTest limits to letters,
// digits and underscores and wants unique.
INSTANTIATE_TEST_SUITE_P(Cases, SequenceStops,
                         ::testing::Values(StopCase{"deactivated", [](Engine&, GameObject& o) { o.setActive(false); }},
                                           StopCase{"parent_deactivated",
                                                    [](Engine& e, GameObject& o) {
                                                        auto& p = e.createObject("p");
                                                        o.transform().setParent(&p.transform());
                                                        // The object's own active flag is untouched; it
                                                        // becomes inactive through its parent, and that must
                                                        // stop the sequence as well.
                                                        p.setActive(false);
                                                    }},
                                           StopCase{"destroyed", [](Engine& e, GameObject& o) { e.destroy(o); }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Sequences, DisablingTheComponentAloneKeepsItRunning) {
    Journal j;
    int alive = 0;
    Engine engine;
    auto& host = engine.createObject("host").addComponent<Host>();
    host.startSequence(forever(j, alive));
    host.setEnabled(false);
    engine.runFrames(3, 1.0 / 60.0);
    // Three frames give two ticks, as the first frame only passes the wait. Sequences depend on
    // the object being active, not on the component being enabled.
    EXPECT_EQ(j.size(), 2u);
}

TEST(Sequences, ASequenceMayDeactivateItsOwnObject) {
    Journal j;
    Engine engine;
    auto& object = engine.createObject("enemy");
    auto& host = object.addComponent<Host>();
    // Object and journal come in as parameters because captures would live in the lambda object,
    // while parameters are stored in the coroutine's own frame.
    auto removal = [](GameObject& self, Journal& journal) -> Sequence {
        co_await WaitSeconds{0.5};
        // The running coroutine is not cut off here: it goes on to its next wait, which is why
        // "deactivated" is still written, and is not resumed after that.
        self.setActive(false);
        journal.push_back("deactivated");
        co_await NextFrame{};
        journal.push_back("must not run");
    };
    host.startSequence(removal(object, j));
    engine.runFrames(40, 1.0 / 60.0);
    EXPECT_EQ(j, (Journal{"deactivated"}));
    EXPECT_EQ(engine.scheduler().runningCount(), 0u);
}

TEST(Sequences, InactiveObjectCannotStartOne) {
    Journal j;
    Engine engine;
    auto& object = engine.createObject("host");
    auto& host = object.addComponent<Host>();
    object.setActive(false);
    // The refused start returns 0 in place of an id. The empty journal also shows that calling the
    // coroutine function does not run its body; starting the sequence does.
    EXPECT_EQ(host.startSequence(waits(j)), 0u);
    EXPECT_TRUE(j.empty());
}

TEST(Sequences, StopByIdLeavesTheOthers) {
    Journal a, b;
    int alive = 0;
    Engine engine;
    auto& host = engine.createObject("host").addComponent<Host>();
    SequenceId first = host.startSequence(forever(a, alive));
    host.startSequence(forever(b, alive));
    // Stopped before any frame has run, so the first journal stays empty while the second gets its
    // two ticks in three frames.
    host.stopSequence(first);
    engine.runFrames(3, 1.0 / 60.0);
    EXPECT_TRUE(a.empty());
    EXPECT_EQ(b.size(), 2u);
}

}  // namespace
