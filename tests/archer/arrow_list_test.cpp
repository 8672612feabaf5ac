// The special-arrow list of the level details panel: one entry per special arrow, for the
// slot it was opened for, with the player's count; opening it again rebuilds it.

#include "archer/archer_world.h"
#include "campaign/arrow_box.h"
#include "campaign/choose_skill_parent.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/widgets.h"

namespace archertest {
namespace {

class ArrowListTest : public ArcherWorld {
protected:
    // Builds the panel on its own canvas and runs one frame before handing it out. The caller
    // still has to call the chooser's SetUp, which takes the slot and is not the fixture's SetUp.
    campaign::ChooseSkillParent& list() {
        ui::Canvas& canvas = ui::createCanvas(engine(), "Menu");
        GameObject& root = ui::createWidget(canvas.gameObject(), "ArrowList", ui::Place::fill());
        auto& chooser = root.addComponent<campaign::ChooseSkillParent>();
        // Builds one entry: the picture and the count label are made on the entry's own object and
        // handed to its box.
        chooser.skillBox = [](GameObject& o) {
            o.setName("ArrowBox");
            auto& box = o.addComponent<campaign::ArrowBox>();
            box.imgArrow = &ui::createImage(o, "Icon", ui::Place::fill(), Color::white());
            box.txtCount = &ui::createLabel(o, "Count", ui::Place::fill(), "");
        };
        // Each picture gets a different radius, 0.1 to 0.5, so its width alone tells which one an
        // entry shows.
        for (int i = 0; i < 5; ++i) chooser.arrImage.push_back(VectorShape::circle(0.1f * (i + 1), Color::white()));
        frame();
        return chooser;
    }
    std::vector<campaign::ArrowBox*> entries() const { return live<campaign::ArrowBox>(); }
};

TEST_F(ArrowListTest, OneEntryPerSpecialArrowWithItsCount) {
    field();
    currency_->fireArrow = 3;
    currency_->lightArrow = 0;
    auto& chooser = list();
    chooser.SetUp(2);
    auto boxes = entries();
    ASSERT_EQ(boxes.size(), 4u) << "the plain arrow is not offered";
    const char* counts[] = {"x3", "x0", "x0", "x0"};
    // Entry i stands for arrow i + 1, since index 0 is the plain arrow: the first box has idArrow
    // 1 and the picture of radius 0.2.
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(boxes[i]->idArrow, i + 1);
        EXPECT_EQ(boxes[i]->idArrowChoose, 2);
        EXPECT_EQ(boxes[i]->txtCount->text(), counts[i]);
        ASSERT_TRUE(boxes[i]->imgArrow->shape().has_value());
        EXPECT_FLOAT_EQ(boxes[i]->imgArrow->shape()->size.x, chooser.arrImage[i + 1].size.x) << "its own picture";
    }

    currency_->fireArrow = 1;
    chooser.SetUp(1);
    // The count is taken after a frame, by when the entries of the first opening must be gone;
    // eight would mean they had stayed.
    frame();
    boxes = entries();
    ASSERT_EQ(boxes.size(), 4u) << "opening again replaces the entries";
    EXPECT_EQ(boxes[0]->idArrowChoose, 1);
    EXPECT_EQ(boxes[0]->txtCount->text(), "x1");
}

}  // namespace
}  // namespace archertest
