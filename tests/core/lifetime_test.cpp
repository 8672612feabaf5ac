/*
 * Checks when objects and components really go away, and what a scene load keeps or replaces. A
 * test builds its own engine, asks for a removal or a load, then runs frames before looking at the
 * outcome, mostly through handles that turn empty once their target is gone. The later tests add
 * Manager, a component that claims a place in the application registry when it wakes and destroys
 * its object when the claim is refused. That registry outlives a single engine, so the fixture
 * empties it around each test.
 */
#include "recorder.h"

#include "platform/core/registry.h"

#include <gtest/gtest.h>

using namespace platform;
using coretest::Journal;
using coretest::Recorder;

namespace {

TEST(Removal, IsDeferredToTheEndOfTheFrameAndEmptiesHandles) {
    // Declared before the engine so that it is destroyed after it: a Recorder holds a reference to
    // the journal and may still write while the engine is torn down.
    Journal journal;
    Engine engine;
    auto& target = engine.createObject("target");
    auto& rec = target.addComponent<Recorder>(journal, "t");
    // The child and the component are not destroyed by name; their handles must empty because the
    // object they belong to goes.
    auto& child = engine.createObject("child", &target.transform());
    Ref<GameObject> handle(&target);
    Ref<GameObject> childHandle(&child);
    Ref<Recorder> componentHandle(&rec);

    // Asks for the removal from inside an update, in the middle of a frame, and reads the victim
    // again straight afterwards. It then clears its pointer, so a later update would not touch an
    // object that is gone.
    struct Remover : Component {
        GameObject* victim = nullptr;
        bool sawItAfterwards = false;
        void update() override {
            if (!victim) return;
            engine().destroy(*victim);
            sawItAfterwards = victim->name() == "target";  // still there during the frame
            victim = nullptr;
        }
    };
    auto& remover = engine.createObject("remover").addComponent<Remover>();
    remover.victim = &target;
    engine.runFrame(1.0 / 60.0);

    EXPECT_TRUE(remover.sawItAfterwards);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(childHandle);
    EXPECT_FALSE(componentHandle);
    EXPECT_EQ(engine.find("target"), nullptr);
    EXPECT_EQ(journal.back(), "t:destroy");
    // Removal disables a component before destroying it, so the last two entries must stand in
    // that order.
    EXPECT_EQ(journal[journal.size() - 2], "t:disable");
}

TEST(Removal, ASlotReusedByANewObjectDoesNotRevive_OldHandles) {
    Engine engine;
    auto& first = engine.createObject("first");
    Ref<GameObject> old(&first);
    engine.destroy(first);
    // A frame of zero length is enough, as a removal without a delay waits for the end of the
    // frame and not for time to pass.
    engine.runFrame(0.0);
    auto& second = engine.createObject("second");
    EXPECT_FALSE(old);
    EXPECT_EQ(Ref<GameObject>(&second)->name(), "second");
}

TEST(Removal, DelayedRemovalWaitsGameSeconds) {
    Engine engine;
    auto& object = engine.createObject("coin");
    Ref<GameObject> handle(&object);
    // Half a second is 30 frames of 1/60 s. After 29 frames only about 0.483 s have passed and the
    // handle still holds; the 30th reaches 0.5 s.
    engine.destroy(object, 0.5f);
    engine.runFrames(29, 1.0 / 60.0);
    EXPECT_TRUE(handle);
    engine.runFrame(1.0 / 60.0);
    EXPECT_FALSE(handle);
}

TEST(Removal, ASingleComponentCanBeRemoved) {
    Journal journal;
    Engine engine;
    auto& object = engine.createObject("o");
    auto& rec = object.addComponent<Recorder>(journal, "r");
    // Lets the component live through one frame first, so it is removed from the middle of its
    // normal run.
    engine.runFrame(0.02);
    engine.destroy(rec);
    engine.runFrame(0.02);
    // The object itself must stay usable, since only its component was removed.
    EXPECT_EQ(object.getComponent<Recorder>(), nullptr);
    EXPECT_EQ(journal.back(), "r:destroy");
    engine.runFrame(0.02);
    EXPECT_EQ(journal.back(), "r:destroy");  // no more updates
}

TEST(Removal, RemovingInsideOnDestroyIsSafe) {
    Engine engine;
    // Asks for another removal while its own is being carried out, so the list of pending removals
    // grows while it is being worked through.
    struct Chain : Component {
        GameObject* next = nullptr;
        void onDestroy() override {
            if (next) engine().destroy(*next);
        }
    };
    auto& a = engine.createObject("a");
    auto& b = engine.createObject("b");
    a.addComponent<Chain>().next = &b;
    engine.destroy(a);
    engine.runFrame(0.0);
    // One frame must clear both objects: the request made during the removal is served in the same
    // frame and not left for the next.
    EXPECT_EQ(engine.objectCount(), 0u);
}

// --- single instances ------------------------------------------------------------

struct Manager : Component {
    static Manager* Instance() { return AppRegistry::get().instance<Manager>(); }
    explicit Manager(InstanceScope scope) : scope_(scope) {}
    // The claim is refused when another Manager already holds the place. The early return matters:
    // without it the losing copy would go on to mark its object as kept across scenes.
    void awake() override {
        if (!AppRegistry::get().claim(*this, scope_)) {
            engine().destroy(gameObject());  // a later copy removes itself
            return;
        }
        if (scope_ == InstanceScope::App) engine().keepAcrossScenes(gameObject());
    }
    InstanceScope scope_;
};

// A claim left over from an earlier test would make the next Manager remove itself, so the
// registry is emptied on both sides of a test.
class SingleInstances : public ::testing::Test {
protected:
    void SetUp() override { AppRegistry::get().reset(); }
    void TearDown() override { AppRegistry::get().reset(); }
};

TEST_F(SingleInstances, TheFirstOneStaysAndALaterOneRemovesItself) {
    Engine engine;
    auto& first = engine.createObject("first").addComponent<Manager>(InstanceScope::App);
    auto& secondObject = engine.createObject("second");
    secondObject.addComponent<Manager>(InstanceScope::App);
    // The second Manager has already lost its claim inside addComponent, but its object lives
    // until the end of a frame, so a handle can still be taken here.
    Ref<GameObject> second(&secondObject);
    engine.runFrame(0.0);
    EXPECT_EQ(Manager::Instance(), &first);
    EXPECT_FALSE(second);
}

TEST_F(SingleInstances, EmptyWhenTheInstanceIsRemoved) {
    Engine engine;
    auto& object = engine.createObject("m");
    object.addComponent<Manager>(InstanceScope::Scene);
    // No frame has run yet: a component added to an active object wakes, and so claims, within
    // addComponent.
    ASSERT_NE(Manager::Instance(), nullptr);
    engine.destroy(object);
    engine.runFrame(0.0);
    // Manager has no onDestroy that gives up its claim, so the place must empty through the
    // removal alone.
    EXPECT_EQ(Manager::Instance(), nullptr);
}

// --- scenes --------------------------------------------------------------------

TEST_F(SingleInstances, SceneLoadKeepsSurvivorsAndReplacesTheRest) {
    Engine engine;
    int menuBuilds = 0;
    engine.scenes().registerScene(0, "menu", [&](Engine& e) {
        ++menuBuilds;
        e.createObject("menu object");
        e.createObject("GameManager").addComponent<Manager>(InstanceScope::App);
    });
    engine.scenes().registerScene(2, "level1", [](Engine& e) { e.createObject("level object"); });

    ASSERT_TRUE(engine.scenes().load(0));
    engine.runFrame(0.0);
    EXPECT_EQ(engine.scenes().activeBuildIndex(), 0);
    // Kept to compare by address later: the same manager must survive, not an equal one made anew.
    Manager* manager = Manager::Instance();
    ASSERT_NE(manager, nullptr);

    auto load = engine.scenes().loadAsync("level1");
    ASSERT_NE(load, nullptr);
    float last = -1.0f;
    int frames = 0;
    // The cap of 100 frames turns a load that never finishes into a failed check instead of an
    // endless loop. Until the load is done the menu must stay the active scene and progress must
    // not fall.
    while (!load->isDone && frames < 100) {
        EXPECT_GE(load->progress, last);
        last = load->progress;
        EXPECT_EQ(engine.scenes().activeBuildIndex(), 0);
        engine.runFrame(1.0 / 60.0);
        ++frames;
    }
    EXPECT_GT(frames, 1) << "a background load spreads over several frames";
    EXPECT_FLOAT_EQ(load->progress, 1.0f);
    EXPECT_EQ(engine.scenes().activeBuildIndex(), 2);
    EXPECT_EQ(engine.scenes().activeName(), "level1");
    EXPECT_EQ(engine.find("menu object"), nullptr);
    EXPECT_NE(engine.find("level object"), nullptr);
    EXPECT_EQ(Manager::Instance(), manager) << "the app-wide manager survives";

    // Back to the menu: its builder makes a second manager, which removes itself.
    engine.scenes().load(0);
    engine.runFrames(2, 0.0);
    EXPECT_EQ(menuBuilds, 2);
    EXPECT_EQ(Manager::Instance(), manager);
    std::vector<GameObject*> managers;
    // Walks through the whole object list because a look-up by name gives one match and would not
    // reveal a second manager.
    for (const auto& o : engine.objects()) {
        if (o->name() == "GameManager") managers.push_back(o.get());
    }
    EXPECT_EQ(managers.size(), 1u);
}

// A loading screen with work of its own holds the switch: the load waits, ready, at 0.9.
TEST_F(SingleInstances, ABackgroundLoadWaitsAtNinetyPercentWhileItsActivationIsHeld) {
    Engine engine;
    engine.scenes().registerScene(0, "menu", [](Engine& e) { e.createObject("menu object"); });
    engine.scenes().registerScene(2, "level1", [](Engine& e) { e.createObject("level object"); });
    // The 20 frames run below are far more than these 4, so the held activation is the one thing
    // left that keeps the load from finishing.
    engine.scenes().setBackgroundLoadFrames(4);
    ASSERT_TRUE(engine.scenes().load(0));
    engine.runFrame(0.0);

    auto load = engine.scenes().loadAsync("level1");
    ASSERT_NE(load, nullptr);
    load->allowSceneActivation = false;
    engine.runFrames(20, 1.0 / 60.0);
    EXPECT_FALSE(load->isDone);
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_TRUE(engine.scenes().changing());
    EXPECT_NE(engine.find("menu object"), nullptr);

    load->allowSceneActivation = true;
    // The load was already waiting for permission, so a single frame must complete the switch.
    engine.runFrame(1.0 / 60.0);
    EXPECT_TRUE(load->isDone);
    EXPECT_FALSE(engine.scenes().changing());
    EXPECT_NE(engine.find("level object"), nullptr);
}

TEST_F(SingleInstances, UnknownSceneIsReportedAndNothingChanges) {
    Engine engine;
    // Has to exist before the failing calls, or their messages would not be captured. An unknown
    // scene gives false from load and a null pointer from loadAsync.
    LogCapture log;
    EXPECT_FALSE(engine.scenes().load(7));
    EXPECT_EQ(engine.scenes().loadAsync("nowhere"), nullptr);
    EXPECT_TRUE(log.contains("not registered"));
}

}  // namespace
