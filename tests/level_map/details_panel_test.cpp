// The level details panel: the level's reward with its collected marks, the two carried arrows,
// the arrow list that swaps either (the same arrow may go into both), and play, which starts
// the level's battle at build index level + 1.

#include "level_map/level_map_world.h"

#include "campaign/arrow_box.h"
#include "content/ui/icons.h"
#include "economy/items_manager.h"
#include "platform/core/log.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

#include <vector>

namespace levelmaptest {
namespace {

// Registers each level's battle up front, so that the records alone decide which buttons open the
// panel. The helpers look their objects up through the current map on each call, so openMap has to
// come before them.
class DetailsPanelTest : public LevelMapWorld {
protected:
    void SetUp() override {
        LevelMapWorld::SetUp();
        addEveryBattle();
    }
    GameObject& card() { return *find(details(), "Card"); }
    GameObject& carried() { return *detail().arrowBoxUI; }
    GameObject& list() { return *detail().chooseArrowUI; }
    std::vector<campaign::ArrowBox*> entries() {
        std::vector<campaign::ArrowBox*> boxes;
        list().getComponentsInChildren(boxes, true);
        return boxes;
    }
    // Returns a reference, so it cannot answer with nothing: a missing arrow is reported as a
    // failure and the first entry stands in. That needs at least one entry in the list.
    campaign::ArrowBox& entryFor(int arrow) {
        for (campaign::ArrowBox* box : entries()) {
            if (box->idArrow == arrow) return *box;
        }
        ADD_FAILURE() << "no entry for arrow " << arrow;
        return *entries().front();
    }
    // An arrow's id is its place in the catalogue, so the id must lie within arrArrows.
    const std::string& arrowName(int id) {
        return economy::ItemsManager::Instance()->arrArrows[static_cast<std::size_t>(id)].name;
    }
};

// With level 1 won, level 2 is the current one, so both can be tapped: one with its reward
// collected and one without.
TEST_F(DetailsPanelTest, ShowsTheLevelsRewardAndItsCollectedMarks) {
    collect({1});
    openMap();
    tapLevel(1);
    ASSERT_TRUE(details().activeSelf());
    const shell::CapaignReward& first = gm().arrEnchantedLevel[0];
    EXPECT_EQ(detail().txtLevel->text(), "LEVEL 1");
    // The expected texts come from the records, so other reward amounts do not break the test.
    // Gold is cut to a whole number before it is shown.
    EXPECT_EQ(detail().txtCountItem1->text(), "x" + std::to_string(static_cast<int>(first.goldReward)));
    EXPECT_EQ(detail().txtCountItem3->text(), "x" + std::to_string(first.countArrowReward));
    const auto* items = economy::ItemsManager::Instance();
    EXPECT_EQ(detail().imgItem2->shape(),
              content::iconPicture(items->arrWeaponParts[static_cast<std::size_t>(first.weaponPartIdReward)].icon));
    EXPECT_EQ(detail().imgItem3->shape(),
              content::iconPicture(items->arrArrows[static_cast<std::size_t>(first.arrowIdReward)].icon));
    // Asks for activeInHierarchy, which also needs the mark's parents to be on. For level 2 below,
    // activeSelf shows that the mark itself is off and not merely hidden along with a parent.
    for (GameObject* mark :
         {detail().getRewardItem1.get(), detail().getRewardItem2.get(), detail().getRewardItem3.get()})
        EXPECT_TRUE(mark->activeInHierarchy()) << "level 1 was won: every part is marked";

    tap(*find(card(), "ArrowBoxUI/Close"));
    EXPECT_FALSE(details().activeSelf());
    // The controller has one details panel for all levels, so opening level 2 must clear the marks
    // that level 1 switched on.
    tapLevel(2);
    ASSERT_TRUE(details().activeSelf());
    EXPECT_EQ(detail().txtLevel->text(), "LEVEL 2");
    const shell::CapaignReward& second = gm().arrEnchantedLevel[1];
    EXPECT_EQ(detail().txtCountItem3->text(), "x" + std::to_string(second.countArrowReward));
    for (GameObject* mark :
         {detail().getRewardItem1.get(), detail().getRewardItem2.get(), detail().getRewardItem3.get()})
        EXPECT_FALSE(mark->activeSelf()) << "level 2 was not won: no marks";
}

TEST_F(DetailsPanelTest, TheListOffersEverySpecialArrowAndTheSameOneMayGoIntoBothSlots) {
    openMap();
    // The purse belongs to the scene that openMap builds, so the counts are set after it, and
    // before the tap that fills the panel. The poison count shows up under arrow 3 and the ice
    // count under arrow 2.
    economy::Currency::Instance()->poisonArrow = 7;
    economy::Currency::Instance()->iceArrow = 0;
    tapLevel(1);
    EXPECT_EQ(detail().txtnameArrow1->text(), arrowName(gm().idArrow1Equip));
    EXPECT_EQ(detail().txtnameArrow2->text(), arrowName(gm().idArrow2Equip));
    EXPECT_TRUE(carried().activeSelf());
    EXPECT_FALSE(list().activeSelf());

    device_.clear();
    tap(*find(carried(), "Slot1"));
    EXPECT_EQ(clicks(), 1);
    EXPECT_FALSE(carried().activeSelf());
    ASSERT_TRUE(list().activeSelf());
    const auto arrows = static_cast<int>(economy::ItemsManager::Instance()->arrArrows.size());
    ASSERT_EQ(static_cast<int>(entries().size()), arrows - 1) << "every arrow but the plain one";
    for (campaign::ArrowBox* box : entries()) {
        EXPECT_GE(box->idArrow, 1);
        // idArrowChoose is the slot the choice will go into: 1 after a tap on Slot1, 2 after a tap
        // on Slot2.
        EXPECT_EQ(box->idArrowChoose, 1);
        EXPECT_EQ(box->txtCount->text(),
                  "x" + std::to_string(economy::Currency::Instance()->GetCountArrow(box->idArrow)));
    }
    EXPECT_EQ(entryFor(2).txtCount->text(), "x0") << "arrows the player has none of are listed too";
    EXPECT_EQ(entryFor(3).txtName->text(), arrowName(3));

    tap(*find(entryFor(3).gameObject(), "Choose"));
    EXPECT_EQ(gm().idArrow1Equip, 3);
    EXPECT_FALSE(list().activeSelf()) << "a choice closes the list";
    EXPECT_TRUE(carried().activeSelf());
    EXPECT_EQ(detail().txtnameArrow1->text(), arrowName(3));
    // The 7 poison arrows set above.
    EXPECT_EQ(detail().txtArrow1->text(), "x7");

    tap(*find(carried(), "Slot2"));
    ASSERT_TRUE(list().activeSelf());
    EXPECT_EQ(entries().front()->idArrowChoose, 2);
    // Puts arrow 3 into the second slot while the first already holds it. Neither slot may give
    // way to the other.
    tap(*find(entryFor(3).gameObject(), "Choose"));
    EXPECT_EQ(gm().idArrow1Equip, 3);
    EXPECT_EQ(gm().idArrow2Equip, 3);
    EXPECT_EQ(detail().txtnameArrow2->text(), arrowName(3));

    tap(*find(carried(), "Slot2"));
    tap(*find(list(), "Back"));
    EXPECT_FALSE(list().activeSelf()) << "the list's back button keeps the slots as they were";
    EXPECT_TRUE(carried().activeSelf());
    EXPECT_EQ(gm().idArrow2Equip, 3);
}

// Levels 1 to 4 are won, which makes 5 the current level and opens its button. Its battle is
// registered at 5 + 1 = 6.
TEST_F(DetailsPanelTest, PlayOnLevelFiveStartsBuildIndexSix) {
    collect({1, 2, 3, 4});
    openMap();
    tapLevel(5);
    ASSERT_TRUE(details().activeSelf());
    tap(*find(carried(), "Play"));
    EXPECT_TRUE(loader_->loadingUI->activeSelf()) << "through the scene loader and its panel";
    // Gives the loader time to finish; the line above has to catch its panel before that.
    frames(30);
    EXPECT_EQ(engine_->scenes().activeBuildIndex(), 6);
    EXPECT_NE(engine_->find("Battle"), nullptr);
}

// The carried arrows are not saved, but whatever put an arrow the catalogue lacks into a slot,
// the panel shows the slot's first choice and says so once.
TEST_F(DetailsPanelTest, ACarriedArrowOutsideTheCatalogueShowsTheSlotsFirstChoiceWithOneWarning) {
    openMap();
    // One id beyond the catalogue and one below zero, written after the map is open and before the
    // panel reads them.
    gm().idArrow1Equip = 42;
    gm().idArrow2Equip = -1;
    // Begins after openMap, so only lines logged from the tap onwards are counted.
    LogCapture log;
    tapLevel(1);
    ASSERT_TRUE(details().activeSelf());
    // The replacement is written back to the game manager, not just displayed: 1 for the first
    // slot and 2 for the second.
    EXPECT_EQ(gm().idArrow1Equip, 1);
    EXPECT_EQ(gm().idArrow2Equip, 2);
    EXPECT_EQ(detail().txtnameArrow1->text(), arrowName(1));
    EXPECT_EQ(detail().txtnameArrow2->text(), arrowName(2));
    EXPECT_EQ(log.count("which the arrow catalogue does not have"), 2u) << "one line per bad slot";
    // Both slots hold valid ids by now, so another refresh has nothing to report and the count
    // stays at 2.
    detail().UpdateArrow();
    EXPECT_EQ(log.count("which the arrow catalogue does not have"), 2u) << "and only once";
}

// openMap hands the panel a close action that adds one to closed_, so a single tap must leave it
// at 1.
TEST_F(DetailsPanelTest, TheMapsBackButtonRunsTheMenusCloseAction) {
    openMap();
    tap(*find(*map_, "TopBar/Close"));
    EXPECT_EQ(closed_, 1);
}

}  // namespace
}  // namespace levelmaptest
