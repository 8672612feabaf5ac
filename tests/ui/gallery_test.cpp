/*
 * Builds the complete gallery scene in an engine, runs it for a set number of frames and checks
 * what has become of it: button states, the current page, an animated panel and the list of things
 * drawn. Objects are found by the names the scene gives them, so renaming one there breaks these
 * tests.
 */
#include "content/gallery/gallery_scene.h"
#include "platform/render/render_system.h"
#include "platform/ui/button.h"
#include "platform/ui/page_snap.h"
#include "platform/ui/panel.h"
#include "platform/ui/panel_animator.h"
#include "platform/ui/ui_system.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::ui;

namespace {

struct Gallery {
    Engine engine;
    Gallery() {
        // The render system is put in place before the scene is built. The inner block ends the
        // construction scope before a test runs the first frame.
        RenderSystem::ensure(engine);
        {
            Engine::ConstructionScope scope(engine);
            content::buildGalleryScene(engine);
        }
    }
    // Gives null both when there is no object of that name and when the object lacks the
    // component.
    template <class T>
    T* on(const char* name) {
        GameObject* object = engine.find(name);
        return object ? object->getComponent<T>() : nullptr;
    }
};

TEST(GalleryScene, ShowsEveryButtonStateAndPaintsTheUiOverTheWorld) {
    Gallery gallery;
    gallery.engine.runFrames(60, 1.0 / 60.0);
    ASSERT_NE(gallery.on<Button>("Normal"), nullptr);
    EXPECT_EQ(gallery.on<Button>("Normal")->state(), SelectionState::Normal);
    EXPECT_EQ(gallery.on<Button>("Pressed")->state(), SelectionState::Pressed);
    EXPECT_EQ(gallery.on<Button>("Disabled")->state(), SelectionState::Disabled);
    EXPECT_EQ(gallery.engine.find("Levels")->getComponent<PageSnap>()->currentPage(), 1);

    // This is the list left by the last of the 60 frames. It must hold commands in both spaces,
    // since either the world or the interface could be missing while the other still draws.
    const DrawList& list = RenderSystem::of(gallery.engine)->drawList();
    bool world = false, screen = false;
    for (const DrawCommand& c : list.commands()) {
        world = world || c.state.space == DrawSpace::World;
        screen = screen || c.state.space == DrawSpace::Screen;
    }
    EXPECT_TRUE(world);
    EXPECT_TRUE(screen);
    EXPECT_GT(list.texts().size(), 30u);
}

TEST(GalleryScene, ThePanelOpensAndClosesOnItsOwn) {
    Gallery gallery;
    PanelAnimator* animator = gallery.on<PanelAnimator>("Reward");
    ASSERT_NE(animator, nullptr);
    gallery.engine.runFrames(60, 1.0 / 60.0);  // 1 s: opened at 0.2 s
    EXPECT_EQ(animator->currentState(), "Open");
    EXPECT_FLOAT_EQ(gallery.on<Panel>("Reward")->alpha(), 1.0f);
    // These come on top of the first 60: 150 frames in all, or 2.5 s. That leaves 0.3 s after the
    // closing at 2.2 s for the fade to reach zero.
    gallery.engine.runFrames(90, 1.0 / 60.0);  // 2.5 s: closed at 2.2 s
    EXPECT_EQ(animator->currentState(), "Close");
    EXPECT_FLOAT_EQ(gallery.on<Panel>("Reward")->alpha(), 0.0f);
}

}  // namespace
