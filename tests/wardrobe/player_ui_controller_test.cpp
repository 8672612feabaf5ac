// The menu's archer figure: dressed in the last worn items when its scene starts and after an
// equip change, idling; a preview tries one catalogue entry on the figure and nothing else.

#include "dressing_world.h"

#include "platform/core/log.h"

namespace {

using namespace wardrobetest;

// Checks how the menu's archer turns the catalogue's WasEquiped flags into skins. Each test sets
// up the items first, then builds a figure and runs a frame before reading what it wears. Setup
// copies the worn numbers into the controller and onto the figure's parts, while the previews
// touch the parts alone, so a later Setup undoes them. Instance is shared by all figures and goes
// to the first one that wakes without being marked previewOnly.
class PlayerUIControllerTest : public DressingWorld {};

TEST_F(PlayerUIControllerTest, TheFigureDressesInTheLastWornItemsAndIdles) {
    economy::Catalogue catalogue = managers_test::smallCatalogue();
    catalogue.arrHeads[0].WasEquiped = true;  // two saved as worn: the later in catalogue order wins
    catalogue.arrHeads[1].WasEquiped = true;
    catalogue.arrClothes[1].WasEquiped = true;
    catalogue.arrWeapons[0].WasEquiped = false;
    catalogue.arrWeapons[1].WasOwned = true;
    catalogue.arrWeapons[1].stars = 1;
    catalogue.arrWeapons[1].WasEquiped = true;
    items(std::move(catalogue));
    DressedFigure f = figure();
    engine().setTimeScale(0.0f);
    frame();

    // Heads 0 and 1 are both flagged; entry 1 carries number 7, so 7 and its dragon skin win over
    // entry 0's number 4.
    EXPECT_EQ(f.controller->idHead, 7);
    EXPECT_EQ(f.controller->idClother, 3);
    EXPECT_EQ(f.controller->idWeapon, 2);
    EXPECT_EQ(f.skinOf("head"), "head-dragon");
    EXPECT_EQ(f.skinOf("body"), "outfit-clown");
    EXPECT_EQ(f.skinOf("bow"), "bowbounce_3");
    EXPECT_EQ(engine().time().timeScale, 1.0f) << "dressing a figure resumes a paused game";
    ASSERT_NE(f.animation->currentEntry(), nullptr);
    EXPECT_EQ(f.animation->currentAnimationName(), "Idle");
    EXPECT_TRUE(f.animation->currentEntry()->loop());
    // Track time keeps growing across loops, so 150 frames must carry it past 2.0; a much shorter
    // frame step would need more frames here.
    for (int i = 0; i < 150; ++i) frame();
    EXPECT_EQ(f.animation->currentAnimationName(), "Idle") << "still idling after its first loop";
    EXPECT_GT(f.animation->currentEntry()->trackTime(), 2.0f);
}

TEST_F(PlayerUIControllerTest, AnEquipChangeRedressesTheFigureAndTakingOffTheHeadShowsTheDefault) {
    economy::ItemsManager& manager = items();
    DressedFigure f = figure();
    frame();
    EXPECT_EQ(f.skinOf("head"), "outfit-default") << "nothing worn";
    EXPECT_EQ(f.skinOf("body"), "outfit-default");
    EXPECT_EQ(f.skinOf("bow"), "bowbasic_4");

    manager.Equip(manager.arrHeads[0]);
    manager.Equip(manager.arrClothes[0]);
    manager.EquipWeapon(manager.arrWeapons[1]);
    // Equipping alone is not relied on to change the skins; Setup rereads the flags, and the
    // result is visible at once, without another frame.
    f.controller->Setup();
    EXPECT_EQ(f.skinOf("head"), "outfit-cowboy");
    EXPECT_EQ(f.skinOf("body"), "outfit-cowboy");
    EXPECT_EQ(f.skinOf("bow"), "bowbounce_3");

    manager.Unequip(manager.arrHeads[0]);
    f.controller->Setup();
    EXPECT_EQ(f.controller->idHead, 0);
    EXPECT_EQ(f.skinOf("head"), "outfit-default");
    EXPECT_EQ(f.skinOf("body"), "outfit-cowboy");
}

TEST_F(PlayerUIControllerTest, APreviewChangesOnlyTheFigure) {
    economy::ItemsManager& manager = items();
    manager.Equip(manager.arrHeads[0]);
    DressedFigure f = figure();
    frame();
    // Taken after the equip and the first dressing, so the write count below covers the previews
    // alone.
    snapshot();
    platform::LogCapture log;

    // Previews take a position in the catalogue, not an item number: position 1 is the head
    // numbered 7, while idHead keeps the worn 4.
    f.controller->PreviewHead(1);
    f.controller->PreviewBody(1);
    EXPECT_EQ(f.skinOf("head"), "head-dragon");
    EXPECT_EQ(f.skinOf("body"), "outfit-clown");
    EXPECT_TRUE(manager.arrHeads[0].WasEquiped);
    EXPECT_FALSE(manager.arrHeads[1].WasEquiped);
    EXPECT_FALSE(manager.arrClothes[1].WasEquiped);
    EXPECT_EQ(f.controller->idHead, 4) << "the worn head's number stays";
    EXPECT_EQ(writes(), 0) << "nothing is saved";
    EXPECT_EQ(log.lines().size(), 0u);

    // An entry the catalogue does not have shows the default, said once per preview.
    for (const int id : {-1, 3, 40}) {
        log.clear();
        f.controller->PreviewHead(id);
        EXPECT_EQ(f.skinOf("head"), "outfit-default") << id;
        EXPECT_EQ(log.count("wardrobe: arrHeads has no entry " + std::to_string(id)), 1u);
        // One line in total means the head part adds no warning of its own about the bad number.
        EXPECT_EQ(log.lines().size(), 1u) << id;
    }

    f.controller->Setup();
    EXPECT_EQ(f.skinOf("head"), "outfit-cowboy") << "dressing again shows what is worn";
    EXPECT_EQ(f.skinOf("body"), "outfit-default");
}

TEST_F(PlayerUIControllerTest, TheFirstFigureToWakeIsTheMenusMainFigure) {
    items();
    DressedFigure main = figure("Main");
    DressedFigure preview = figure("Preview");
    platform::LogCapture log;
    frame();
    EXPECT_EQ(economy::PlayerUIController::Instance(), main.controller);
    EXPECT_EQ(log.lines().size(), 0u) << "a further figure is no later copy";
    engine().destroy(main.controller->gameObject());
    frame();
    // The place is left empty when its holder goes; the surviving figure is not promoted, but it
    // stays dressed.
    EXPECT_EQ(economy::PlayerUIController::Instance(), nullptr);
    EXPECT_EQ(preview.skinOf("bow"), "bowbasic_4");
}

}  // namespace

namespace {

// A try-on figure (the wardrobe's) never becomes the menu's main figure, even waking first.
TEST_F(PlayerUIControllerTest, ATryOnFigureNeverTakesTheMainFiguresPlace) {
    items();
    // Declared outside the block so the checks below can use it; previewOnly must be set before
    // the scope closes, because waking is what claims Instance.
    DressedFigure tryOn;
    {
        platform::Engine::ConstructionScope scope(engine());  // marked before it wakes
        tryOn = figure("TryOn");
        tryOn.controller->previewOnly = true;
    }
    frame();
    EXPECT_EQ(economy::PlayerUIController::Instance(), nullptr);
    DressedFigure main = figure("Main");
    frame();
    EXPECT_EQ(economy::PlayerUIController::Instance(), main.controller);
    EXPECT_EQ(tryOn.skinOf("bow"), "bowbasic_4") << "it is dressed all the same";
}

}  // namespace
