/*
 * Checks how a component becomes the one instance of its type, how links and published views lead
 * to it, and how removals and scene loads release it. A candidate claims its place in the
 * application registry when it wakes; if the place is taken, the later copy is removed without a
 * single callback. Links and views read the same registry, so they follow a change of instance.
 * The registry is shared by the tests, and the fixture empties it before and after each one.
 */
#include "platform/core/single_instance.h"
#include "platform/core/engine.h"
#include "platform/core/link.h"
#include "platform/core/log.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>

using namespace platform;

namespace singletest {

// What every instance went through; a removed later copy must have gone through nothing.
struct Calls {
    int awake = 0;
    int start = 0;
    int update = 0;
    int destroy = 0;
};

// Passes the derived type and its scope on to SingleInstance and counts the callbacks that arrive.
// The awake override calls no base version, so claiming must not depend on derived types doing
// that. The counters are held by reference and have to outlive the component.
template <class Self, InstanceScope Scope>
struct Counted : SingleInstance<Self, Scope> {
    explicit Counted(Calls& calls) : calls_(calls) {}
    void awake() override { ++calls_.awake; }
    void start() override { ++calls_.start; }
    void update() override { ++calls_.update; }
    void onDestroy() override { ++calls_.destroy; }
    Calls& calls_;
};

// One type per scope, as the scope is part of the type and each type has its own instance.
struct LevelPiece : Counted<LevelPiece, InstanceScope::Scene> {
    using Counted::Counted;
};
struct AppPiece : Counted<AppPiece, InstanceScope::App> {
    using Counted::Counted;
};

// An interface the scene reaches one component by.
struct Counter {
    virtual ~Counter() = default;
    virtual int count() const = 0;
};

// A single instance that stands for Counter through a part of itself.
struct Tally : SingleInstance<Tally, InstanceScope::Scene> {
    // Tally itself is not a Counter; it publishes this member, which lives exactly as long as
    // Tally. The 7 here and the 1 of LooseCounter tell a test who answers.
    struct Part final : Counter {
        int count() const override { return 7; }
    };
    // The result is false when something else already stands for Counter. Tally remains the
    // instance of its own type in that case.
    void awake() override { published = publishAs<Counter>(part); }
    Part part;
    bool published = false;
};

// Any other component that serves Counter, published by hand.
struct LooseCounter : Component, Counter {
    int count() const override { return 1; }
    void awake() override { publishView<Counter>(*this, InstanceScope::Scene); }
    // Not being a single instance, it has to withdraw its view itself. This also runs for a copy
    // whose publishing was refused, and must then leave the first one's view in place.
    void onDestroy() override { withdrawView<Counter>(*this); }
};

// A component that reaches a single instance through a link.
struct Reader : Component {
    // A link needs no set-up: left alone, it finds the current instance when it is read.
    Link<LevelPiece> piece;
    Link<const AppPiece> app;
};

}  // namespace singletest

namespace {

using namespace singletest;

// TearDown runs while the engine member still exists, so components left over at the end are
// destroyed after the registry was emptied.
class SingleInstanceTest : public ::testing::Test {
protected:
    void SetUp() override { AppRegistry::get().reset(); }
    void TearDown() override { AppRegistry::get().reset(); }

    // The engine owns the component; the reference is good until the component is removed.
    template <class T>
    T& add(const std::string& name, Calls& calls) {
        return engine.createObject(name).addComponent<T>(calls);
    }
    // Counters that outlive the engine (its removal at the end still calls onDestroy).
    Calls& calls() { return counters_.emplace_back(); }

    // A deque, because adding at its end leaves references to earlier elements valid; a vector
    // could move them. It stands before the engine so that it is destroyed after it.
    std::deque<Calls> counters_;
    Engine engine;
};

// The later copy goes, whatever its scope and wherever it sits; its object stays.
template <class T>
void laterCopyRemovesItself(bool onTheSameObject) {
    Calls first, later;
    Engine engine;  // goes before the counters it still calls into
    T& instance = engine.createObject("first").template addComponent<T>(first);
    // In the same-object case the later copy is added right beside the first, so its removal must
    // take the one component and not the object.
    GameObject& otherObject = onTheSameObject ? instance.gameObject() : engine.createObject("second");
    // Starts after the first copy was added, so the single line counted below can only concern the
    // later one.
    LogCapture log;
    otherObject.template addComponent<T>(later);
    engine.runFrames(2, 0.02);

    EXPECT_EQ(T::Instance(), &instance);
    EXPECT_TRUE(instance.isInstance());
    int copies = 0;
    for (const auto& object : engine.objects()) copies += object->template getComponent<T>() != nullptr ? 1 : 0;
    EXPECT_EQ(copies, 1) << "the later component is removed";
    EXPECT_TRUE(otherObject.activeSelf()) << "its object stays";
    // The sum includes onDestroy: a copy that never woke must not be told of its end either.
    EXPECT_EQ(later.awake + later.start + later.update + later.destroy, 0) << "the later copy never wakes";
    EXPECT_EQ(first.awake, 1);
    EXPECT_EQ(first.start, 1);
    EXPECT_EQ(log.count(std::string(detail::typeName<T>()) + ":"), 1u) << "one line names the type";
    EXPECT_TRUE(log.contains("singletest::")) << "the name is readable";
}

TEST_F(SingleInstanceTest, ASecondCandidateRemovesItselfAndTheFirstStays) {
    struct Case {
        const char* what;
        bool app;
        bool sameObject;
    };
    // Both scopes combined with both places the later copy can sit.
    const Case cases[] = {
        {"per scene, another object", false, false},
        {"per scene, the same object", false, true},
        {"per app, another object", true, false},
        {"per app, the same object", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases run inside one test, where the fixture does not step in between them, and each
        // type is used twice. Without this reset a case would start from the registry state the
        // previous one left.
        AppRegistry::get().reset();
        if (c.app) {
            laterCopyRemovesItself<AppPiece>(c.sameObject);
        } else {
            laterCopyRemovesItself<LevelPiece>(c.sameObject);
        }
    }
}

TEST_F(SingleInstanceTest, TheInstanceIsReleasedWhenRemovedAndTheNextCandidateTakesOver) {
    Calls& first = calls();
    Calls& next = calls();
    LevelPiece& piece = add<LevelPiece>("first", first);
    ASSERT_EQ(LevelPiece::Instance(), &piece);
    // Removes the component alone; the object called "first" stays.
    engine.destroy(piece);
    engine.runFrame(0.02);
    EXPECT_EQ(LevelPiece::Instance(), nullptr);
    EXPECT_EQ(first.destroy, 1);

    // A copy waiting on an inactive object claims when it wakes, not when it was added.
    GameObject& waiting = engine.createObject("waiting");
    waiting.setActive(false);
    LevelPiece& successor = waiting.addComponent<LevelPiece>(next);
    EXPECT_EQ(LevelPiece::Instance(), nullptr);
    // Activation wakes the component within this call, so the claim is already visible on the next
    // line without a frame.
    waiting.setActive(true);
    EXPECT_EQ(LevelPiece::Instance(), &successor);
    EXPECT_EQ(next.awake, 1);
}

TEST_F(SingleInstanceTest, SceneLoadsKeepTheAppInstanceAndReplaceTheSceneOne) {
    // Each scene has counters of its own, so a count tells which scene's builder made the
    // component that woke.
    Calls& menuPieces = calls();
    Calls& menuApps = calls();
    Calls& levelPieces = calls();
    Calls& levelApps = calls();
    engine.scenes().registerScene(0, "menu", [&](Engine& e) {
        e.createObject("piece").addComponent<LevelPiece>(menuPieces);
        e.createObject("app").addComponent<AppPiece>(menuApps);
    });
    engine.scenes().registerScene(2, "level", [&](Engine& e) {
        e.createObject("piece").addComponent<LevelPiece>(levelPieces);
        e.createObject("app").addComponent<AppPiece>(levelApps);
    });
    ASSERT_TRUE(engine.scenes().load(0));
    engine.runFrames(2, 0.02);
    AppPiece* app = AppPiece::Instance();
    LevelPiece* menuPiece = LevelPiece::Instance();
    ASSERT_NE(app, nullptr);
    ASSERT_NE(menuPiece, nullptr);
    EXPECT_TRUE(app->gameObject().survivesSceneLoad()) << "an app-wide instance on a root object is kept";
    EXPECT_FALSE(menuPiece->gameObject().survivesSceneLoad());

    struct Step {
        int buildIndex;
        Calls& scenePieces;
        Calls& sceneApps;
    };
    // Loads the level and then the menu again. Both builders make an app-wide piece, and both
    // times it meets the one kept from the first menu load.
    const Step steps[] = {{2, levelPieces, levelApps}, {0, menuPieces, menuApps}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.buildIndex);
        // Taken before the load, since the menu's counters already hold the wake-ups of its first
        // load.
        const int piecesBefore = step.scenePieces.awake;
        const int appsBefore = step.sceneApps.awake;
        ASSERT_TRUE(engine.scenes().load(step.buildIndex));
        engine.runFrames(2, 0.02);
        EXPECT_EQ(AppPiece::Instance(), app) << "the app-wide instance survives";
        EXPECT_EQ(step.sceneApps.awake, appsBefore) << "the new scene's app-wide copy removed itself";
        // Looked up afresh after the load, because the piece of the previous scene has been
        // destroyed with it.
        LevelPiece* piece = LevelPiece::Instance();
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(step.scenePieces.awake, piecesBefore + 1) << "the new scene's own instance took over";
        EXPECT_EQ(piece->gameObject().name(), "piece");
    }
    // One wake-up for the menu, from its first load; none for the level, whose only copy lost its
    // claim.
    EXPECT_EQ(menuApps.awake, 1);
    EXPECT_EQ(levelApps.awake, 0);
}

TEST_F(SingleInstanceTest, ASceneInstanceThatOutlivesItsSceneIsReleasedWithIt) {
    // Kept across the load by hand: it lives on, but it is no longer the scene's instance.
    engine.scenes().registerScene(2, "level", [](Engine& e) { e.createObject("level object"); });
    Calls& kept = calls();
    Calls& next = calls();
    LevelPiece& old = add<LevelPiece>("kept", kept);
    engine.keepAcrossScenes(old.gameObject());
    ASSERT_TRUE(engine.scenes().load(2));
    engine.runFrames(2, 0.02);
    EXPECT_EQ(LevelPiece::Instance(), nullptr);
    // The piece still exists, so it can be asked; it has merely lost its place as the instance.
    EXPECT_FALSE(old.isInstance());
    LevelPiece& fresh = add<LevelPiece>("new", next);
    EXPECT_EQ(LevelPiece::Instance(), &fresh);
    // The release on removal must compare who holds the place. Clearing it by type alone would
    // drop the fresh instance as well.
    engine.destroy(old.gameObject());
    engine.runFrame(0.02);
    EXPECT_EQ(LevelPiece::Instance(), &fresh) << "the old one going does not release the new one";
}

TEST_F(SingleInstanceTest, ALinkLooksItsTargetUpAgainWhenItIsGone) {
    Reader& reader = engine.createObject("reader").addComponent<Reader>();
    // Reading the link while there is nothing to find must not fix it to empty: the first step
    // below expects the same link to find a piece made later.
    EXPECT_FALSE(reader.piece) << "no instance yet";

    Calls& pieceCalls = calls();
    struct Step {
        const char* what;
        bool remove;  // remove the current instance, then make a new one
    };
    const Step steps[] = {{"made after the link", false}, {"removed and made anew", true}, {"again", true}};
    LevelPiece* current = &add<LevelPiece>("piece", pieceCalls);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        if (step.remove) {
            // By now the link has been read and may hold the old piece, so it has to notice that
            // this target is gone instead of handing out a stale pointer.
            engine.destroy(current->gameObject());
            engine.runFrame(0.02);
            EXPECT_FALSE(reader.piece) << "empty while there is none";
            current = &add<LevelPiece>("piece", pieceCalls);
        }
        // The pointer, the dereference and the comparison must agree on the same target.
        EXPECT_EQ(reader.piece.get(), current);
        EXPECT_EQ(&*reader.piece, current);
        EXPECT_TRUE(reader.piece == current);
    }

    Calls& appCalls = calls();
    const AppPiece& app = add<AppPiece>("app", appCalls);
    EXPECT_EQ(reader.app.get(), &app) << "a link to a const instance";
}

TEST_F(SingleInstanceTest, ALinkSetByHandKeepsItsTargetWhileItLives) {
    // Released by a scene load, the kept piece is no longer the instance; a link set to it
    // stays with it until it goes, then leads to the instance.
    engine.scenes().registerScene(2, "level", [](Engine& e) { e.createObject("level object"); });
    Calls& kept = calls();
    Calls& next = calls();
    LevelPiece& old = add<LevelPiece>("kept", kept);
    engine.keepAcrossScenes(old.gameObject());
    ASSERT_TRUE(engine.scenes().load(2));
    engine.runFrames(2, 0.02);
    LevelPiece& fresh = add<LevelPiece>("new", next);

    // Points the link at the released piece although another one is the instance, so the two
    // possible answers differ.
    Link<LevelPiece> link = &old;
    EXPECT_EQ(link.get(), &old);
    engine.destroy(old.gameObject());
    engine.runFrame(0.02);
    // With its own target gone, the link falls back to the type's current instance.
    EXPECT_EQ(link.get(), &fresh);
}

TEST_F(SingleInstanceTest, AViewIsPublishedWithItsInstanceAndTheFirstStays) {
    LogCapture log;
    GameObject& early = engine.createObject("loose");
    // Publishes as it wakes and so comes before Tally, which can still claim its own type but not
    // the view.
    early.addComponent<LooseCounter>();
    Tally& tally = engine.createObject("tally").addComponent<Tally>();
    EXPECT_EQ(Tally::Instance(), &tally) << "the instance itself is claimed";
    EXPECT_FALSE(tally.published) << "another component stands for Counter already";
    EXPECT_EQ(publishedView<Counter>()->count(), 1);
    EXPECT_TRUE(log.contains("singletest::Counter:"));
    EXPECT_TRUE(log.contains("singletest::Tally does not stand for it"));

    LooseCounter& late = engine.createObject("late").addComponent<LooseCounter>();
    EXPECT_TRUE(log.contains("singletest::LooseCounter does not stand for it"));
    // The view points to the Counter base within the component, whose address may differ from the
    // component's own; the cast gives both sides the same type.
    EXPECT_EQ(publishedView<Counter>(), static_cast<Counter*>(early.getComponent<LooseCounter>()));
    // Its onDestroy withdraws a view it never held, which must not touch the published one.
    engine.destroy(late);
    engine.runFrame(0.02);
    EXPECT_NE(publishedView<Counter>(), nullptr) << "the later one going leaves the first published";

    engine.destroy(early);
    // The refused Tally goes too: it still holds the instance of its type, and the next Tally
    // could not claim otherwise.
    engine.destroy(tally.gameObject());
    engine.runFrame(0.02);
    EXPECT_EQ(publishedView<Counter>(), nullptr);

    Tally& next = engine.createObject("tally").addComponent<Tally>();
    ASSERT_TRUE(next.published);
    EXPECT_EQ(publishedView<Counter>()->count(), 7);
    // Tally has no onDestroy of its own, so the view published through publishAs must be withdrawn
    // as its instance is released.
    engine.destroy(next);
    engine.runFrame(0.02);
    EXPECT_EQ(publishedView<Counter>(), nullptr) << "the view goes with its instance";
    EXPECT_EQ(Tally::Instance(), nullptr);
}

TEST_F(SingleInstanceTest, ASceneReplacementWithdrawsTheViewsOfItsInstances) {
    engine.scenes().registerScene(2, "level", [](Engine& e) { e.createObject("level object"); });
    engine.createObject("tally").addComponent<Tally>();
    ASSERT_NE(publishedView<Counter>(), nullptr);
    ASSERT_TRUE(engine.scenes().load(2));
    engine.runFrames(2, 0.02);
    // The view pointed into the replaced Tally, so leaving it published would hand out a pointer
    // to a destroyed object.
    EXPECT_EQ(publishedView<Counter>(), nullptr);
    EXPECT_EQ(Tally::Instance(), nullptr);
}

TEST(TypeNames, ReadFromBothCompilersSignatures) {
    struct Case {
        std::string_view signature;
        std::string_view name;
    };
    // Two signature styles are covered: in the first the name ends at the semicolon, in the second
    // at the closing bracket. A signature without "T = ", or with nothing after it, gives the
    // fallback.
    const Case cases[] = {
        {"std::string_view platform::detail::typeName() [with T = combat::CameraDrop; std::string_view = x]",
         "combat::CameraDrop"},
        {"std::string_view platform::detail::typeName() [T = economy::Currency]", "economy::Currency"},
        {"typeName", "fallback"},
        {"typeName [T = ]", "fallback"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(detail::typeNameFromSignature(c.signature, "fallback"), c.name) << c.signature;
    // Runs the same reading on the signature of the compiler in use, which the fixed strings above
    // cannot cover.
    EXPECT_EQ(detail::typeName<singletest::Tally>(), "singletest::Tally");
}

}  // namespace
