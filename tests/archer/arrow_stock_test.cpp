// Special arrows: one from the stock per shot (also for a triple shot), written to
// "Currency.vesk" at once; the kind's flag goes when its last arrow is used.

#include "archer/archer_world.h"
#include "combat/if_player_arrow.h"
#include "persistence/save_system.h"
#include "platform/render/particle_emitter.h"

namespace archertest {
namespace {

class ArrowStockTest : public ArcherWorld {
protected:
    void SetUp() override {
        ArcherWorld::SetUp();
        field();
        archer();
    }
    // Looses one arrow with a pull long enough to shoot, then lets ten more frames pass before the
    // caller looks at the stock or shoots again.
    void shoot() {
        drag({-2.0f, 0.0f}, {9.0f, 2.0f});
        for (int i = 0; i < 10; ++i) frame();
    }
    // Reads the count back from the save file rather than from the live purse, so it proves that
    // the shot was written out. A missing save fails the test and gives -1, which no expected
    // count equals.
    int savedCount(std::int32_t persistence::CurrencyData::*field) const {
        auto saved = persistence::SaveSystem::LoadCurrency();
        EXPECT_TRUE(saved.has_value());
        return saved ? (*saved).*field : -1;
    }
};

// Ties together the three places where one kind lives: the archer's flag, the live stock and the
// saved stock. Member pointers let one loop run the same steps for each kind.
struct KindCase {
    const char* name;
    bool CPlayerController::*flag;
    std::int32_t economy::Currency::*stock;
    std::int32_t persistence::CurrencyData::*saved;
};

const KindCase kKinds[] = {
    {"fire", &CPlayerController::IsGotFireSkill, &economy::Currency::fireArrow, &persistence::CurrencyData::fireArrow},
    {"ice", &CPlayerController::IsGotIceSkill, &economy::Currency::iceArrow, &persistence::CurrencyData::iceArrow},
    {"poison", &CPlayerController::IsGotPoisonSkill, &economy::Currency::poisonArrow, &persistence::CurrencyData::poisonArrow},
    {"light", &CPlayerController::IsGotPiercingArrow, &economy::Currency::lightArrow, &persistence::CurrencyData::lightArrow},
};

// All kinds share one world. Each round ends with its flag cleared and its stock at 0, so the next
// kind starts with no earlier one still selected. The stock goes 2, 1, 0 and then stays 0, where a
// third deduction would show as -1.
TEST_F(ArrowStockTest, EachShotTakesOneAndTheLastClearsTheKind) {
    for (const KindCase& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        currency_->*kind.stock = 2;
        player().*kind.flag = true;
        shoot();
        EXPECT_EQ(currency_->*kind.stock, 1);
        EXPECT_EQ(savedCount(kind.saved), 1) << "saved at once";
        EXPECT_TRUE(player().*kind.flag);
        shoot();
        EXPECT_EQ(currency_->*kind.stock, 0);
        EXPECT_EQ(savedCount(kind.saved), 0);
        EXPECT_FALSE(player().*kind.flag) << "the last arrow clears the kind";
        shoot();
        EXPECT_EQ(currency_->*kind.stock, 0) << "later shots are plain";
    }
}

TEST_F(ArrowStockTest, ATripleShotTakesOneArrow) {
    currency_->poisonArrow = 5;
    player().IsGotPoisonSkill = true;
    player().IsGotMultiArrow = true;
    drag({-2.0f, 0.0f}, {9.0f, 2.0f});
    // Counted straight after the release, while the three arrows are still in the air.
    EXPECT_EQ(flyingArrows().size(), 3u);
    EXPECT_EQ(currency_->poisonArrow, 4);
    EXPECT_EQ(savedCount(&persistence::CurrencyData::poisonArrow), 4);
}

TEST_F(ArrowStockTest, AKindWithNoStockIsPassedOverAndStays) {
    currency_->fireArrow = 0;
    currency_->iceArrow = 3;
    player().IsGotFireSkill = true;
    // The flag is set but the stock is empty: the shot must neither push the count to -1 nor clear
    // the flag, unlike the shot that uses up the last arrow.
    shoot();
    EXPECT_TRUE(player().IsGotFireSkill);
    EXPECT_EQ(currency_->fireArrow, 0);
    EXPECT_EQ(currency_->iceArrow, 3) << "an unselected kind is not touched";
}

TEST_F(ArrowStockTest, ADragThatShootsNothingTakesNothing) {
    currency_->fireArrow = 2;
    player().IsGotFireSkill = true;
    // The first pull is too short to shoot and the second goes backwards, away from the firing
    // side; both leave the stock at 2.
    drag({-2.0f, 0.0f}, {2.0f, 0.0f});
    drag({-2.0f, 0.0f}, {-8.0f, 0.0f});
    EXPECT_EQ(currency_->fireArrow, 2);
}

// A shot flies as the kind it was loosed as: the one that takes the last arrow of a kind
// carries its trail although the stock step has cleared the kind; the shot after it is plain.
TEST_F(ArrowStockTest, TheLastArrowOfAKindFliesWithItsTrailAndTheNextShotIsPlain) {
    currency_->fireArrow = 1;
    player().IsGotFireSkill = true;
    // Counts the particle emitters under the arrows in flight, so a plain arrow adds 0 and a
    // burning one adds 1.
    auto trails = [&] {
        int n = 0;
        for (Rigidbody2D* arrow : flyingArrows()) {
            std::vector<ParticleEmitter*> emitters;
            arrow->gameObject().getComponentsInChildren(emitters);
            n += static_cast<int>(emitters.size());
        }
        return n;
    };
    // Gives null unless exactly one arrow is flying, so the null checks below also catch a missing
    // or an extra arrow. It looks the arrow up afresh on each call.
    auto flightOf = [&]() -> const combat::IfPlayerArrow* {
        auto arrows = flyingArrows();
        return arrows.size() == 1 ? arrows[0]->gameObject().getComponent<combat::IfPlayerArrow>() : nullptr;
    };
    drag({-2.0f, 0.0f}, {9.0f, 2.0f});
    EXPECT_EQ(currency_->fireArrow, 0);
    EXPECT_FALSE(player().IsGotFireSkill) << "the last arrow clears the kind";
    ASSERT_NE(flightOf(), nullptr);
    // The archer's flag is already false here, so the kind has to come from what the arrow
    // recorded when it was loosed.
    EXPECT_TRUE(flightOf()->firedAs().IsGotFireSkill);
    EXPECT_EQ(trails(), 1);
    frame(5);  // its first flight's scene start does not take the kind away
    EXPECT_TRUE(flightOf()->firedAs().IsGotFireSkill);
    EXPECT_EQ(trails(), 1);
    // The first arrow must be out of the air before the next drag, or flightOf would find two and
    // give null. The later checks also show that no kind or trail is left over for the next shot.
    for (int i = 0; i < 370; ++i) frame();  // past the flight limit
    ASSERT_TRUE(flyingArrows().empty());
    drag({-2.0f, 0.0f}, {9.0f, 2.0f});
    ASSERT_NE(flightOf(), nullptr);
    EXPECT_FALSE(flightOf()->firedAs().IsGotFireSkill);
    EXPECT_EQ(trails(), 0);
}

}  // namespace
}  // namespace archertest
