// Wearing, taking off and trying on in the real wardrobe of the main menu: the boxes' captions,
// the menu's archer and both try-on figures, the tabs and their bonus texts, and the battle
// archer of level 1 dressed in what was chosen.

#include "content/campaign/campaign_scenes.h"
#include "persistence/commit_fault_runs.h"
#include "wardrobe_world.h"

namespace {

using namespace platform;

// Plays through the wardrobe of the main menu: items are marked as owned and saved first, the
// wardrobe is opened, buttons on the item boxes are pressed, and the skins on the figures' heads
// and bodies are compared. Wearing must reach the menu's archer, both try-on figures and the
// archer of the next battle, while trying on may touch only the figure of the open tab. Ownership
// has to be set before the wardrobe opens, because the menu is built from it. The price and bonus
// texts are checked at the end without any scene.
class WardrobeDressing : public wardrobetest::WardrobeWorld {
protected:
    // Owns the given head items and clothes (as bought earlier) before the menu is built.
    void own(std::initializer_list<int> heads, std::initializer_list<int> clothes) {
        for (int i : heads) entry(true, i).WasOwned = true;
        for (int i : clothes) entry(false, i).WasOwned = true;
        items().SaveItems();
    }
    std::string headOn(SkeletonAnimation& figure) { return wardrobetest::skinOnPart(figure, "head"); }
    std::string bodyOn(SkeletonAnimation& figure) { return wardrobetest::skinOnPart(figure, "body"); }
};

TEST_F(WardrobeDressing, WearingAndTakingOffDressEveryFigureAndTheNextBattle) {
    own({0, 16}, {8});
    openWardrobe();
    ASSERT_NE(economy::PlayerUIController::Instance(), nullptr);
    EXPECT_EQ(economy::PlayerUIController::Instance()->gameObject().name(), "PlayerPreview")
        << "the menu's archer stays the main figure, built after the wardrobe's";
    EXPECT_EQ(headOn(menuFigure()), "outfit-default");

    // One press and what must hold after it. The steps build on each other, so their order
    // matters: the helm of the second step is still worn in the third and is taken off by the
    // fourth.
    struct Step {
        const char* what;
        bool heads;
        int index;          // the box pressed
        const char* head;   // what every figure's head then shows
        const char* body;   // and its body
        const char* captionHead0;
        const char* captionHead16;
    };
    const Step steps[] = {
        {"wearing a head item", true, 0, "head-another-meow", "outfit-default", "UnEquip", "Equip"},
        {"a second head item takes the first off", true, 16, "head-real-helm", "outfit-default", "Equip", "UnEquip"},
        {"clothes leave the head item on", false, 8, "head-real-helm", "outfit-robinhood", "Equip", "UnEquip"},
        {"taking off the only worn head item shows the default", true, 16, "outfit-default", "outfit-robinhood", "Equip",
         "Equip"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        // The box to press has to be on the open tab, and the clothes step needs the other one.
        showTab(s.heads);
        const auto heard = press(boxButton(s.heads, s.index, "btnEquip"));
        EXPECT_TRUE(clickFirst(heard));
        EXPECT_EQ(clicks(), 1);
        frames(1);
        // The figures of both tabs are checked, including the one on the tab that is closed, so
        // neither may wait until it is shown.
        for (SkeletonAnimation* figure : {&menuFigure(), &previewFigure(true), &previewFigure(false)}) {
            EXPECT_EQ(headOn(*figure), s.head);
            EXPECT_EQ(bodyOn(*figure), s.body);
        }
        EXPECT_EQ(boxText(true, 0, "btnEquip/Label"), s.captionHead0);
        EXPECT_EQ(boxText(true, 16, "btnEquip/Label"), s.captionHead16);
        // Counted over the whole list, not just the two boxes above, so an item left worn beside
        // the new one is found. The last step brings the count to 0, hence "at most one".
        int wornHeads = 0;
        for (const auto& h : items().arrHeads) wornHeads += h.WasEquiped ? 1 : 0;
        EXPECT_LE(wornHeads, 1);
    }

    // Wear the helm again, leave the wardrobe: the menu's archer shows it, and so does the
    // archer of the next battle.
    showTab(true);
    // The last step took the helm off, so it is put on again; otherwise the archer in battle would
    // show the default head and prove nothing.
    press(boxButton(true, 16, "btnEquip"));
    press(screenButton("Close"));
    frames(30);
    EXPECT_FALSE(screen()->gameObject().activeInHierarchy());
    EXPECT_EQ(headOn(menuFigure()), "head-real-helm");
    EXPECT_EQ(bodyOn(menuFigure()), "outfit-robinhood");

    // The level is another scene with its own archer, so the skins can match only if the choice
    // outlives the menu.
    engine_->scenes().load(content::kLevel1SceneIndex);
    frames(3);
    ASSERT_EQ(engine_->scenes().activeBuildIndex(), content::kLevel1SceneIndex);
    campaign::CPlayerController* archer = campaign::CPlayerController::Instance();
    ASSERT_TRUE(archer && archer->figure);
    EXPECT_EQ(headOn(*archer->figure), "head-real-helm");
    EXPECT_EQ(bodyOn(*archer->figure), "outfit-robinhood");
}

TEST_F(WardrobeDressing, TryingOnChangesOnlyTheTabsFigureAndNothingOwnedOrWorn) {
    own({}, {2});
    // The worn clothes give the figures a body other than the default, so a figure that wrongly
    // falls back to the default is told apart from one that keeps what is worn.
    entry(false, 2).WasEquiped = true;
    items().SaveItems();
    openWardrobe();
    // Taken after the wardrobe has opened, so a save made while opening does not count against
    // trying on.
    const auto filesBefore = persistence_test::saveFilesIn(*storage_);
    const std::string menuBody = bodyOn(menuFigure());
    EXPECT_EQ(menuBody, "outfit-clown");

    struct Case {
        const char* what;
        bool heads;
        int index;
        const char* part;   // the part of the tab's figure that changes
        const char* skin;
        // Null here and for the bonus means that the expected text is taken from the item's own
        // data; the first case spells both out, so the wording is pinned at least once.
        const char* title;  // the tab's title then
        const char* bonus;  // and its bonus line
    };
    const Case cases[] = {
        {"an unowned head item", true, 5, "head", "head-nurse", "Field Medic Cap", "Block 1 Hits"},
        {"another one over it", true, 9, "head", "outfit-ironman", nullptr, nullptr},
        {"clothes", false, 6, "body", "outfit-hulk", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        showTab(c.heads);
        const auto heard = press(boxButton(c.heads, c.index, "btnItem"));
        EXPECT_EQ(clicks(), 1);
        frames(1);
        const economy::Outfit& tried = entry(c.heads, c.index);
        EXPECT_EQ(wardrobetest::skinOnPart(previewFigure(c.heads), c.part), c.skin);
        // The same part is read on the other tab's figure. For a head item that is still the
        // default head; for clothes it is the worn clown outfit.
        EXPECT_EQ(wardrobetest::skinOnPart(previewFigure(!c.heads), c.part), c.heads ? "outfit-default" : "outfit-clown")
            << "the other tab's figure still wears what is worn";
        EXPECT_EQ(headOn(menuFigure()), "outfit-default");
        EXPECT_EQ(bodyOn(menuFigure()), menuBody);
        EXPECT_EQ(text(c.heads ? screen()->txtHeadTitle : screen()->txtOutfitTitle), c.title ? c.title : tried.name);
        const std::string bonus =
            c.bonus ? c.bonus : (c.heads ? economy::blockHitsText(tried) : economy::healthText(tried));
        EXPECT_EQ(text(c.heads ? screen()->txtBlockhitHead : screen()->txtHealoutfit), bonus);
        EXPECT_FALSE(tried.WasOwned);
        EXPECT_FALSE(tried.WasEquiped);
        // The box must still offer the item for sale after it was tried on.
        EXPECT_TRUE(boxShows(c.heads, c.index, "btnBuy"));
    }
    EXPECT_TRUE(persistence_test::saveFilesIn(*storage_) == filesBefore) << "trying on saves nothing";

    // A pop-up over the head tab hides its figure; closing it without buying shows both again.
    showTab(true);
    press(boxButton(true, 0, "btnBuy"));
    frames(1);
    EXPECT_FALSE(previewFigureShown(true));
    press(button("NotifUI/Card/Close"));
    frames(1);
    EXPECT_EQ(openNotifs(), 0);
    EXPECT_TRUE(previewFigureShown(true));
    EXPECT_TRUE(previewFigureShown(false));
    EXPECT_FALSE(entry(true, 0).WasOwned);
}

TEST_F(WardrobeDressing, TheTabsSwitchAndShowTheWornItemsBonuses) {
    own({3}, {4});
    // Equipped through the item list before the wardrobe opens, so the tabs have to pick up the
    // bonuses from what is already worn.
    items().Equip(entry(true, 3));
    items().Equip(entry(false, 4));
    openWardrobe();
    const economy::Outfit& head = entry(true, 3);
    const economy::Outfit& clothes = entry(false, 4);
    struct Case {
        const char* tab;
        bool heads;
    };
    // Starts with the clothes and then changes tab each time, so a press always goes to the button
    // of the tab that is closed.
    for (const Case c : {Case{"btnClothes", false}, Case{"btnHead", true}, Case{"btnClothes", false}}) {
        SCOPED_TRACE(c.tab);
        const auto heard = press(screenButton(c.tab));
        EXPECT_TRUE(clickFirst(heard));
        frames(1);
        EXPECT_EQ(screen()->HeadUI->activeSelf(), c.heads);
        EXPECT_EQ(screen()->ClothesUI->activeSelf(), !c.heads);
        // The open tab's own button cannot be pressed; only the other one can.
        EXPECT_EQ(screen()->btnHead->isInteractable(), !c.heads);
        EXPECT_EQ(screen()->btnClothes->isInteractable(), c.heads);
        EXPECT_EQ(text(screen()->txtHealoutfit), economy::healthText(clothes));
        // The head item's bonus is shown on both tabs, in a different label on each, so the label
        // is chosen by the open tab.
        EXPECT_EQ(text(c.heads ? screen()->txtBlockhitHead : screen()->txtBlockhitOutfit), economy::blockHitsText(head));
    }
}

TEST_F(WardrobeDressing, ThePlusBesideThePurseLeavesTheWardrobeForTheShop) {
    openWardrobe();
    EXPECT_TRUE(clickFirst(press(screenButton("btnGold"))));
    frames(30);
    EXPECT_FALSE(screen()->gameObject().activeInHierarchy());
    shell::GameUI* ui = shell::GameUI::Instance();
    ASSERT_NE(ui, nullptr);
    // The shop shows where the menu has one; until then the home view does.
    if (ui->ShopUI) EXPECT_TRUE(ui->ShopUI->activeInHierarchy());
    else EXPECT_TRUE(ui->playerUI->activeInHierarchy());
}

// The words of prices and bonuses.
TEST(WardrobeTexts, PricesReadAsWrittenAndPayTheirWholePart) {
    struct Case {
        float price;
        const char* shown;
        // The whole part of the price: 99.9 is shown as written but costs 99, and 0.5 costs 0.
        // Rounding instead would give 100 for the second case.
        int paid;
    };
    for (const Case c : {Case{400.0f, "400", 400}, Case{99.9f, "99.9", 99}, Case{699.9f, "699.9", 699},
                         Case{0.5f, "0.5", 0}, Case{0.0f, "0", 0}}) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(economy::priceText(c.price), c.shown);
        EXPECT_EQ(economy::pricePaid(c.price), c.paid);
    }
    economy::Outfit item;
    item.blockHits = 3;
    item.health = 120.0f;
    EXPECT_EQ(economy::blockHitsText(item), "Block 3 Hits");
    EXPECT_EQ(economy::healthText(item), "120 HP");
    // Unlike the two texts above, the descriptions join words and number without a space, and the
    // comparison is exact.
    EXPECT_EQ(economy::headDescription(item), "Block3Hits");
    EXPECT_EQ(economy::clothesDescription(item), "Health increased by120");
}

}  // namespace
