/*
 * Checks the exact rectangles that places, grids and layout groups give on the 1280 x 720 screen,
 * where the origin is the bottom-left corner and y grows upwards. Places are resolved by creating
 * a widget and reading back its canvas rectangle. Layout groups are configured first and then
 * applied by hand, since the rectangles are read without running a frame. The last test measures
 * the font size of a shrinking label and then paints it.
 */
#include "ui_fixture.h"

#include "platform/ui/layout_group.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::ui;
using uitest::UiScene;

namespace {

Rect placed(UiScene& scene, const Place& place) {
    GameObject& w = createWidget(scene.root(), "W", place);
    return w.getComponent<RectTransform>()->canvasRect();
}

TEST(Places, AnchorsBandsAndMarginsOnTheReferenceScreen) {
    UiScene scene;
    EXPECT_EQ(placed(scene, Place::centered({200, 100})), Rect(540, 310, 200, 100));
    // The offset is measured from the screen corner to the same corner of the widget: the right
    // edge is at 1280 - 20 = 1260, so x is 1260 - 80 = 1180, and y is 720 - 20 - 80 = 620.
    EXPECT_EQ(placed(scene, Place::at(anchor::kTopRight, {-20, -20}, {80, 80})), Rect(1180, 620, 80, 80));
    EXPECT_EQ(placed(scene, Place::fill(10)), Rect(10, 10, 1260, 700));
    // The margins are left, bottom, right, top: 1280 - 10 - 30 = 1240 wide and 720 - 20 - 40 = 660
    // high.
    EXPECT_EQ(placed(scene, Place::stretch(10, 20, 30, 40)), Rect(10, 20, 1240, 660));
    EXPECT_EQ(placed(scene, Place::topBand(90, 5)), Rect(5, 625, 1270, 90));
    EXPECT_EQ(placed(scene, Place::leftBand(300)), Rect(0, 0, 300, 720));
}

TEST(Places, GridCellsAndSpans) {
    UiScene scene;
    const Grid grid = Grid::centered(3, 2, {100, 50}, {10, 20});
    // The block is 320 x 120, centred: its top-left corner is at (480, 420).
    EXPECT_EQ(placed(scene, grid.at(0)), Rect(480, 370, 100, 50));
    // Cells count along the rows from the top left, so index 5 is column 2, row 1: x = 480 + 2 *
    // 110 = 700 and y = 420 - 70 - 50 = 300.
    EXPECT_EQ(placed(scene, grid.at(5)), Rect(700, 300, 100, 50));
    EXPECT_EQ(placed(scene, grid.span(0, 1, 3, 1)), Rect(480, 300, 320, 50));
}

TEST(LayoutGroups, RowsColumnsAndGridsFromPaddingSpacingAndCells) {
    UiScene scene;
    // The pivot in the bottom-left corner keeps the row's origin at (0, 0) when fitting changes
    // its size, so the children's expected positions can be read straight from the padding.
    GameObject& row = createWidget(scene.root(), "Row", Place::at(anchor::kBottomLeft, {0, 0}, {10, 100}).withPivot({0, 0}));
    auto& layout = row.addComponent<LayoutGroup>(LayoutAxis::Horizontal);
    layout.setPadding({10, 10, 5, 5});
    layout.setSpacing({4, 0});
    layout.setFitContent(true);
    GameObject& a = createWidget(row, "A", Place::centered({50, 40}));
    GameObject& b = createWidget(row, "B", Place::centered({30, 90}));
    GameObject& hidden = createWidget(row, "Hidden", Place::centered({500, 10}));
    // An inactive child must take neither width nor spacing, or its 500 would show up in the
    // fitted width below.
    hidden.setActive(false);
    layout.apply();
    EXPECT_EQ(row.getComponent<RectTransform>()->sizeDelta(), (Vec2{10 + 50 + 4 + 30 + 10, 100}));
    EXPECT_EQ(a.getComponent<RectTransform>()->canvasRect(), Rect(10, 30, 50, 40));  // centred across
    EXPECT_EQ(b.getComponent<RectTransform>()->canvasRect(), Rect(64, 5, 30, 90));

    layout.setAxis(LayoutAxis::Grid);
    layout.setColumns(1);
    layout.setCellSize({20, 20});
    layout.setSpacing({0, 6});
    layout.apply();
    // Refitted to two rows: 5 + 20 + 6 + 20 + 5 high, the second cell at the bottom.
    EXPECT_EQ(row.getComponent<RectTransform>()->sizeDelta(), (Vec2{10 + 20 + 10, 56}));
    EXPECT_EQ(a.getComponent<RectTransform>()->canvasRect(), Rect(10, 31, 20, 20));
    EXPECT_EQ(b.getComponent<RectTransform>()->canvasRect(), Rect(10, 5, 20, 20));
}

TEST(Labels, ShrinkToFitKeepsLongTextsInsideTheirBox) {
    UiScene scene;
    Label& label = createLabel(scene.root(), "Title", Place::centered({200, 60}), "Choose your next Ability");
    label.setFontSize(40);
    EXPECT_FLOAT_EQ(label.fittedSize({200, 60}), 40.0f);  // off by default
    label.setShrinkToFit(12);
    const float fitted = label.fittedSize({200, 60});
    EXPECT_LT(fitted, 40.0f);
    EXPECT_GE(fitted, 12.0f);
    label.setText("Go");
    // The short text gets the full 40 again, so an earlier shrink must not lower the size the
    // label starts from.
    EXPECT_FLOAT_EQ(label.fittedSize({200, 60}), 40.0f);

    const DrawList list = scene.paint();
    ASSERT_EQ(list.texts().size(), 1u);
    EXPECT_EQ(list.texts()[0].text, "Go");
    EXPECT_EQ(list.texts()[0].box, (Vec2{200, 60}));
    EXPECT_EQ(list.texts()[0].position, (Vec2{540, 330}));
}

}  // namespace
