/*
 * Drives a paged scroll view with a simulated finger and checks where it comes to rest. A swipe
 * moves the content, the release leaves it with or without speed, and the page snap then picks a
 * page and glides there over the following frames. Because of that, the tests run frames after
 * each gesture before reading the position. The motion tests switch the snap off to see the view's
 * own coasting, spring back and scrollbar link.
 */
#include "ui_fixture.h"

#include "platform/ui/layout_group.h"
#include "platform/ui/page_snap.h"

#include <gtest/gtest.h>

#include <vector>

using namespace platform;
using namespace platform::ui;
using uitest::UiScene;

namespace {

// A swipe menu: a 400 x 200 horizontal view (x 440..840) over five 400-wide pages.
struct SwipeScene : UiScene {
    ScrollView* view = nullptr;
    PageSnap* snap = nullptr;
    std::vector<int> pages;
    int itemClicks = 0;
    // The callbacks capture this, so a scene has to stay where it was built; a copy or a move
    // would leave them pointing at the old object.
    explicit SwipeScene(int pageCount = 5) {
        view = &createScrollView(root(), "Map", Place::centered({400, 200}), true, false, Color::hex(0x101010));
        auto& layout = view->content()->gameObject().addComponent<LayoutGroup>(LayoutAxis::Horizontal);
        layout.setCellSize({400, 200});
        layout.setFitContent(true);
        for (int i = 0; i < pageCount; ++i) {
            Button& b = createButton(view->content()->gameObject(), "Page", Place::centered({400, 200}), "");
            b.onClick().add([this] { ++itemClicks; });
        }
        layout.apply();
        snap = &view->gameObject().addComponent<PageSnap>();
        snap->onPageChanged().add([this](int p) { pages.push_back(p); });
        frame();
    }
    // Runs from 0 at the first page to 1 at the last. Five pages make 2000 of content in a 400
    // view, which leaves 1600 to scroll, so page p rests at p / 4.
    float position() const { return view->normalizedPosition().x; }
    // A slow drag by dx, held still before the release so no speed is left.
    void slowSwipe(float dx) {
        press({640, 300});
        dragTo({640, 300}, {640 + dx, 300}, 30);
        frame(20);
        release({640 + dx, 300});
    }
    // Covers dx in three frames and releases without a pause, so the content still has speed when
    // the finger lifts.
    void flick(float dx) {
        press({640, 300});
        dragTo({640, 300}, {640 + dx, 300}, 3);
        release({640 + dx, 300});
    }
};

TEST(SwipeMenu, SnapsToTheNearestPageAfterASlowDrag) {
    const struct {
        float dx;
        // Half a page, 200, is the turning point: 150 falls back to page 0, 250 goes on to page 1,
        // and 650 is 1.625 pages, nearest to 2. The +300 and -1900 cases pull past the ends and
        // must settle on the first and last page.
        int page;
    } cases[] = {{-150, 0}, {-250, 1}, {-650, 2}, {+300, 0}, {-1900, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dx);
        SwipeScene scene;
        scene.slowSwipe(c.dx);
        scene.frame(60);
        EXPECT_EQ(scene.snap->currentPage(), c.page);
        EXPECT_FALSE(scene.snap->isSnapping());
        EXPECT_NEAR(scene.position(), static_cast<float>(c.page) / 4.0f, 1e-3f);
        EXPECT_EQ(scene.itemClicks, 0);  // a swipe is not a click on the page under it
    }
}

TEST(SwipeMenu, AQuickFlickTurnsOnePage) {
    SwipeScene scene;
    // A slow drag of 120 would fall back, being less than half of a 400-wide page, so only the
    // speed can turn the page here.
    scene.flick(-120);
    scene.frame(60);
    EXPECT_EQ(scene.snap->currentPage(), 1);
    scene.flick(-120);
    scene.frame(60);
    EXPECT_EQ(scene.snap->currentPage(), 2);
    scene.flick(+120);
    scene.frame(60);
    EXPECT_EQ(scene.snap->currentPage(), 1);
    // One entry for each turn: page 0 at the start is not reported, nor is any page twice.
    EXPECT_EQ(scene.pages, (std::vector<int>{1, 2, 1}));
}

TEST(SwipeMenu, SnapsWhileTheGameIsPausedAndOnRequest) {
    SwipeScene scene;
    scene.engine.setTimeScale(0.0f);
    scene.snap->snapTo(3);
    scene.frame(60);
    EXPECT_NEAR(scene.position(), 0.75f, 1e-3f);
    scene.snap->snapTo(99, false);  // clamped, at once
    EXPECT_EQ(scene.snap->currentPage(), 4);
    EXPECT_NEAR(scene.position(), 1.0f, 1e-3f);
    // A tap on a page is still a click.
    scene.press({640, 300});
    scene.release({640, 300});
    EXPECT_EQ(scene.itemClicks, 1);
}

TEST(SwipeMenu, WithOnePageTheViewIsLeftAlone) {
    SwipeScene scene(1);
    // Unrestricted movement stops the view from pulling the content back by itself, so any change
    // of the -37 offset would come from the page snap.
    scene.view->setMovementType(MovementType::Unrestricted);
    scene.view->content()->setAnchoredPosition({-37, 0});
    scene.frame(30);
    EXPECT_EQ(scene.view->content()->anchoredPosition().x, -37.0f);
    EXPECT_EQ(scene.snap->pageCount(), 1);
}

TEST(ScrollViewMotion, CoastsAfterAFlickAndPullsBackPastTheEnd) {
    SwipeScene scene;
    scene.view->gameObject().getComponent<PageSnap>()->setEnabled(false);
    scene.flick(-150);
    const float released = scene.view->content()->anchoredPosition().x;
    scene.frame(5);
    const float coasting = scene.view->content()->anchoredPosition().x;
    EXPECT_LT(coasting, released);  // still moving left after the finger left
    scene.frame(300);
    // An exact comparison: the coasting has to end in a full stop, not in an ever smaller speed.
    EXPECT_EQ(scene.view->velocity(), Vec2{});

    // Pulled past the left end, it springs back to 0.
    SwipeScene pulled;
    pulled.view->gameObject().getComponent<PageSnap>()->setEnabled(false);
    pulled.press({640, 300});
    pulled.dragTo({640, 300}, {840, 300}, 10);
    const float stretched = pulled.view->content()->anchoredPosition().x;
    EXPECT_GT(stretched, 0.0f);
    EXPECT_LT(stretched, 200.0f);  // the rubber band gives less than the finger moved
    pulled.release({840, 300});
    pulled.frame(120);
    EXPECT_NEAR(pulled.view->content()->anchoredPosition().x, 0.0f, 0.5f);
}

TEST(ScrollViewMotion, AScrollbarFollowsAndDrivesTheView) {
    SwipeScene scene;
    scene.snap->setEnabled(false);
    Scrollbar& bar = createScrollbar(scene.root(), "Bar", Place::at(anchor::kBottom, {0, 40}, {400, 20}),
                                     SlideDirection::LeftToRight);
    scene.view->setHorizontalScrollbar(&bar);
    scene.frame();
    // The bar's size is the visible share of the content, 400 / 2000 = 0.2.
    EXPECT_NEAR(bar.size(), 0.2f, 1e-4f);
    EXPECT_NEAR(bar.value(), 0.0f, 1e-4f);
    scene.view->setHorizontalNormalizedPosition(0.5f);
    scene.frame();
    EXPECT_NEAR(bar.value(), 0.5f, 1e-4f);
    // The view is read without a frame in between, so the bar has to move it from within setValue.
    // The end position is -(2000 - 400) = -1600.
    bar.setValue(1.0f);
    EXPECT_NEAR(scene.position(), 1.0f, 1e-4f);
    EXPECT_NEAR(scene.view->content()->anchoredPosition().x, -1600.0f, 0.01f);
}

}  // namespace
