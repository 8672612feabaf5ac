/*
 * Checks the order in which the engine calls components, systems and sequences, and how frame time
 * turns into fixed steps. Recorders write each callback into a shared Journal as "name:event", and
 * the tests drive the engine with chosen frame lengths and compare the journal. The expected
 * counts rest on a fixed step of 0.02 seconds.
 */
#include "recorder.h"

#include <gtest/gtest.h>

using namespace platform;
using coretest::Journal;
using coretest::Recorder;

namespace {

// Starts an endless sequence in start, after the base class has noted its own call, so the journal
// also shows where sequences resume within a frame.
class SequenceRecorder : public Recorder {
public:
    using Recorder::Recorder;
    void start() override {
        Recorder::start();
        startSequence(loop());
    }
    Sequence loop() {
        for (;;) {
            // The wait comes before the note, so each "sequence" entry marks a resume after
            // NextFrame and not the call that started the loop.
            co_await NextFrame{};
            note("sequence");
        }
    }
};

TEST(FrameOrder, FixedStepsThenInputThenUpdatesThenSequencesThenLateWork) {
    Journal journal;
    Engine engine;
    engine.addSystem<coretest::RecordingSystem>(journal);
    engine.createObject("a").addComponent<SequenceRecorder>(journal, "a");
    engine.runFrame(0.02);  // first frame: start, one fixed step
    // Dropping the awake, enable and start entries leaves the journal with exactly one ordinary
    // frame to compare.
    journal.clear();
    // At 0.02 per step, 0.04 gives two steps. Each runs the component's fixed update and then
    // physics, before input is read once.
    engine.runFrame(0.04);  // two fixed steps
    const Journal expected{"a:fixed", "sys:physics", "a:fixed", "sys:physics", "sys:input",
                           "a:update", "a:sequence", "sys:late", "sys:render"};
    EXPECT_EQ(journal, expected);
}

TEST(FrameOrder, CreationCallbacksComeBeforeTheFirstUpdate) {
    Journal journal;
    Engine engine;
    engine.createObject("a").addComponent<Recorder>(journal, "a");
    EXPECT_EQ(journal, (Journal{"a:awake", "a:enable"}));
    engine.runFrame(0.01);  // less than a fixed step
    EXPECT_EQ(journal, (Journal{"a:awake", "a:enable", "a:start", "a:update"}));
    engine.runFrame(0.01);
    EXPECT_EQ(coretest::countOf(journal, "a:start"), 1u);
    // Neither frame of 0.01 fills a step alone. The first leaves its time over, and the second
    // brings the sum to 0.02, which gives the one fixed call.
    EXPECT_EQ(coretest::countOf(journal, "a:fixed"), 1u);
}

TEST(FrameOrder, TemplateComponentsAwakeOnlyWhenTheWholeTemplateIsBuilt) {
    Journal journal;
    Engine engine;
    struct Finder : Component {
        bool sawSibling = false;
        // The sibling is added after Finder in the recipe, so this is true only if awake waits
        // until the recipe has returned.
        void awake() override { sawSibling = gameObject().getComponent<Recorder>() != nullptr; }
    };
    Finder* finder = nullptr;
    Template recipe = [&](GameObject& root) {
        finder = &root.addComponent<Finder>();
        journal.push_back("built finder");
        root.addComponent<Recorder>(journal, "late");
        engine.createObject("child", &root.transform()).addComponent<Recorder>(journal, "child");
    };
    engine.instantiate(recipe, {3, 4, 0});
    ASSERT_NE(finder, nullptr);
    EXPECT_TRUE(finder->sawSibling);
    // The child is made with createObject inside the recipe, yet its awake is held back too.
    // Parents come before children once the callbacks run.
    EXPECT_EQ(journal, (Journal{"built finder", "late:awake", "late:enable", "child:awake", "child:enable"}));
    EXPECT_EQ(finder->transform().position(), (Vec3{3, 4, 0}));
}

TEST(FrameOrder, ATemplateIsBuiltWhereItsCloneGoes) {
    Engine engine;
    auto& parent = engine.createObject("carrier");
    parent.transform().setPosition({10, 0, 0});
    Vec3 seenWhileBuilt{};
    Template recipe = [&](GameObject& root) {
        seenWhileBuilt = root.transform().position();
        root.transform().setPosition({-50, -50, 0});  // the clone's pose still wins
    };
    // The position is in world space even with a parent: the carrier stands at x 10, and the clone
    // must still be at 3, not 13.
    GameObject& clone = engine.instantiate(recipe, {3, 4, 0}, {}, &parent.transform());
    EXPECT_EQ(seenWhileBuilt, (Vec3{3, 4, 0}));
    EXPECT_EQ(clone.transform().position(), (Vec3{3, 4, 0}));
}

TEST(FrameOrder, DisabledComponentGetsNoUpdatesAndStartsWhenEnabled) {
    Journal journal;
    Engine engine;
    auto& rec = engine.createObject("a").addComponent<Recorder>(journal, "a");
    // Awake and enable have already run inside addComponent, so this gives the one disable counted
    // below. Start has not run yet and stays pending until the component is enabled.
    rec.setEnabled(false);
    engine.runFrame(0.02);
    EXPECT_EQ(coretest::countOf(journal, "a:update"), 0u);
    EXPECT_EQ(coretest::countOf(journal, "a:start"), 0u);
    rec.setEnabled(true);
    engine.runFrame(0.02);
    EXPECT_EQ(coretest::countOf(journal, "a:start"), 1u);
    EXPECT_EQ(coretest::countOf(journal, "a:update"), 1u);
    EXPECT_EQ(coretest::countOf(journal, "a:disable"), 1u);
}

TEST(FrameOrder, InactiveObjectDefersAwakeUntilActivated) {
    Journal journal;
    Engine engine;
    auto& parent = engine.createObject("parent");
    parent.setActive(false);
    // The child's own active flag is untouched. Its inactive parent alone holds back awake and
    // enable, and switching the parent on delivers both at once.
    engine.createObject("child", &parent.transform()).addComponent<Recorder>(journal, "child");
    EXPECT_TRUE(journal.empty());
    parent.setActive(true);
    EXPECT_EQ(journal, (Journal{"child:awake", "child:enable"}));
    parent.setActive(false);
    EXPECT_EQ(journal.back(), "child:disable");
}

struct TimeCase {
    const char* name;
    float timeScale;
    double frame;
    int frames;
    int expectedFixedSteps;
};

class FixedStepCount : public ::testing::TestWithParam<TimeCase> {};

// The steps follow scaled time. Sixty frames of 1/60 make one second, or 50 steps. At half speed,
// 100 frames of 0.02 also make one game second, so 50 again. A scale of 0 gives none.
TEST_P(FixedStepCount, FollowsGameTime) {
    const TimeCase& c = GetParam();
    Journal journal;
    Engine engine;
    engine.createObject("a").addComponent<Recorder>(journal, "a");
    engine.setTimeScale(c.timeScale);
    engine.runFrames(c.frames, c.frame);
    EXPECT_EQ(static_cast<int>(coretest::countOf(journal, "a:fixed")), c.expectedFixedSteps);
}

INSTANTIATE_TEST_SUITE_P(Cases, FixedStepCount,
                         ::testing::Values(TimeCase{"one_second", 1.0f, 1.0 / 60.0, 60, 50},
                                           TimeCase{"paused", 0.0f, 1.0 / 60.0, 60, 0},
                                           TimeCase{"half_speed", 0.5f, 0.02, 100, 50},
                                           // A two-second stall counts as one capped frame of 5 steps.
                                           TimeCase{"stall_is_capped", 1.0f, 2.0, 1, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Time, PausedGameTimeStandsStillWhileRealTimeRuns) {
    Engine engine;
    engine.setTimeScale(0.0f);
    engine.runFrames(30, 1.0 / 60.0);
    EXPECT_DOUBLE_EQ(engine.time().time, 0.0);
    // Thirty frames of 1/60 add up to 0.5 real seconds, while the scaled clock and its delta stay
    // at 0.
    EXPECT_NEAR(engine.time().realtimeSinceStartup, 0.5, 1e-9);
    EXPECT_FLOAT_EQ(engine.time().deltaTime, 0.0f);
    EXPECT_NEAR(engine.time().unscaledDeltaTime, 1.0 / 60.0, 1e-6);
}

}  // namespace
