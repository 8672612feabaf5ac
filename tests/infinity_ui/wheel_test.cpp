// The ability wheel: the schedule of its steps, where a spin lands and what each sector pays,
// the prize doubled by an advertisement, the second spin, and the picture matching the prize.

#include "screens_world.h"

#include <cmath>
#include <set>

namespace infinity_ui_test {
namespace {

// Adds ways to force the length of a spin and to run it to its end. Both rely on the spin_ pointer
// or the engine that the base fixture sets up.
class WheelTest : public ScreensWorld {
protected:
    // A seed whose first draw from 80 up to 100 is `steps`.
    static std::uint64_t seedDrawing(int steps) {
        // Tries seeds from 1 upwards on a private generator, leaving the engine's own untouched.
        // The search has no upper limit, so steps must lie in 80 to 99; 100 is never drawn and
        // would loop forever. The seed helps when the spin's length is the first draw after
        // reseeding.
        for (std::uint64_t seed = 1;; ++seed) {
            Random r(seed);
            if (r.range(80, 100) == steps) return seed;
        }
    }
    // Spins the open wheel to its end; the number of frames it took.
    int spinToEnd() {
        spin_->ClickSpin();
        // Starts at 1 because the frame right after the press is already counted. The limit of
        // 1000 keeps a wheel that never stops from hanging the test; the longest spin takes 99
        // frames.
        int count = 1;
        frames();
        while (spin_->spinning() && count < 1000) {
            frames();
            ++count;
        }
        return count;
    }
};

struct StepCase {
    int steps;
    int step;
    float factor;
};

TEST(WheelSchedule, StepsSlowDownAtRoundedShares) {
    // For 80 steps the borders are 0.3 x 80 = 24, 0.6 x 80 = 48 and 0.8 x 80 = 64, and the border
    // step still has the faster pace: step 24 gives 0.1, step 25 gives 0.3. For 99 steps 0.8 x 99
    // = 79.2 rounds to 79, so step 80 is the first at 3.0.
    const StepCase cases[] = {
        {80, 0, 0.1f},  {80, 24, 0.1f}, {80, 25, 0.3f}, {80, 48, 0.3f}, {80, 49, 1.0f}, {80, 64, 1.0f}, {80, 65, 3.0f},
        {80, 79, 3.0f},
        // 0.3 x 85 = 25.5 rounds to 26, 0.3 x 95 = 28.5 to 28: halves go to the even neighbour.
        {85, 26, 0.1f}, {85, 27, 0.3f}, {95, 28, 0.1f}, {95, 29, 0.3f}, {99, 79, 1.0f}, {99, 80, 3.0f},
    };
    for (const StepCase& c : cases) {
        EXPECT_FLOAT_EQ(infinity::spinStepFactor(c.step, c.steps), c.factor) << c.steps << " steps, step " << c.step;
    }
}

TEST_F(WheelTest, OpeningTheWheelPausesAndOffersOneSpin) {
    InfinityUI& ui = wholeScreen();
    ui.ActivateSpinUI();
    EXPECT_EQ(timeScale(), 0.0f);
    // Counts down: 2 on opening, 1 after the first spin and 0 after the second.
    EXPECT_EQ(spin_->timeSpin, 2);
    EXPECT_FLOAT_EQ(spin_->totalAngle, 60.0f);
    EXPECT_TRUE(shown(spin_->btnSpin));
    EXPECT_FALSE(shown(spin_->buttonGroupUI));
    EXPECT_GE(spin_->idSkill, 0);
    EXPECT_LT(spin_->idSkill, 6);
    ui.DeactivateSpinUI();
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_FALSE(shown(ui.SpinUI));
}

TEST_F(WheelTest, APausedSpinTakesOneFramePerStepAndLandsOnTheSectorItPays) {
    InfinityUI& ui = wholeScreen();
    // From angle 0, 40 .. 49 whole sectors give these prizes.
    const int fromZero[] = {4, 5, 0, 1, 2, 3, 4, 5, 0, 1};
    std::set<int> sectorCounts;
    for (int steps = 80; steps < 100; ++steps) {
        SCOPED_TRACE(steps);
        ui.ActivateSpinUI();
        // The wheel is reopened without being turned back, so each spin starts from where the last
        // one stopped. Rounding takes out float error before the angle becomes a sector number.
        const int startSector = static_cast<int>(std::lround(spin_->angle() / 60.0f));
        const int gold = this->gold();
        const int gem = gems();
        const std::size_t spun = archer_->spinAbilities.size();
        // Reseeded after opening and right before the press, since any draw in between would shift
        // the one that sets the number of steps.
        engine().random().reseed(seedDrawing(steps));
        const int took = spinToEnd();
        ASSERT_EQ(spin_->randVal, steps);
        EXPECT_EQ(took, steps) << "each step waits one frame while the game is paused";
        // Two steps turn the wheel by one sector, and integer division drops an odd last step: 84
        // and 85 both give 42. From sector 3 that is fromZero[2] + 3 = 3, so the wheel stands at
        // 180 degrees and pays 2 gems.
        const int sectors = steps / 2;
        sectorCounts.insert(sectors);
        const int prize = (fromZero[sectors - 40] + startSector) % 6;
        EXPECT_EQ(spin_->resuilt, prize);
        EXPECT_FLOAT_EQ(spin_->angle(), 60.0f * static_cast<float>(prize)) << "the wheel stands on the sector it paid";
        EXPECT_FLOAT_EQ(spin_->wheel ? 0.0f : spin_->transform().localEulerAngles().z, 60.0f * static_cast<float>(prize));
        const int goldPaid[] = {100, 500, 3000, 0, 0, 0};
        const int gemPaid[] = {0, 0, 0, 2, 4, 0};
        EXPECT_EQ(this->gold() - gold, goldPaid[prize]);
        EXPECT_EQ(gems() - gem, gemPaid[prize]);
        EXPECT_EQ(archer_->spinAbilities.size() - spun, prize == 5 ? 1u : 0u);
    }
    // The 20 step counts pair up into 40 to 49 sectors, which confirms that the loop covered the
    // whole table.
    EXPECT_EQ(sectorCounts.size(), 10u);
}

struct PrizeCase {
    int index;
    int gold;
    int gems;
    // Null stands for the icon of the ability picked when the wheel opened, which is not known
    // when the table is written.
    const char* icon;
    const char* text;
};

TEST_F(WheelTest, EachSectorPaysItsPrizeWithItsLabel) {
    InfinityUI& ui = wholeScreen();
    ui.ActivateSpinUI();
    const std::string abilityIcon = items_->arrSpinSkills[static_cast<std::size_t>(spin_->idSkill)].icon;
    const PrizeCase cases[] = {{0, 100, 0, "gold", "+100"}, {1, 500, 0, "gold", "+500"}, {2, 3000, 0, "gold", "+3000"},
                               {3, 0, 2, "gem", "+2"},      {4, 0, 4, "gem", "+4"},      {5, 0, 0, nullptr, "+1"}};
    for (const PrizeCase& c : cases) {
        SCOPED_TRACE(c.index);
        const int gold = this->gold();
        const int gem = gems();
        archer_->labels.clear();
        // Pays directly without turning the wheel, so the cases do not depend on a draw.
        spin_->RewardSpin(c.index);
        EXPECT_EQ(this->gold() - gold, c.gold);
        EXPECT_EQ(gems() - gem, c.gems);
        ASSERT_EQ(archer_->labels.size(), 1u);
        EXPECT_EQ(archer_->labels[0].first, c.icon ? std::string(c.icon) : abilityIcon);
        EXPECT_EQ(archer_->labels[0].second, c.text);
    }
    EXPECT_EQ(archer_->spinAbilities, std::vector<int>{spin_->idSkill});
    // Paying leaves the wheel entry unowned, so the same ability can be paid again, as doubling
    // requires.
    EXPECT_FALSE(items_->arrSpinSkills[static_cast<std::size_t>(spin_->idSkill)].WasOwned);
    archer_->labels.clear();
    spin_->RewardSpin(6);
    EXPECT_TRUE(archer_->labels.empty()) << "no other sector pays";
}

TEST_F(WheelTest, AFirstSpinOffersTheAdvertisementsAndDoublingPaysTheSamePrizeOnce) {
    InfinityUI& ui = wholeScreen();
    loadAds();
    ui.ActivateSpinUI();
    spinToEnd();
    EXPECT_EQ(spin_->timeSpin, 1);
    EXPECT_FALSE(shown(spin_->btnSpin));
    EXPECT_TRUE(shown(spin_->buttonGroupUI));
    // Make the prize the 3000 gold, as if the wheel had stopped there.
    spin_->resuilt = 2;
    // Read after the first spin has paid, so the difference holds the advertisement's share alone:
    // 3000, not 6000.
    const int gold = this->gold();
    spin_->X2Spin();
    watch();
    EXPECT_EQ(this->gold() - gold, 3000);
    EXPECT_FALSE(ads_->GotX2Spin);
    EXPECT_FALSE(shown(spin_->btnSpin));
    EXPECT_FALSE(shown(spin_->buttonGroupUI));
    EXPECT_EQ(timeScale(), 0.0f);
    // Further frames would show a second payment if the reward flag were still acted on.
    frames(5);
    EXPECT_EQ(this->gold() - gold, 3000) << "doubled once";
}

TEST_F(WheelTest, DoublingAWheelAbilityGivesItTwice) {
    InfinityUI& ui = wholeScreen();
    loadAds();
    ui.ActivateSpinUI();
    spinToEnd();
    spin_->resuilt = 5;
    // Drops an ability the spin itself may have paid, because the landing sector depends on the
    // draw.
    archer_->spinAbilities.clear();
    spin_->X2Spin();
    watch();
    EXPECT_EQ(archer_->spinAbilities, std::vector<int>{spin_->idSkill});
    spin_->RewardSpin(spin_->resuilt);
    EXPECT_EQ(archer_->spinAbilities.size(), 2u);
}

TEST_F(WheelTest, SpinningAgainShowsNoAdvertisementsAfterTheSecondSpin) {
    InfinityUI& ui = wholeScreen();
    loadAds();
    ui.ActivateSpinUI();
    spinToEnd();
    spin_->SpinAgain();
    watch();
    EXPECT_FALSE(ads_->GotSpinAgain);
    EXPECT_TRUE(shown(spin_->btnSpin));
    EXPECT_FALSE(shown(spin_->buttonGroupUI));
    EXPECT_EQ(timeScale(), 0.0f);
    spinToEnd();
    EXPECT_EQ(spin_->timeSpin, 0);
    EXPECT_FALSE(shown(spin_->btnSpin));
    EXPECT_FALSE(shown(spin_->buttonGroupUI));
}

TEST_F(WheelTest, AnAdvertisementClosedEarlyLeavesTheWheelAsItWas) {
    InfinityUI& ui = wholeScreen();
    loadAds();
    ui.ActivateSpinUI();
    spinToEnd();
    // Both balances are recorded because the sector, and so the currency a doubled prize would
    // use, depends on the draw.
    const int gold = this->gold();
    const int gem = gems();
    spin_->X2Spin();
    closeEarly();
    EXPECT_EQ(this->gold(), gold);
    EXPECT_EQ(gems(), gem);
    EXPECT_TRUE(shown(spin_->buttonGroupUI)) << "both offers still stand";
}

TEST_F(WheelTest, PressingSpinWhileItTurnsStartsNoSecondSpin) {
    InfinityUI& ui = wholeScreen();
    ui.ActivateSpinUI();
    spin_->ClickSpin();
    frames(10);
    // Ten frames in, the wheel is still turning, as the shortest spin takes 80.
    spin_->ClickSpin();
    while (spin_->spinning()) frames();
    // Longer than the longest spin of 99 frames, so a second spin that had been queued would
    // finish here and bring timeSpin down to 0.
    frames(200);
    EXPECT_EQ(spin_->timeSpin, 1) << "one spin, one prize";
}

TEST_F(WheelTest, AnEasedPictureComesToRestOnThePrize) {
    InfinityUI& ui = wholeScreen();
    // Set before opening, so the picture trails the true angle during the whole spin. The 300
    // frames below give it 6 s to catch up.
    spin_->followRate = 3.0f;
    ui.ActivateSpinUI();
    spinToEnd();
    EXPECT_NE(spin_->shownAngle(), spin_->angle()) << "the picture is still catching up";
    frames(300);
    EXPECT_FLOAT_EQ(spin_->shownAngle(), spin_->angle());
    EXPECT_FLOAT_EQ(spin_->transform().localEulerAngles().z, 60.0f * static_cast<float>(spin_->resuilt));
}

}  // namespace
}  // namespace infinity_ui_test
