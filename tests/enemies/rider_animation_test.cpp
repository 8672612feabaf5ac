// The riders' animation driver and the states the mounted controller hands it: each state
// plays its animation with its loop and speed, a running animation is never restarted, and a
// state the riders do not know leaves the parts as they are.

#include "rider_world.h"

#include "enemies/mounted/body_part_horse_enemy.h"

namespace soldiertest {
namespace {

TEST(HorseAnimationDriver, EachStatePlaysItsAnimationWithItsLoopAndSpeed) {
    struct Row {
        const char* state;
        const char* animation;
        bool loop;
        float speed;
    };
    const Row rows[] = {
        {"Run", "Run", true, 1.0f},   {"Attack", "Attack", false, 1.0f}, {"KnockBack", "KnockBack", false, 2.0f},
        {"Walk", "Walk", true, 1.0f}, {"Die", "Die", false, 1.0f},       {"Idle", "Idle", true, 1.0f},
        {"DieHead", "Idle", true, 1.0f},
    };
    enemies::BodyPartHorseEnemy driver;
    driver.Walk = "trot";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.state);
        const auto choice = driver.choose(row.state);
        EXPECT_EQ(choice.animation, std::string(row.state) == "Walk" ? "trot" : row.animation);
        EXPECT_EQ(choice.loop, row.loop);
        EXPECT_FLOAT_EQ(choice.speed, row.speed);
    }
}

class HorseAnimation : public RiderWorld {};

TEST_F(HorseAnimation, OnlyTheRidersStatesReachTheParts) {
    standingArcher();
    Rider r = ride("HorseCrossCampaignOnGround", {12, 0});
    frame(3);
    ASSERT_EQ(r.horseFigure->currentAnimationName(), "Walk");
    // The foot soldiers' death states mean nothing to a rider: the parts keep what they play.
    for (const char* foreign : {"DieHead", "DieBody", "Hurt"}) {
        r.controller->currentState = foreign;
        r.controller->SetHorseAnimation();
        EXPECT_EQ(r.horseFigure->currentAnimationName(), "Walk") << foreign;
        EXPECT_EQ(r.riderFigure->currentAnimationName(), "Walk") << foreign;
    }
    r.controller->currentState = "KnockBack";
    r.controller->SetHorseAnimation();
    EXPECT_EQ(r.horseFigure->currentAnimationName(), "KnockBack");
    EXPECT_EQ(r.riderFigure->currentAnimationName(), "KnockBack");
}

}  // namespace
}  // namespace soldiertest
