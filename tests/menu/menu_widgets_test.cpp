// The small widgets the menu's screens share: the snapping swipe menu, the wardrobe's item
// pop-up, and a panel shown and hidden without an animator.

#include "menu/menu_world.h"
#include "platform/ui/image.h"
#include "platform/ui/panel_toggle.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/widgets.h"
#include "shell/notif_ui.h"
#include "shell/swipe_menu.h"

#include <gtest/gtest.h>

namespace menutest {
namespace {

// Builds small widgets by hand on the canvas of the loaded menu, steps frames and reads back their
// state. SetUp loads the menu first because the canvas comes from it. The swipe menu tests share
// the helper that builds a scroll bar and a row of cards, and leave the bar in a member so its
// value can be set like a drag and read after each frame. The other tests create their own objects
// and look at which are active or still exist.
class MenuWidgetsTest : public MenuWorld {
protected:
    void SetUp() override {
        MenuWorld::SetUp();
        loadMenu();
        canvas_ = engine_->find("GameUI");
        ASSERT_NE(canvas_, nullptr);
    }
    // A swipe menu of `count` cards over its scroll bar, standing at `value`.
    shell::Swipe_Menu& swipeMenu(int count, float value) {
        Engine::ConstructionScope scope(*engine_);
        bar_ = &ui::createScrollbar(*canvas_, "Bar", ui::Place::centered({600.0f, 20.0f}, {0.0f, -200.0f}),
                                    ui::SlideDirection::LeftToRight);
        // Set before the menu component is added, so the menu meets a bar that already stands at
        // this value.
        bar_->setValue(value);
        GameObject& row = ui::createWidget(*canvas_, "Row", ui::Place::centered({600.0f, 200.0f}));
        for (int i = 0; i < count; ++i) {
            ui::createImage(row, "Card" + std::to_string(i), ui::Place::centered({150.0f, 150.0f}), Color::white());
        }
        auto& menu = row.addComponent<shell::Swipe_Menu>();
        menu.scrollbar = bar_;
        return menu;
    }
    static float scaleOf(const shell::Swipe_Menu& menu, std::size_t child) {
        return menu.transform().child(child)->localScale().x;
    }
    // Needs an Image on the child, which the cards made by swipeMenu have.
    static float alphaOf(const shell::Swipe_Menu& menu, std::size_t child) {
        return menu.transform().child(child)->gameObject().getComponent<ui::Image>()->color().a;
    }

    GameObject* canvas_ = nullptr;
    ui::Scrollbar* bar_ = nullptr;
};

TEST_F(MenuWidgetsTest, ASwipeMenuOfFewerThanTwoChildrenLeavesItsScrollBarAlone) {
    for (int count : {0, 1}) {
        SCOPED_TRACE(count);
        // 0.37 is neither end nor the middle of the bar, so a snap to any of these would show as a
        // changed value.
        shell::Swipe_Menu& menu = swipeMenu(count, 0.37f);
        frames(10);
        EXPECT_FLOAT_EQ(bar_->value(), 0.37f);
        // The positions are still listed, one for each child, even when there is nothing to snap
        // to.
        EXPECT_EQ(menu.pos.size(), static_cast<std::size_t>(count));
        engine_->destroy(menu.gameObject());
        engine_->destroy(bar_->gameObject());
        // Both objects go before the next count, and a frame passes, so the second row does not
        // share the canvas with the first.
        frames(1);
    }
}

TEST_F(MenuWidgetsTest, ASwipeMenuFollowsTheFingerAndSnapsToTheNearestChildATenthOfTheWayPerFrame) {
    shell::Swipe_Menu& menu = swipeMenu(3, 0.0f);
    frames(1);
    ASSERT_EQ(menu.pos.size(), 3u);
    // Three children are spread evenly over the range 0 to 1, a step of 1 / (3 - 1) = 0.5, which
    // gives 0, 0.5 and 1.
    EXPECT_FLOAT_EQ(menu.pos[1], 0.5f);
    EXPECT_FLOAT_EQ(menu.pos[2], 1.0f);

    // Held: the menu takes the bar's value as it is dragged.
    engine_->input().injectPointerDown({10.0f, 10.0f});
    frames(1);
    // Stands in for the drag. 0.4 is 0.1 from the middle child and 0.4 from the first, so the
    // middle one is the nearest when the finger lifts.
    bar_->setValue(0.4f);
    frames(1);
    EXPECT_FLOAT_EQ(menu.scroll_pos, 0.4f);
    EXPECT_FLOAT_EQ(bar_->value(), 0.4f) << "no snapping while held";

    // Let go: the bar moves a tenth of the way to the middle child each frame.
    engine_->input().injectPointerUp({10.0f, 10.0f});
    frames(1);
    // A tenth of the remaining gap: 0.4 + 0.1 * (0.5 - 0.4) = 0.41. The next frame starts from
    // there: 0.41 + 0.1 * 0.09 = 0.419.
    EXPECT_NEAR(bar_->value(), 0.41f, 1e-5f);
    frames(1);
    EXPECT_NEAR(bar_->value(), 0.419f, 1e-5f);
    // Each frame leaves nine tenths of the gap, so the bar never jumps to the end; after this many
    // frames the rest is far below the tolerance of 0.001.
    frames(120);
    EXPECT_NEAR(bar_->value(), 0.5f, 1e-3f);
    EXPECT_NEAR(scaleOf(menu, 1), 0.8f, 1e-3f) << "the chosen child grows";
    EXPECT_FLOAT_EQ(alphaOf(menu, 1), 1.0f);
    for (std::size_t other : {0u, 2u}) {
        EXPECT_NEAR(scaleOf(menu, other), 0.5f, 1e-3f);
        EXPECT_FLOAT_EQ(alphaOf(menu, other), 0.5f);
    }
}

TEST_F(MenuWidgetsTest, TheNewestItemPopUpIsTheInstanceAndClosingItShowsTheWardrobesPreviewsAgain) {
    GameObject& head = engine_->createObject("PreviewHead");
    GameObject& outfit = engine_->createObject("PreviewOutfit");
    const auto popUp = [&](const char* name) -> shell::NotifUI& {
        auto& notif = ui::createWidget(*canvas_, name, ui::Place::fill()).addComponent<shell::NotifUI>();
        // Both pop-ups point at the same two figures, so closing either one acts on them.
        notif.playerPreviewHead = &head;
        notif.playerPreviewOutfit = &outfit;
        return notif;
    };
    shell::NotifUI& first = popUp("First");
    frames(1);
    EXPECT_EQ(shell::NotifUI::Instance(), &first);
    shell::NotifUI& second = popUp("Second");
    frames(1);
    EXPECT_EQ(shell::NotifUI::Instance(), &second);

    // Hidden by hand, so that finding them active afterwards proves that ExitNotifUI showed them.
    head.setActive(false);
    outfit.setActive(false);
    second.ExitNotifUI();
    frames(1);
    EXPECT_EQ(engine_->find("Second"), nullptr);
    // Only the closed pop-up goes; the older one below it stays.
    EXPECT_NE(engine_->find("First"), nullptr);
    EXPECT_TRUE(head.activeSelf());
    EXPECT_TRUE(outfit.activeSelf());
    EXPECT_NE(shell::NotifUI::Instance(), &second);
}

TEST_F(MenuWidgetsTest, APanelWithoutAnAnimatorIsShownAndHiddenAtOnce) {
    GameObject& panel = ui::createWidget(*canvas_, "Plain", ui::Place::fill());
    panel.setActive(false);
    // No frame is stepped in this test, so showing and hiding must take effect within the call
    // itself.
    ui::PanelToggle::show(panel);
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_TRUE(ui::PanelToggle::isShown(panel));
    ui::PanelToggle::hide(panel);
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_FALSE(ui::PanelToggle::isShown(panel));
}

}  // namespace
}  // namespace menutest
