// The GodFather of wave 15 on his real template against the stand-in infinity archer: his
// walk in and entrance growl, his rocks, the growl below 60 % health and the walk closer, and
// the blow that beats him instead of killing him.

#include "godfather_world.h"

#include "combat/effect_damage.h"
#include "combat/if_player_arrow.h"
#include "combat/rock.h"
#include "enemies/bosses/boss_check_move.h"

#include <cmath>

namespace godfathertest {
namespace {

class Wave15 : public GodFatherWorld {};

TEST_F(Wave15, ASpawnByTagSetsHimUpAndHeWalksInWithFootstepJolts) {
    RunArcher& archer = archerAt({-10, kGroundTop});
    const Boss15 b = spawn15({12, kGroundTop});
    EXPECT_FLOAT_EQ(b.stat->health, bosses.wave15.stats.healthLevel0 * 19.0f);
    EXPECT_TRUE(b.combat->IsGodFatherFirstState);
    EXPECT_FLOAT_EQ(b.combat->attackPowerBonus, 2.2f);
    EXPECT_EQ(run->introsStarted, 1);
    EXPECT_FLOAT_EQ(run->introInterval, bosses.wave15.timeBetweenDropCamera);
    int jolts = 0;
    for (int i = 0; i < 50; ++i) {
        frame();
        jolts += camera->IsTimeDropMove ? 1 : 0;
        camera->IsTimeDropMove = false;
    }
    EXPECT_EQ(b.controller->currentState, "Walk");
    EXPECT_EQ(playing(b.figure), "Walk");
    EXPECT_NEAR(b.x(), 12.0f - bosses.wave15.moveSpeedWalk * 50 * 0.02f, 0.1f);
    // One jolt at the first step, then one per interval.
    EXPECT_EQ(jolts, 1 + static_cast<int>(1.0f / bosses.wave15.timeBetweenDropCameraMoveSet));
    EXPECT_FALSE(archer.intro);
}

TEST_F(Wave15, HisEntranceGrowlHoldsTheArcherAndNoHitLandsUntilItEnds) {
    RunArcher& archer = archerAt({-4, kGroundTop});
    const Boss15 b = spawn15({6, kGroundTop});
    frame(2);
    EXPECT_EQ(b.controller->currentState, "Growl");
    EXPECT_TRUE(archer.intro);
    const float full = b.stat->health;
    b.combat->TakeDamage(100, false, false);
    EXPECT_FLOAT_EQ(b.stat->health, full);
    const float x = b.x();
    const int frames = runUntil([&] { return b.controller->WasIntro; }, 500);
    EXPECT_NEAR(frames * 0.02f, bosses.wave15.timeWaitIntroSet, 0.05f);
    EXPECT_FLOAT_EQ(b.x(), x);  // he stands while he growls
    EXPECT_FALSE(archer.intro);
    EXPECT_EQ(run->introsEnded, 1);
    b.combat->TakeDamage(100, false, false);
    EXPECT_FLOAT_EQ(b.stat->health, full - 100.0f);
}

TEST_F(Wave15, HisBarOnTheRunsScreenFollowsHisHealth) {
    archerAt({-4, kGroundTop});
    const Boss15 b = spawn15({6, kGroundTop});
    shell::Stat* bar = screens->bossStat(infinity::BossPanel::GodFather15);
    b.stat->SetupShowStat(*bar);
    EXPECT_FLOAT_EQ(bar->GetMaxStat(), bosses.wave15.stats.healthLevel0 * 19.0f);
    EXPECT_FLOAT_EQ(bar->GetCurrentStat(), bar->GetMaxStat());
    pastIntro(b);
    b.combat->TakeDamage(57, false, false);
    EXPECT_FLOAT_EQ(bar->GetCurrentStat(), bar->GetMaxStat() - 57.0f);
}

// The force of each throw follows the distance to the archer; a far throw keeps the last one.
TEST_F(Wave15, EachRockFliesWithTheForceOfItsDistance) {
    RunArcher& archer = archerAt({-35, kGroundTop});
    const Boss15 b = spawn15({0, kGroundTop});
    const Vec2 d = Vec2{bosses.wave15.throwEnd.x - bosses.wave15.throwFrom.x, bosses.wave15.throwEnd.y - bosses.wave15.throwFrom.y};
    struct Case {
        float distance;
        float force;
    };
    const Case cases[] = {{35, 2.2f}, {25, 2.5f}, {35, 2.5f}, {15, 3.3f}, {8, 4.0f}, {31, 4.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        archer.transform().setPosition({-c.distance, kGroundTop, 0});
        const int before = countNamed("Rock");
        b.combat->Attack();
        EXPECT_FLOAT_EQ(b.combat->attackPowerBonus, c.force);
        ASSERT_EQ(countNamed("Rock"), before + 1);
        const Rigidbody2D* rock = nullptr;
        for (const auto& object : engine().objects()) {
            if (object->name() == "Rock" && object->activeInHierarchy()) rock = object->getComponent<Rigidbody2D>();
        }
        ASSERT_NE(rock, nullptr);
        EXPECT_NEAR(rock->velocity().x, d.x * c.force * c.distance, 1e-3f);
        EXPECT_NEAR(rock->velocity().y, d.y * c.force * c.distance, 1e-3f);
    }
}

// From wherever he stands once the fight is on, his lobs come down on the archer, who reels
// dizzy (the rock itself carries no damage of its own).
TEST_F(Wave15, HisRocksComeDownOnTheArcherAndMakeHimDizzy) {
    for (float startX : {14.0f, 8.0f}) {
        SCOPED_TRACE(startX);
        RunArcher& archer = archerAt({-4, kGroundTop});
        auto* dizzy = archer.gameObject().getComponent<DizzyController>();
        const Boss15 b = spawn15({startX, kGroundTop});
        pastIntro(b);
        const int frames = runUntil([&] { return dizzy->IsDizzy; }, 300);
        EXPECT_LT(frames, 300);
        b.root->setActive(false);
        engine().destroy(archer.gameObject());
        for (const auto& object : engine().objects()) {
            if (object->name() == "Rock") engine().destroy(*object);
        }
        frame();
    }
}

// Hits above 60 % of his health leave him throwing where he stands; the first that leaves less
// makes him growl again and then walk closer, between throws, until his stop circle touches
// the archer.
TEST_F(Wave15, BelowSixtyPercentHeGrowlsThenWalksCloserUntilHisStopCircleTouchesTheArcher) {
    bosses.wave15.stats.healthLevel0 = 1000.0f;
    archerAt({-4, kGroundTop});
    const Boss15 b = spawn15({9.5f, kGroundTop});
    pastIntro(b);
    b.combat->TakeDamage(7600, false, false);  // 11400 left: not below
    frame();
    EXPECT_FALSE(b.controller->IsLowHP);
    const float x = b.x();
    frame(40);
    EXPECT_FLOAT_EQ(b.x(), x);
    b.combat->TakeDamage(1, false, false);
    frame();
    EXPECT_TRUE(b.controller->IsLowHP);
    EXPECT_EQ(b.controller->currentState, "Growl");
    const int growl = runUntil([&] { return b.controller->wasGrowl; }, 200);
    EXPECT_NEAR((growl + 1) * 0.02f, bosses.wave15.timeWaitDizzySet, 0.05f);
    EXPECT_FLOAT_EQ(b.x(), x);
    bool walked = false;
    runUntil(
        [&] {
            walked = walked || b.controller->currentState == "Walk";
            return b.controller->IsOnRangeStop;
        },
        3000);
    EXPECT_TRUE(walked);
    ASSERT_TRUE(b.controller->IsOnRangeStop);
    EXPECT_LT(b.x(), x);
    const float stopped = b.x();
    frame(100);
    EXPECT_FLOAT_EQ(b.x(), stopped);
    // Only once per spawn: more hits do not growl again.
    b.combat->TakeDamage(1000, false, false);
    frame(5);
    EXPECT_NE(b.controller->currentState, "Growl");
}

// The killing blow beats him: he pays the archer once however many hits follow, reels under
// the stars, runs off to the right faster, with faster jolts, and leaves the field.
TEST_F(Wave15, TheKillingBlowBeatsHimAndHeReelsAndRunsOff) {
    RunArcher& archer = archerAt({-4, kGroundTop});
    run->fighting = 3;
    const Boss15 b = spawn15({6, kGroundTop});
    shell::Stat* bar = screens->bossStat(infinity::BossPanel::GodFather15);
    b.stat->SetupShowStat(*bar);
    pastIntro(b);
    const float x = b.x();
    for (int i = 0; i < 4; ++i) b.combat->TakeDamage(100000, false, false);
    // The hits after the beating still land, but his bar stays at 0.
    EXPECT_EQ(bar->txtStat->text(), "0/" + std::to_string(static_cast<int>(bar->GetMaxStat())));
    EXPECT_TRUE(b.controller->WasLose());
    EXPECT_FALSE(b.controller->IsEnemyDead);
    EXPECT_EQ(run->fighting, 2);
    EXPECT_EQ(archer.regens, 1);
    frame();
    EXPECT_EQ(countNamed("Coin"), 1);
    EXPECT_EQ(countNamed("DizzyStars"), 1);
    EXPECT_EQ(b.controller->currentState, "Dizzy");
    EXPECT_EQ(playing(b.figure), "Dizzy");
    const int dizzy = runUntil([&] { return b.controller->currentState == "DizzyRun"; }, 300);
    EXPECT_NEAR((dizzy + 1) * 0.02f, bosses.wave15.timeWaitDizzySet, 0.05f);
    EXPECT_NEAR(b.x(), x, 0.01f);
    EXPECT_EQ(b.move->facingDirection, 1);
    GameObject& figure = *b.controller->arrGodFatherBodyPart.front();
    EXPECT_NEAR(std::abs(figure.transform().localEulerAngles().y), 180.0f, 1e-3f);  // he runs off facing right
    int jolts = 0;
    const float runFrom = b.x();
    for (int i = 0; i < 50; ++i) {
        frame();
        jolts += camera->IsTimeDropMove ? 1 : 0;
        camera->IsTimeDropMove = false;
    }
    EXPECT_EQ(playing(b.figure), "DizzyRun");
    EXPECT_NEAR(b.x() - runFrom, bosses.wave15.moveSpeedDizzyRun * 50 * 0.02f, 0.25f);
    EXPECT_GE(jolts, static_cast<int>(1.0f / (bosses.wave15.timeBetweenDropCameraMoveSet / 2.5f)));
    runUntil([&] { return !b.root->activeSelf(); }, 500);
    EXPECT_FALSE(b.root->activeSelf());
    EXPECT_EQ(run->fighting, 2);
    EXPECT_EQ(archer.regens, 1);
    // Handed out again, he faces the archer and has his first life back.
    const Boss15 again = spawn15({6, kGroundTop});
    EXPECT_EQ(again.root, b.root);
    EXPECT_NEAR(figure.transform().localEulerAngles().y, 0.0f, 1e-3f);
    EXPECT_FALSE(again.controller->WasLose());
    EXPECT_FALSE(again.controller->WasIntro);
}

TEST_F(Wave15, AFireBurnBeatsHimLikeABlowAndPaysOnce) {
    // Burning after the blow that beat him, or burnt down by the fire itself: either way he is
    // beaten once, the wave counts him once, the archer is paid once, and he reels and runs off.
    struct Case {
        const char* name;
        bool beatenByABlow;
    };
    const Case cases[] = {{"burning after the beating blow", true}, {"burnt down", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunArcher& archer = archerAt({-4, kGroundTop});
        run->fighting = 3;
        const Boss15 b = spawn15({6, kGroundTop});
        pastIntro(b);
        auto* burn = b.root->getComponent<EffectDamage>();
        ASSERT_NE(burn, nullptr);
        burn->damageGet = static_cast<int>(b.stat->health) * 20;  // one tick empties him
        burn->IsGotArrowFire = true;
        if (c.beatenByABlow) b.combat->TakeDamage(static_cast<int>(b.stat->health) + 1, false, false);
        frame();
        EXPECT_TRUE(b.controller->WasLose());
        frame(static_cast<int>(tuning.effects.timeFireBurnSet / 0.02f) + 10);
        EXPECT_FALSE(b.controller->IsEnemyDead) << "he is never killed";
        EXPECT_FALSE(b.combat->IsenemyDead);
        EXPECT_EQ(run->fighting, 2);
        EXPECT_EQ(archer.regens, 1);
        EXPECT_EQ(countNamed("Coin"), 1);
        runUntil([&] { return !b.root->activeSelf(); }, 500);
        EXPECT_EQ(b.controller->currentState, "DizzyRun") << "he ran off, beaten, before he was gone";
        EXPECT_EQ(run->fighting, 2);
        EXPECT_EQ(archer.regens, 1);
        engine().destroy(archer.gameObject());
        for (const auto& object : engine_->objects()) {
            if (object->name() == "Coin") engine().destroy(*object);
        }
        frame();
    }
}

TEST_F(Wave15, WhileTheArcherLiesDeadHisPartsIdle) {
    RunArcher& archer = archerAt({-4, kGroundTop});
    const Boss15 b = spawn15({6, kGroundTop});
    frame(5);
    EXPECT_EQ(playing(b.figure), "Growl");
    archer.s.dead = true;
    frame();
    EXPECT_EQ(b.controller->currentState, "Idle");
    EXPECT_EQ(playing(b.figure), "Idle");
}

// A real infinity arrow flown into his head zone hurts him once his growl is over.
TEST_F(Wave15, ARealArcherArrowHurtsHim) {
    archerAt({-4, kGroundTop});
    const Boss15 b = spawn15({6, kGroundTop});
    pastIntro(b);
    const float full = b.stat->health;
    fireArrow({3.0f, kGroundTop + bosses.wave15.look.head.centre.y}, {20.0f, 0.0f});
    runUntil([&] { return b.stat->health < full; }, 50);
    EXPECT_LT(b.stat->health, full);
    EXPECT_EQ(b.controller->attackPoint, "Head");
}

// The GodFather is a boss: an ice arrow hurts him, but never freezes him.
TEST_F(Wave15, AnIceArrowHurtsHimButNeverFreezesHim) {
    RunArcher& archer = archerAt({-4, kGroundTop});
    archer.s.skills.IsGotIceSkill = true;
    const Boss15 b = spawn15({6, kGroundTop});
    pastIntro(b);
    auto* effects = b.root->getComponent<EffectDamage>();
    ASSERT_NE(effects, nullptr);
    EXPECT_TRUE(effects->IsBoss);
    const float full = b.stat->health;
    fireArrow({3.0f, kGroundTop + bosses.wave15.look.body.centre.y}, {20.0f, 0.0f});
    runUntil([&] { return b.stat->health < full; }, 50);
    EXPECT_LT(b.stat->health, full);
    EXPECT_FALSE(effects->IsGotArrowIce);
    EXPECT_FALSE(b.controller->isFrozen());
}

}  // namespace
}  // namespace godfathertest
