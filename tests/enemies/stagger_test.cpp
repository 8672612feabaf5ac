// A hit that does not kill: the running attack breaks off, "KnockBack" plays at double speed,
// and the soldier goes back to what he was doing; the broken cycle is not struck twice.

#include "soldier_world.h"

namespace soldiertest {
namespace {

class Stagger : public SoldierWorld {
protected:
    void SetUp() override {
        SoldierWorld::SetUp();
        tuning.sword.attackSpeed = 1.0f;
        tuning.sword.timeWaitAttackSet = 0.5f;
        tuning.sword.timeKnockBackSet = 0.3f;
        tuning.sword.healthLevel0 = 500.0f;
    }
    void hit(Spawned& s, int damage = 5) {
        s.controller->attackPoint = "Body";
        s.combat->TakeDamage(damage, false, false);
    }
};

TEST_F(Stagger, AHitInTheMiddleOfASwingBreaksItOffAndTheSwingIsNotStruckAgain) {
    auto& archer = standingArcher({-4, 0});
    Spawned s = spawn("SwordCampaignGround", {-3.2f, 0});
    runUntil([&] { return s.controller->IsAttacking; }, 50);
    frame(5);
    ASSERT_EQ(archer.s.hits.size(), 1u);
    const float left = s.controller->timeWaitAttack;
    hit(s);
    frame();
    EXPECT_FALSE(s.controller->IsAttacking);
    EXPECT_EQ(s.controller->currentState, "KnockBack");
    ASSERT_NE(s.figure->currentEntry(), nullptr);
    EXPECT_EQ(s.figure->currentAnimationName(), "KnockBack");
    EXPECT_EQ(s.figure->currentEntry()->timeScale(), 2.0f);
    // The fixed step of that frame came before the stagger broke the swing off; from then on
    // the count-down of the broken swing waits where it stopped.
    EXPECT_NEAR(s.controller->timeWaitAttack, left - kFrame, 1e-5f);
    frame(5);
    EXPECT_NEAR(s.controller->timeWaitAttack, left - kFrame, 1e-5f);

    frame(11);
    EXPECT_FALSE(s.controller->IsKnockBack);
    EXPECT_EQ(s.controller->currentState, "Idle") << "he was attacking: back to idle";
    EXPECT_EQ(s.figure->currentAnimationName(), "Idle");
    // The next cycle finishes the broken one without a second blow, then swings anew.
    runUntil([&] { return s.controller->IsAttacking; }, 100);
    runUntil([&] { return !s.controller->IsAttacking; }, 100);
    EXPECT_EQ(archer.s.hits.size(), 1u);
    runUntil([&] { return archer.s.hits.size() == 2; }, 100);
    EXPECT_EQ(archer.s.hits.size(), 2u);
}

TEST_F(Stagger, AWalkingSoldierStaggersAndWalksOn) {
    standingArcher({-8, 0});
    Spawned s = spawn("SwordCampaignGround", {4, 0});
    frame(3);
    ASSERT_EQ(s.controller->currentState, "Run");
    hit(s);
    frame();
    EXPECT_EQ(s.controller->currentState, "KnockBack");
    frame(16);
    EXPECT_EQ(s.controller->currentState, "Run");
    EXPECT_EQ(s.figure->currentAnimationName(), "Run");
}

}  // namespace
}  // namespace soldiertest
