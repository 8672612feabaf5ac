// Walking to a stop point with the level controller, standing there, and the lost level
// when he dies.

#include "archer/archer_world.h"

namespace archertest {
namespace {

// Runs the archer against a level controller: frames pass, he walks right until he meets the
// stop-point area, and the tests read the change in his flags and in the level's. In those tests
// the level is built before the archer, since it is what sets him walking. Death is tried both at
// the stop point and on the way to it, and must lose the level in either place. The last test
// builds no level and calls him through the interface a level uses.
class WalkTest : public ArcherWorld {
protected:
    void SetUp() override {
        ArcherWorld::SetUp();
        field();
        ground();
    }
    void ground() {
        GameObject& g = engine().createObject("Ground");
        g.setTag("Ground");
        // The box is 1 high, so its centre lies half a unit below his feet and its top just at
        // them.
        g.transform().setPosition({0.0f, kFeet.y - 0.5f, 0.0f});
        g.addComponent<BoxCollider2D>(Vec2{200.0f, 1.0f});
    }
    // The level controller with level 1's script and the stop-point area at x.
    campaign::CampaignManager& levelWithStopAt(float x) {
        GameObject& point = engine().createObject("StopPoint");
        point.setTag("StopPoint");
        point.transform().setPosition({x, kFeet.y + 1.0f, 0.0f});
        // A trigger reports him without blocking his way. Centred 1 above his feet and 4 high, it
        // reaches from 1 below them to 3 above.
        point.addComponent<BoxCollider2D>(Vec2{0.5f, 4.0f}).setTrigger(true);
        GameObject& object = engine().createObject("CampaignManager");
        auto& level = object.addComponent<campaign::CampaignManager>();
        level.id = 0;
        level.musicName = "Forest";
        level.stopPoint = &point;
        level.DistanceStopPoint = 10.0f;
        level.timeWaitCreateEnemy = 0.5f;
        auto& script = object.addComponent<campaign::EnemyLevel_1>();
        script.script = {1,
                         {{{"ArcheryCampaignOnSky", 8.5f, 0}, {"ArcheryCampaignOnSky", 8.5f, 1}},
                          {{"ArcheryCampaignOnGround", 8.5f, 0}, {"ArcheryCampaignOnSky", 8.5f, 1}}}};
        // Matches the two groups of enemies in the script.
        script.maxWave = 2;
        return level;
    }
};

TEST_F(WalkTest, HeWalksToTheStopPointAndStandsThere) {
    auto& level = levelWithStopAt(kFeet.x + 4.0f);
    archer();
    EXPECT_TRUE(player().IsMoving) << "the level sets him walking";
    frame();
    EXPECT_EQ(player().currentState, "Run");
    EXPECT_NEAR(player().rb->velocity().x, tuning_.moveSpeed, 1e-3f);

    int frames = 0;
    // The frame limit ends the loop if he never stops; the assertion after it then fails.
    while (player().IsMoving && frames < 300) {
        frame();
        ++frames;
    }
    ASSERT_FALSE(player().IsMoving);
    // About four units at his walking speed.
    EXPECT_NEAR(frames * combattest::kFrame, 4.0 / tuning_.moveSpeed, 0.3);
    EXPECT_TRUE(player().rb->isKinematic());
    EXPECT_TRUE(level.IsFighting);
    EXPECT_EQ(level.stopPointstt, 1);
    frame();
    EXPECT_EQ(player().rb->velocity().x, 0.0f);
    EXPECT_EQ(player().currentState, "Idle");

    // Standing there he aims and shoots.
    drag({-2.0f, 0.0f}, {9.0f, 2.0f});
    EXPECT_EQ(flyingArrows().size(), 1u);
}

TEST_F(WalkTest, HisDeathLosesTheLevel) {
    auto& level = levelWithStopAt(kFeet.x + 1.0f);
    archer();
    for (int i = 0; i < 60 && player().IsMoving; ++i) frame();
    ASSERT_FALSE(player().IsMoving);
    combat::CampaignArcher* target = combat::sceneInstance<combat::CampaignArcher>();
    // TakeDamage is not told the zone, so the zone struck is set beforehand.
    target->setAttackPoint("Body");
    target->TakeDamage(1000, false, false);
    frame();
    EXPECT_TRUE(level.IsloseGame);
    EXPECT_EQ(player().currentState, "Die");
}

TEST_F(WalkTest, KilledOnTheWayHeFallsThereAndTheLevelIsLost) {
    // Far enough that the few frames before the blow cannot bring him to the area.
    auto& level = levelWithStopAt(kFeet.x + 30.0f);
    archer();
    frame(5);
    ASSERT_TRUE(player().IsMoving);
    combat::CampaignArcher* target = combat::sceneInstance<combat::CampaignArcher>();
    target->setAttackPoint("Body");
    target->TakeDamage(1000, false, false);
    frame(3);
    EXPECT_TRUE(level.IsloseGame);
    EXPECT_EQ(player().currentState, "Die");
    EXPECT_FALSE(player().IsMoving);
    // Taken after the death has shown, so what follows measures only movement of the dead archer.
    const float x = player().transform().position().x;
    frame(30);
    EXPECT_NEAR(player().transform().position().x, x, 1e-3f) << "the dead archer walks on";
    EXPECT_EQ(level.stopPointstt, 0);
}

TEST_F(WalkTest, TheLevelSeesHimThroughItsInterface) {
    archer();
    campaign::LevelArcher* seen = combat::sceneInstance<campaign::LevelArcher>();
    ASSERT_NE(seen, nullptr);
    seen->setArrowSkills({false, false, true, false});
    EXPECT_TRUE(player().IsGotIceSkill);
    seen->setIsGotMultiArrow(true);
    EXPECT_TRUE(player().IsGotMultiArrow);
    // Lowered by hand so that the refill has something to restore.
    stat().health = 10.0f;
    seen->RestoreFullHealth();
    EXPECT_FLOAT_EQ(stat().health, stat().maxHealth);
    seen->setWinGame(true);
    frame();
    EXPECT_EQ(player().currentState, "Win");
    EXPECT_EQ(CPlayerController::Instance(), &player());
}

}  // namespace
}  // namespace archertest
