// The ability offer: its titles and re-roll buttons, the offer rule, the pick, and the two
// re-rolls (by gems, with and without enough, and by an advertisement watched or cut short).

#include "screens_world.h"

#include <set>

namespace infinity_ui_test {
namespace {

// ActivateGetSkillsUI takes true for the first offer of a run and false for later ones. offered()
// gives the three ability ids in box order, so whole offers can be compared.
class OfferTest : public ScreensWorld {};

TEST_F(OfferTest, TheFirstOfferHasNoRerollButtonsAndLaterOnesDo) {
    InfinityUI& ui = wholeScreen();
    ui.ActivateGetSkillsUI(true);
    EXPECT_EQ(ui.txtTitlePickSkill->text(), "Choose your first Ability");
    EXPECT_FALSE(shown(ui.GroundButtonsUI));
    EXPECT_TRUE(shown(ui.GetSkillsUI));
    // Game time stands still while an offer is open.
    EXPECT_EQ(timeScale(), 0.0f);
    const std::vector<int> first = offered();
    frames(3);
    EXPECT_EQ(offered(), first) << "the list starting in the next frame keeps the offer drawn";
    offer_->arrSkills[0]->PickedSkill();
    // 1.2 s of game time, so the panel has finished closing before the next offer opens.
    frames(60);

    ui.ActivateGetSkillsUI(false);
    EXPECT_EQ(ui.txtTitlePickSkill->text(), "Choose your next Ability");
    EXPECT_TRUE(shown(ui.GroundButtonsUI));
    EXPECT_EQ(ui.txtGemRerollSkill->text(), "2");
}

TEST_F(OfferTest, EveryOfferHoldsThreeDifferentAllowedAbilities) {
    InfinityUI& ui = wholeScreen();
    // The first offer after the scene is loaded remembers 0 twice: ability 0 only in box 2.
    ui.ActivateGetSkillsUI(true);
    std::vector<int> first = offered();
    EXPECT_NE(first[0], 0);
    EXPECT_NE(first[1], 0);
    for (int round = 0; round < 40; ++round) {
        std::vector<int> before = offered();
        ui.ActivateGetSkillsUI(false);
        std::vector<int> now = offered();
        // A set drops repeats, so a size of three means three different abilities.
        EXPECT_EQ(std::set<int>(now.begin(), now.end()).size(), 3u) << "round " << round;
        // Box 0 may repeat neither the last offer's box 0 nor its box 2, box 1 may not repeat its
        // box 2, and box 2 is held only to this offer's own two. After {4, 7, 2} box 0 cannot be 4
        // or 2 and box 1 cannot be 2, while box 2 may be any of them not already used.
        EXPECT_NE(now[0], before[0]);
        EXPECT_NE(now[0], before[2]);
        EXPECT_NE(now[1], before[2]);
        for (int id : now) {
            const economy::Skill& s = items_->arrSkills[static_cast<std::size_t>(id)];
            // An owned ability may come back only if it can be taken more than once.
            EXPECT_FALSE(s.WasOwned && !s.IsCanBeCumulative) << "ability " << id << " was owned";
        }
        // Take the box that shows a non-cumulative ability if there is one.
        infinity::Skillbox* take = offer_->arrSkills[0].get();
        for (const auto& box : offer_->arrSkills) {
            // Ids from kCumulative up can be taken once. Choosing them whenever they appear uses
            // them up within the 40 rounds, so the later offers are drawn with every one of them
            // barred.
            if (box->idSkill >= kCumulative) take = box.get();
        }
        take->PickedSkill();
        frames(60);
    }
    int ownedOnce = 0;
    // WasOwned is a bool and adds 1 for each ability taken.
    for (int id = kCumulative; id < kAbilities; ++id) ownedOnce += items_->arrSkills[static_cast<std::size_t>(id)].WasOwned;
    EXPECT_EQ(ownedOnce, kAbilities - kCumulative) << "every ability that cannot be taken twice was taken once";
    // One pick in each of the 40 rounds, and each reached the archer.
    EXPECT_EQ(archer_->abilities.size(), 40u);
}

TEST_F(OfferTest, APickGivesTheAbilityOnceAndTheOfferCloses) {
    InfinityUI& ui = wholeScreen();
    ui.ActivateGetSkillsUI(true);
    infinity::Skillbox& box = *offer_->arrSkills[1];
    const int id = box.idSkill;
    box.PickedSkill();
    // Both presses fall in the same frame, while the panel is still visible, so hiding the panel
    // alone could not stop the second one.
    offer_->arrSkills[2]->PickedSkill();  // a second box pressed while the offer closes
    EXPECT_EQ(archer_->abilities, std::vector<int>{id});
    EXPECT_TRUE(items_->arrSkills[static_cast<std::size_t>(id)].WasOwned);
    EXPECT_EQ(ui.txtNotifPickedSkill->text(), "does " + std::to_string(id));
    // Time runs again from the pick itself, not from the end of the closing, because the closing
    // is measured in game time and would never finish at a scale of 0.
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_TRUE(ui.IsPickedSkill);
    frames(45);  // 0.9 s of game time
    EXPECT_TRUE(shown(ui.GetSkillsUI)) << "the panel plays its closing for one second";
    // 51 frames in all, or 1.02 s, just past the closing second.
    frames(6);
    EXPECT_FALSE(shown(ui.GetSkillsUI));
    EXPECT_FALSE(ui.IsPickedSkill);
}

// rerolls is the expected outcome. gemsAfter is two fewer when it succeeds and unchanged when it
// is refused.
struct GemRerollCase {
    const char* name;
    int gems;
    bool rerolls;
    int gemsAfter;
};

TEST_F(OfferTest, AGemRerollNeedsTwoGems) {
    const GemRerollCase cases[] = {
        {"plenty", 5, true, 3}, {"exactly two", 2, true, 0}, {"one", 1, false, 1}, {"none", 0, false, 0}};
    InfinityUI& ui = wholeScreen();
    for (const GemRerollCase& c : cases) {
        SCOPED_TRACE(c.name);
        currency_->gem = c.gems;
        // All cases share one screen, so opening the offer must bring back the buttons that the
        // case before may have hidden.
        ui.ActivateGetSkillsUI(false);
        const std::vector<int> before = offered();
        ui.RerollSkillUsedGem();
        EXPECT_EQ(gems(), c.gemsAfter);
        EXPECT_EQ(ui.IsEnoughtMoney, c.rerolls);
        EXPECT_EQ(shown(ui.GroundButtonsUI), !c.rerolls);
        shell::NotifFaled* notice = shell::NotifFaled::Instance();
        if (c.rerolls) {
            // The two offers can never be equal by chance, because box 0 never repeats the ability
            // it last showed.
            EXPECT_NE(offered(), before);
            EXPECT_EQ(notice, nullptr);
        } else {
            EXPECT_EQ(offered(), before);
            ASSERT_NE(notice, nullptr);
            EXPECT_EQ(notice->txtTittle->text(), "NOTICE");
            EXPECT_EQ(notice->txtContent->text(), "Not enought gem");
            EXPECT_EQ(notice->txtButton->text(), "OK");
            EXPECT_FALSE(notice->imgPrice->gameObject().activeSelf());
            // The notice has to go before the next case, which checks Instance() again.
            ui.ExitNotifFailed();
            frames();
            EXPECT_EQ(shell::NotifFaled::Instance(), nullptr);
        }
        // Paid or refused, the offer is still waiting for a pick, so the game stays paused.
        EXPECT_EQ(timeScale(), 0.0f);
    }
}

TEST_F(OfferTest, AWatchedAdvertisementRerollsOnceAndKeepsTheGamePaused) {
    InfinityUI& ui = wholeScreen();
    loadAds();
    ui.ActivateGetSkillsUI(false);
    const std::vector<int> before = offered();
    ui.showAds();
    watch();
    // The flag carries the reward from the advertisement to the screen. Left standing, it could
    // pay for another re-roll later.
    EXPECT_FALSE(ads_->GotChangeSkill) << "the screen took the reward";
    EXPECT_FALSE(shown(ui.GroundButtonsUI));
    EXPECT_NE(offered(), before);
    EXPECT_EQ(timeScale(), 0.0f);
}

TEST_F(OfferTest, AnAdvertisementClosedEarlyChangesNothing) {
    // Five gems, so that the re-roll by gems can prove afterwards that the offer still works: 5 -
    // 2 = 3.
    InfinityUI& ui = wholeScreen(5);
    loadAds();
    ui.ActivateGetSkillsUI(false);
    const std::vector<int> before = offered();
    ui.showAds();
    closeEarly();
    EXPECT_EQ(offered(), before);
    EXPECT_TRUE(shown(ui.GroundButtonsUI)) << "the re-roll is still on offer";
    ui.RerollSkillUsedGem();
    EXPECT_EQ(gems(), 3);
}

}  // namespace
}  // namespace infinity_ui_test
