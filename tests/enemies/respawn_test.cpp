// A soldier handed out again by the pool after he fell in the middle of an attack or a
// stagger: his new life starts with a fresh attack cycle, not with what the last one left.

#include "soldier_world.h"

namespace soldiertest {
namespace {

class Respawn : public SoldierWorld {
protected:
    // Kills the soldier, lets him leave the field and hands his clone out again (the ring
    // holds two of each tag, so the third hand-out is the first clone once more).
    Spawned fallAndReturn(const Spawned& s, const std::string& tag, Vec2 at) {
        s.controller->attackPoint = "Body";
        s.combat->TakeDamage(100000, false, false);
        runUntil([&] { return !s.root->activeSelf(); }, 400);
        EXPECT_FALSE(s.root->activeSelf());
        // The other clone of the ring only passes through: it must not fight in the test.
        spawn(tag, at).root->setActive(false);
        Spawned again = spawn(tag, at);
        EXPECT_EQ(again.root, s.root) << "the same clone";
        return again;
    }
    static float tiltOf(const GameObject& part) { return part.transform().localEulerAngles().z; }
};

TEST_F(Respawn, ABowmanWhoFellAfterHisShotShootsAgainAndStandsUprightInHisNextLife) {
    tuning.archer.attackSpeed = 0.5f;
    standingArcher({-6, 0});
    campaignLevel(5);
    const std::string tag = "ArcheryCampaignOnGround";
    Spawned s = spawn(tag, {4, 0});
    // Shot released, the upper body on its way back.
    runUntil([&] { return s.controller->IsTimeRotateBack; }, 200);
    ASSERT_TRUE(s.controller->IsDealDamage);
    Spawned again = fallAndReturn(s, tag, {4, 0});

    const int before = flying("EnemyArrowCampaign");
    runUntil([&] { return again.controller->IsAttacking; }, 5);
    runUntil([&] { return !again.controller->IsAttacking; }, 200);
    EXPECT_EQ(flying("EnemyArrowCampaign"), before + 1) << "the first cycle of the new life shoots";
    runUntil([&] { return !again.controller->IsTimeRotateBack; }, 200);
    // The way back of a fresh cycle brings the body upright (within the way back's hair).
    EXPECT_NEAR(tiltOf(*again.upper), 0.0f, 0.1f);
}

TEST_F(Respawn, ASwordsmanWhoFellAfterHisBlowStrikesInTheFirstSwingOfHisNextLife) {
    TestCampaignArcher& archer = standingArcher({-1, 0});
    campaignLevel(5);
    const std::string tag = "SwordCampaignGround";
    Spawned s = spawn(tag, {0, 0});
    runUntil([&] { return s.controller->IsDealDamage; }, 200);
    ASSERT_EQ(archer.s.hits.size(), 1u);
    Spawned again = fallAndReturn(s, tag, {0, 0});

    runUntil([&] { return again.controller->IsAttacking; }, 5);
    runUntil([&] { return !again.controller->IsAttacking; }, 200);
    EXPECT_EQ(archer.s.hits.size(), 2u);
}

TEST_F(Respawn, ABowmanBurnedOutInTheMiddleOfHisLeanReturnsUpright) {
    standingArcher({-6, 0});
    campaignLevel(5);
    const std::string tag = "ArcheryCampaignOnGround";
    Spawned s = spawn(tag, {4, 0});
    runUntil([&] { return s.controller->IsAttacking; }, 5);
    frame(8);  // half way through the lean
    ASSERT_FALSE(s.controller->WasRotate);
    ASSERT_LT(tiltOf(*s.upper), -1.0f);
    auto* effects = s.root->getComponent<EffectDamage>();
    s.stat->health = 1.0f;
    effects->damageGet = 100000;
    effects->IsGotArrowFire = true;
    frame();
    ASSERT_TRUE(s.combat->IsenemyDead);
    runUntil([&] { return !s.root->activeSelf(); }, 400);
    spawn(tag, {4, 0}).root->setActive(false);
    Spawned again = spawn(tag, {4, 0});
    ASSERT_EQ(again.root, s.root);
    EXPECT_NEAR(tiltOf(*again.upper), 0.0f, 1e-4f);
}

TEST_F(Respawn, ASoldierKilledWhileStaggeringDoesNotStaggerOnHisReturn) {
    standingArcher({-8, 0});
    campaignLevel(5);
    const std::string tag = "AxeCampaignOnGround";
    Spawned s = spawn(tag, {4, 0});
    s.controller->attackPoint = "Body";
    s.combat->TakeDamage(1, false, false);
    frame();
    ASSERT_EQ(s.controller->currentState, "KnockBack");
    Spawned again = fallAndReturn(s, tag, {4, 0});
    for (int i = 0; i < 20; ++i) {
        frame();
        EXPECT_NE(again.controller->currentState, "KnockBack") << "frame " << i;
    }
}

}  // namespace
}  // namespace soldiertest
