// The swordsman and the spearman: walking to the archer, the attack rhythm, one blow per
// cycle, and which archer a blow can reach.

#include "soldier_world.h"

#include "enemies/foot/spear_soldier.h"
#include "enemies/foot/sword_soldier.h"

namespace soldiertest {
namespace {

class Melee : public SoldierWorld {
protected:
    // The rhythm of the blows is easiest to read at one attack a second, half a second each.
    void SetUp() override {
        SoldierWorld::SetUp();
        for (content::SoldierKindTuning* kind : {&tuning.sword, &tuning.spear}) {
            kind->attackSpeed = 1.0f;
            kind->timeWaitAttackSet = 0.5f;
        }
    }
};

TEST_F(Melee, WalksUpToTheArcherThenStrikesOncePerCycleAtTheAttackSpeed) {
    for (const char* tag : {"SwordCampaignGround", "SpearCampaignOnGround"}) {
        SCOPED_TRACE(tag);
        auto& archer = standingArcher({-4, 0});
        Spawned s = spawn(tag, {4, 0});
        auto* walker = s.root->getComponent<EnemyMove>();
        ASSERT_NE(walker, nullptr);
        frame(2);
        EXPECT_EQ(s.controller->currentState, "Run");
        EXPECT_LT(s.controller->rb->velocity().x, 0.0f);

        runUntil([&] { return walker->IsInAttackRange; });
        ASSERT_TRUE(walker->IsInAttackRange);
        EXPECT_LT(s.root->transform().position().x, 0.0f);
        // The first cycle starts in the next step, and its blow lands at once.
        runUntil([&] { return !archer.s.hits.empty(); }, 5);
        ASSERT_EQ(archer.s.hits.size(), 1u);
        const double firstBlow = engine().time().time;
        EXPECT_EQ(archer.s.hits[0], (Hit{static_cast<int>(s.stat->attackDamage), false, false, ""}));

        // Attack is called in every step of the half-second cycle, yet one blow lands.
        frame(30);
        EXPECT_EQ(archer.s.hits.size(), 1u);
        EXPECT_EQ(s.controller->currentState, "Idle");
        runUntil([&] { return archer.s.hits.size() == 2; }, 100);
        EXPECT_NEAR(engine().time().time - firstBlow, 1.0, 0.041);
        frame(155);  // three more seconds and a little, three more blows
        EXPECT_EQ(archer.s.hits.size(), 5u);
        engine().destroy(archer.gameObject());
        s.root->setActive(false);
        frame();
    }
}

TEST_F(Melee, NoCycleStartsOutOfRangeButOneUnderWayRunsToItsEnd) {
    auto& archer = standingArcher({-4, 0});
    Spawned s = spawn("SwordCampaignGround", {-1.0f, 0});
    auto* walker = s.root->getComponent<EnemyMove>();
    runUntil([&] { return s.controller->IsAttacking; }, 200);
    ASSERT_TRUE(s.controller->IsAttacking);
    // The archer steps back out of reach in the middle of the swing.
    archer.transform().setPosition({-30, 0, 0});
    frame(5);
    EXPECT_FALSE(walker->IsInAttackRange);
    EXPECT_TRUE(s.controller->IsAttacking);
    runUntil([&] { return !s.controller->IsAttacking; }, 40);
    EXPECT_FALSE(s.controller->IsAttacking);
    // He walks after the archer again and never swings on the way.
    frame(100);
    EXPECT_EQ(s.controller->currentState, "Run");
    EXPECT_FALSE(s.controller->IsAttacking);
}

TEST_F(Melee, TheCampaignBlowNeverReachesTheInfinityArcherNorTheInfinityBlowTheCampaignOne) {
    // A campaign swordsman with only an infinity archer in his circle swings at nothing.
    auto& runner = standingInfinityArcher({-4, 0});
    Spawned s = spawn("SwordCampaignGround", {-3.0f, 0}, 1, 0.0f, true);
    frame(80);
    EXPECT_TRUE(runner.s.hits.empty());
    EXPECT_TRUE(s.controller->IsAttacking || s.controller->currentState == "Idle");

    // The infinity class strikes the infinity archer only.
    GameObject& o = engine().createObject("infinitySword");
    o.transform().setPosition({-3.0f, 0, 0});
    o.addComponent<Rigidbody2D>(BodyType::Kinematic);
    auto& stat = o.addComponent<enemies::SwordEnemyStat>();
    stat.healthLevel0 = 50.0f;
    stat.damageLevel0 = 10.0f;
    auto& controller = o.addComponent<enemies::SwordEnemyController>();
    controller.timeWaitAttackSet = 0.5f;
    auto& combat = o.addComponent<enemies::SwordEnemyCombat>();
    combat.attackRange = 1.5f;
    combat.enemy = bit(layer::ArcherBody) | bit(layer::ArcherHead);
    auto& walker = o.addComponent<EnemyMove>();
    walker.rangeMove = 1.5f;
    walker.player = combat.enemy;
    walker.facingDirection = -1;
    controller.IsInfinityGame = true;
    controller.SetUp(12, 0.0f);
    walker.SetUp();
    auto& campaign = standingArcher({-30, 0});
    frame(30);
    ASSERT_EQ(runner.s.hits.size(), 1u);
    // Level 12 in infinity: 10 + 10 x 12 / 10 = 22 a blow.
    EXPECT_EQ(runner.s.hits[0].damage, 22);
    EXPECT_TRUE(campaign.s.hits.empty());
}

}  // namespace
}  // namespace soldiertest
