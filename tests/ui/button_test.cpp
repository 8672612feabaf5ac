/*
 * Presses, slides and releases pointers over a button and checks when it clicks, in which order
 * the click hook and the listeners run, and which state and colour it shows. ButtonScene registers
 * a counting listener first, so listeners that a test adds come after it. Input arrives by three
 * ways: the fixture's single pointer, touches injected into the engine, which need a frame to be
 * handled, and the button's own press() called from code.
 */
#include "ui_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;
using namespace platform::ui;
using uitest::UiScene;

namespace {

// A 200 x 80 button in the middle of the screen: x 540..740, y 320..400.
struct ButtonScene : UiScene {
    // Points into the scene, which owns the button. It must not be used once a test has destroyed
    // the button's object.
    Button* button = nullptr;
    int clicks = 0;
    ButtonScene() {
        button = &createButton(root(), "Play", Place::centered({200, 80}), "Play");
        button->onClick().add([this] { ++clicks; });
        frame();
    }
};

// The button's centre. The next point lies 5 units inside the right and lower edges (740 - 735 and
// 325 - 320), and the last one is at the centre's height but 160 units past the right edge.
constexpr Vec2 kInside{640, 360};
constexpr Vec2 kInsideEdge{735, 325};
constexpr Vec2 kOutside{900, 360};

struct PointerPath {
    const char* name;
    std::vector<Vec2> path;  // press at the first point, move through the middle, release at the last
    int clicks;
};

TEST(ButtonClicks, FireOnlyForAPressReleasedOverTheButton) {
    const PointerPath cases[] = {
        {"press and release inside", {kInside, kInside}, 1},
        {"release elsewhere inside", {kInside, kInsideEdge}, 1},
        {"slide off and release outside", {kInside, kOutside, kOutside}, 0},
        {"slide off and come back", {kInside, kOutside, kInside}, 1},
        {"press outside, release inside", {kOutside, kInside}, 0},
    };
    for (const PointerPath& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene for each path, so the count starts at zero and no press is carried over.
        ButtonScene scene;
        scene.press(c.path.front());
        // Moves only through the points between the first and the last. With three points that is
        // just index 1; with two points there is no move, and the release itself brings the new
        // position.
        for (std::size_t i = 1; i + 1 < c.path.size(); ++i) scene.moveTo(c.path[i]);
        scene.release(c.path.back());
        scene.frame();
        EXPECT_EQ(scene.clicks, c.clicks);
    }
}

TEST(ButtonClicks, NonInteractableButtonsIgnoreClicks) {
    {
        ButtonScene scene;
        scene.button->setInteractable(false);
        scene.press(kInside);
        scene.release(kInside);
        scene.button->press();  // the autoplay path obeys the switch too
        EXPECT_EQ(scene.clicks, 0);
        scene.button->setInteractable(true);
        scene.press(kInside);
        scene.release(kInside);
        // The count is 1 and not 3: the clicks made while the button was off are dropped, not kept
        // for later.
        EXPECT_EQ(scene.clicks, 1);
    }
    {
        // A panel that stops interaction stops its buttons.
        UiScene scene;
        Panel& panel = createPanel(scene.root(), "Pause", Place::fill(), Color::clear());
        int clicks = 0;
        createButton(panel.gameObject(), "Resume", Place::centered({200, 80}), "Resume").onClick().add([&] { ++clicks; });
        // The button's own switch stays on; the panel's switch alone has to block everything below
        // it.
        panel.setInteractable(false);
        scene.frame();
        scene.press(kInside);
        scene.release(kInside);
        EXPECT_EQ(clicks, 0);
    }
}

TEST(ButtonClicks, TheClickHookRunsBeforeTheListenersUnlessTheButtonOptsOut) {
    ButtonScene scene;
    std::vector<std::string> heard;
    // The hook is set once on the UI system and is told which button was clicked, so it needs no
    // listener on the buttons themselves.
    scene.ui().setClickHook([&](Button& b) { heard.push_back("hook:" + b.gameObject().name()); });
    scene.button->onClick().add([&] { heard.push_back("listener"); });
    scene.press(kInside);
    scene.release(kInside);
    EXPECT_EQ(heard, (std::vector<std::string>{"hook:Play", "listener"}));

    heard.clear();
    // Opting out silences only the hook; the listeners still hear a press() made from code.
    scene.button->setUsesClickHook(false);
    scene.button->press();
    EXPECT_EQ(heard, (std::vector<std::string>{"listener"}));
}

TEST(ButtonClicks, AListenerMayRemoveItsOwnButton) {
    ButtonScene scene;
    // The button's object is destroyed while its own listeners are being called, so it has to
    // outlast that call. The counting listener has already run by then, which gives the one click
    // expected below.
    scene.button->onClick().add([&] { scene.engine.destroy(scene.button->gameObject()); });
    scene.press(kInside);
    scene.release(kInside);
    // Gives the engine frames in which to finish the removal before the object is looked up by
    // name.
    scene.frame(2);
    EXPECT_EQ(scene.clicks, 1);
    EXPECT_EQ(scene.engine.find("Play"), nullptr);
}

TEST(ButtonClicks, TwoFingersEachNeedTheirOwnRelease) {
    ButtonScene scene;
    // The first finger goes down on the button and the second beside it. The second one's release
    // over the button must neither click nor use up the press of the first, whose own release then
    // gives the single click.
    scene.engine.input().injectTouchDown(1, kInside);
    scene.engine.input().injectTouchDown(2, kOutside);
    scene.frame();
    scene.engine.input().injectTouchUp(2, kInside);  // began outside: no click
    scene.frame();
    EXPECT_EQ(scene.clicks, 0);
    scene.engine.input().injectTouchUp(1, kInside);
    scene.frame();
    EXPECT_EQ(scene.clicks, 1);
}

// The face's colour as painted: the middle of the fan of the rounded rectangle.
PackedColor paintedFaceColor(UiScene& scene) {
    const DrawList list = scene.paint();
    EXPECT_FALSE(list.vertices().empty());
    return list.vertices().empty() ? PackedColor(Color::clear()) : list.vertices().front().color;
}

TEST(ButtonLooks, PressedWhileHeldOverItAndDisabledWhenNotInteractable) {
    ButtonScene scene;
    const ColorBlock colors = scene.button->colors();
    // The expected colour is the style's face multiplied by the tint of the state. Both sides are
    // compared as packed colours, so they are rounded alike.
    const Color face = ButtonStyle{}.face;
    EXPECT_EQ(scene.button->state(), SelectionState::Normal);
    EXPECT_EQ(paintedFaceColor(scene), PackedColor(face * colors.normal));

    scene.press(kInside);
    EXPECT_EQ(scene.button->state(), SelectionState::Pressed);
    EXPECT_EQ(paintedFaceColor(scene), PackedColor(face * colors.pressed));
    // The pressed look follows the click rule: it goes while the held pointer is off the button
    // and returns when the pointer does, because a release there would still click.
    scene.moveTo(kOutside);
    EXPECT_EQ(scene.button->state(), SelectionState::Normal);
    scene.moveTo(kInside);
    EXPECT_EQ(scene.button->state(), SelectionState::Pressed);
    scene.release(kInside);
    EXPECT_EQ(scene.button->state(), SelectionState::Normal);

    scene.button->setInteractable(false);
    EXPECT_EQ(scene.button->state(), SelectionState::Disabled);
    const PackedColor disabled = paintedFaceColor(scene);
    EXPECT_EQ(disabled, PackedColor(face * colors.disabled));
    EXPECT_FALSE(disabled.opaque());

    // Pressing a disabled button shows no pressed look.
    scene.press(kInside);
    EXPECT_EQ(scene.button->state(), SelectionState::Disabled);
    scene.release(kInside);
}

}  // namespace
