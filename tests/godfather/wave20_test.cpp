// The GodFather of wave 20 on his real template against the stand-in infinity archer: the
// drop-in and landing, the intro and the two platforms, the four places he vanishes to, every
// fifth of his health, the power bar the archer drains, the barrage, and his death.

#include "godfather_world.h"

#include "combat/arrow_pooler.h"
#include "combat/effect_damage.h"
#include "combat/if_player_arrow.h"
#include "platform/anim/skeleton_renderer.h"

#include <cmath>

namespace godfathertest {
namespace {

// Fixture for his whole fight. Most tests begin with landed(), which leaves him past his intro,
// then push him with direct TakeDamage or Attack calls or a real arrow and step frames until one
// of the controller's flags changes. A frame is 0.02 s, so a frame count times 0.02 is compared
// with the tuned durations. The last argument of runUntil caps the wait, so a test has to check
// the flag or the count afterwards to notice that nothing happened.
class Wave20 : public GodFatherWorld {
protected:
    // Dropped in from the upper right, landed, his intro played.
    Boss20 landed(RunArcher*& archer) {
        archer = &archerAt({-10, kGroundTop});
        const Boss20 b = spawn20({20, 10});
        pastIntro(b);
        return b;
    }
    // A real arrow fired into his body between throws, where he stands still, until it hurts
    // him or 20 frames pass; his health before it.
    float shootHisBodyBetweenThrows(const Boss20& b) {
        // He changes place after a throw, so his position is read only once the throw is over;
        // read earlier, it could send the arrow to a spot he has left.
        runUntil([&] { return !b.controller->IsAttacking; }, 200);
        const Vec3 at = b.position();
        const float full = b.stat->health;
        // The arrow starts 3 units to his left at the height of his body zone and covers 20 units
        // a second, so it reaches his middle in 0.15 s, about 8 frames, well inside the 20
        // allowed.
        fireArrow({at.x - 3.0f, at.y + bosses.wave20.look.body.centre.y}, {20.0f, 0.0f});
        runUntil([&] { return b.stat->health < full; }, 20);
        return full;
    }
    int platforms() const { return countNamed("GodFatherPlatform"); }
    std::vector<GameObject*> barrageRocks() const {
        std::vector<GameObject*> out;
        for (const auto& object : engine_->objects()) {
            if (object->name() != "Rock" || !object->activeInHierarchy() || object->isBeingDestroyed()) continue;
            // Barrage rocks share the name "Rock" with the lobbed ones; zero gravity scale tells
            // them apart. The pointers stay owned by the engine, so a caller may compare them
            // later but must not follow them once a rock may be gone.
            if (const auto* body = object->getComponent<Rigidbody2D>(); body && body->gravityScale() == 0.0f) out.push_back(object.get());
        }
        return out;
    }
    // The first body part stands for the whole figure: "Player" draws him in front, "Default" is
    // the layer he goes back to.
    std::string_view firstPartLayer(const Boss20& b) const {
        return b.controller->arrGodFatherBodyPart.front()->getComponent<SkeletonRenderer>()->sortingLayerName();
    }
};

TEST_F(Wave20, HeDropsInLandsWithAShakeAndAfterHisIntroTwoPlatformsAppear) {
    RunArcher& archer = archerAt({-10, kGroundTop});
    const Boss20 b = spawn20({20, 10});
    EXPECT_EQ(run->introsStarted, 1);
    EXPECT_FLOAT_EQ(b.stat->health, bosses.wave20.stats.healthLevel0 * 19.0f);
    frame();
    EXPECT_EQ(b.controller->currentState, "JumpDownToIntro");
    EXPECT_EQ(playing(b.figure), "JumpDownToIntro");
    auto* body = b.root->getComponent<Rigidbody2D>();
    EXPECT_FALSE(body->isKinematic());
    EXPECT_NEAR(body->velocity().x, -bosses.wave20.dropSpeed, 0.5f);
    runUntil([&] { return b.controller->IsTouchGround; }, 200);
    ASSERT_TRUE(b.controller->IsTouchGround);
    // A kinematic body no longer falls but would still drift with any speed left over, so both the
    // switch and the zero velocity are checked.
    EXPECT_TRUE(body->isKinematic());
    EXPECT_EQ(body->velocity().x, 0.0f);
    EXPECT_TRUE(camera->IsTimeDrop);
    EXPECT_LT(b.position().x, 20.0f);
    // He lands within one frame's fall of the ground.
    EXPECT_NEAR(b.position().y, kGroundTop, bosses.wave20.dropSpeed * 0.02f + bosses.wave20.groundRange + bosses.wave20.groundPoint.y);
    const Vec3 landing = b.position();

    const int wait = runUntil([&] { return b.controller->IsOnRangeFight; }, 100);
    EXPECT_NEAR(wait * 0.02f, bosses.wave20.timeWaitStartIntroSet, 0.03f);
    frame();
    EXPECT_EQ(b.controller->currentState, "Intro");
    EXPECT_EQ(playing(b.figure), "Intro");
    EXPECT_TRUE(archer.intro);
    const float full = b.stat->health;
    // The same 300 points are dealt here, during the intro, and again at the end of the test: now
    // they must change nothing, later they must come off in full.
    b.combat->TakeDamage(300, false, false);
    EXPECT_FLOAT_EQ(b.stat->health, full);
    EXPECT_EQ(platforms(), 0);
    int shakes = 0;
    const int intro = runUntil(
        [&] {
            shakes += camera->IsTimeDrop ? 1 : 0;
            // The flag is lowered after each count so that one shake counts once; left up, it
            // would count again on every frame.
            camera->IsTimeDrop = false;
            return b.controller->WasIntro;
        },
        300);
    EXPECT_NEAR(intro * 0.02f, bosses.wave20.timeWaitIntroSet, 0.05f);
    // A lower bound only: the quotient is cut to a whole number, and a shake more at either end is
    // allowed.
    EXPECT_GE(shakes, static_cast<int>(bosses.wave20.timeWaitIntroSet / bosses.wave20.timeBetweenDropCameraMoveSet));
    EXPECT_FALSE(archer.intro);
    EXPECT_EQ(run->introsEnded, 1);
    EXPECT_NEAR(b.controller->startPostion.x, landing.x, 1e-4f);
    frame();
    // Stops the test here if a platform is lacking, because at[0] and at[1] are indexed below.
    // Those checks also rely on the engine listing the platform straight above him before the one
    // to his left.
    ASSERT_EQ(platforms(), 2);
    std::vector<Vec3> at;
    for (const auto& object : engine().objects()) {
        if (object->name() == "GodFatherPlatform") at.push_back(object->transform().position());
    }
    EXPECT_NEAR(at[0].x, landing.x, 1e-3f);
    EXPECT_NEAR(at[0].y, landing.y + 8.5f, 1e-3f);
    EXPECT_NEAR(at[1].x, landing.x - 9.0f, 1e-3f);
    EXPECT_NEAR(at[1].y, landing.y + 4.5f, 1e-3f);
    b.combat->TakeDamage(300, false, false);
    EXPECT_FLOAT_EQ(b.stat->health, full - 300.0f);
}

TEST_F(Wave20, HeReappearsAtOneOfFourPlacesTheLandingPointAboutAQuarterOfTheTime) {
    // The odd z of 2 shows that only the landing point keeps its depth; the other three places
    // come out with z 0. From x 5, y 1 they lie 20 to the left, 12.2 up, and 9 left with 8.14 up.
    const Vec3 landing{5.0f, 1.0f, 2.0f};
    struct Case {
        int r;
        Vec3 place;
    };
    const Case cases[] = {{0, landing},           {25, landing},          {26, {-15, 1, 0}},     {50, {-15, 1, 0}},
                          {51, {5, 13.2f, 0}},    {75, {5, 13.2f, 0}},    {76, {-4, 9.14f, 0}}, {99, {-4, 9.14f, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r);
        const Vec3 p = enemies::GodFather20Controller::placeOf(c.r, landing);
        EXPECT_NEAR(p.x, c.place.x, 1e-4f);
        EXPECT_NEAR(p.y, c.place.y, 1e-4f);
        EXPECT_NEAR(p.z, c.place.z, 1e-4f);
    }
    RunArcher* archer = nullptr;
    const Boss20 b = landed(archer);
    const Vec3 start = b.controller->startPostion;
    int counts[4] = {};
    constexpr int kDraws = 4000;
    for (int i = 0; i < kDraws; ++i) {
        b.controller->SetPosition();
        const Vec3 p = b.position();
        // Sorts a draw by which coordinates it shares with the landing point: both is place 0,
        // only y is 1, only x is 2, neither is 3. Exact comparison works because a shared
        // coordinate is copied unchanged.
        const int place = (p.x == start.x && p.y == start.y) ? 0 : (p.y == start.y ? 1 : (p.x == start.x ? 2 : 3));
        ++counts[place];
    }
    // The bounds in the table give the places 26, 25, 25 and 24 of the values 0 to 99. Over 4000
    // draws a share strays by about 0.007 as a standard deviation, so 0.025 leaves room for chance
    // and for the last place's 0.24.
    EXPECT_NEAR(counts[0] / double(kDraws), 0.26, 0.025);
    for (int place = 1; place < 4; ++place) EXPECT_NEAR(counts[place] / double(kDraws), 0.25, 0.025) << place;
}

TEST_F(Wave20, AfterEachThrowHeVanishesAndTheArrowsStuckInHimGo) {
    RunArcher* archer = nullptr;
    const Boss20 b = landed(archer);
    GameObject& a = engine().createObject("stuckArrow");
    a.addComponent<IfPlayerArrow>();
    frame();
    // Stuck in his head zone.
    a.transform().setParent(b.root->transform().child(1), true);
    runUntil([&] { return b.controller->IsAttacking; }, 200);
    EXPECT_EQ(firstPartLayer(b), "Player");
    EXPECT_EQ(playing(b.figure), "Attack");
    bool threw = false;
    runUntil(
        [&] {
            // Remembered from frame to frame, since the flag need not still be up on the frame the
            // throw ends.
            threw = threw || b.controller->IsDealDamage;
            return !b.controller->IsAttacking;
        },
        200);
    EXPECT_TRUE(threw);
    EXPECT_FALSE(a.activeSelf());
    // The arrow has to leave his hierarchy as well as be switched off, or it would move about with
    // him and stay out of the pooler's keeping.
    EXPECT_EQ(a.transform().parent(), &ArrowPooler::Instance()->transform());
    EXPECT_EQ(firstPartLayer(b), "Default");
    EXPECT_EQ(b.controller->currentState, "Idle");
}

TEST_F(Wave20, EachThrowTakesTheForceOfItsDistanceAndHeight) {
    RunArcher* archer = nullptr;
    const Boss20 b = landed(archer);
    const Vec3 here = b.position();
    struct Case {
        Vec2 offset;  // the archer from the boss
        float force;
    };
    // The weaker 1.7 needs both a low archer and a middling distance: 30 away and 10 below gives
    // it, but 7 below is not low enough, and at 45 away the same drop of 10 leaves 2.2. At 15 away
    // on the level the force is 3.3.
    const Case cases[] = {{{-30, 0}, 2.2f}, {{-30, -10}, 1.7f}, {{-15, 0}, 3.3f}, {{-30, -7}, 2.2f}, {{-45, -10}, 2.2f}};
    for (const Case& c : cases) {
        archer->transform().setPosition({here.x + c.offset.x, here.y + c.offset.y, 0});
        b.combat->Attack();
        EXPECT_FLOAT_EQ(b.combat->attackPowerBonus, c.force) << c.offset.x << " " << c.offset.y;
    }
}

// Every 3800 points of damage (a fifth of 19000) start an event; the counter restarts at 0 and
// what a hit deals beyond the fifth is not carried over. Only the first event sends him back
// to where he landed.
TEST_F(Wave20, EveryFifthOfHisHealthLostStartsAnEventAndOnlyTheFirstSendsHimBack) {
    bosses.wave20.stats.healthLevel0 = 1000.0f;
    RunArcher* archer = nullptr;
    const Boss20 b = landed(archer);
    EXPECT_EQ(b.combat->fifthOfHealth(), 3800);
    const Vec3 start = b.controller->startPostion;
    // Puts him 20 units from his landing point, so that being sent back and staying put give
    // different positions.
    auto elsewhere = [&] { b.root->transform().setPosition({start.x - 20.0f, start.y, 0}); };
    auto eventOver = [&] { runUntil([&] { return !b.controller->IsLowHP; }, 500); };

    elsewhere();
    // 3799 is one point short of the fifth, and the single point after it makes exactly 3800, so
    // the limit itself already starts the event.
    b.combat->TakeDamage(3799, false, false);
    EXPECT_FALSE(b.controller->IsLowHP);
    b.combat->TakeDamage(1, false, false);
    EXPECT_TRUE(b.controller->IsLowHP);
    EXPECT_FALSE(b.controller->IsAttacking);
    EXPECT_EQ(b.combat->healthLose, 0);
    frame();
    EXPECT_NEAR(b.position().x, start.x, 1e-4f);
    EXPECT_TRUE(b.controller->backStartPoint);
    eventOver();

    elsewhere();
    // 5000 is 1200 over the fifth. Had that been carried over, the 3799 at the end would make 4999
    // and start a third event; with the counter back at 0 it stays one point short. The hits total
    // 12599 of 19000, so he lives through the test.
    b.combat->TakeDamage(5000, false, false);
    EXPECT_TRUE(b.controller->IsLowHP);
    EXPECT_EQ(b.combat->healthLose, 0);
    frame();
    EXPECT_NEAR(b.position().x, start.x - 20.0f, 1e-4f);
    eventOver();
    b.combat->TakeDamage(3799, false, false);
    EXPECT_FALSE(b.controller->IsLowHP);
}

TEST_F(Wave20, NoRockIsThrownDuringAnEvent) {
    bosses.wave20.stats.healthLevel0 = 1000.0f;
    RunArcher* archer = nullptr;
    const Boss20 b = landed(archer);
    b.combat->TakeDamage(3800, false, false);
    const int rocks = countNamed("Rock");
    int frames = 0;
    // The event is already on when the blow returns, so the frames counted here are its full
    // length; the cap keeps a stuck flag from hanging the test.
    while (b.controller->IsLowHP && frames < 500) {
        frame();
        ++frames;
        EXPECT_FALSE(b.controller->IsAttacking);
    }
    EXPECT_NEAR(frames * 0.02f, bosses.wave20.timeGotPowerLowHPSet, 0.05f);
    EXPECT_EQ(countNamed("Rock"), rocks);
}

// Undisturbed the bar fills in 2 s; each hit takes a fifth off, and a bar the archer empties
// needs another 2 s.
TEST_F(Wave20, HeChargesHisPowerBarAndTheArchersHitsDrainIt) {
    bosses.wave20.stats.healthLevel0 = 1000.0f;
    RunArcher* archer = nullptr;
    const Boss20 b = landed(archer);
    enemies::GodFather20Controller& c = *b.controller;
    b.combat->TakeDamage(3800, false, false);
    frame();
    ASSERT_TRUE(c.IsTimeCreatePower);
    frame();
    EXPECT_TRUE(c.bgPower->activeSelf());
    EXPECT_EQ(c.currentState, "SkillPrepareIdle");
    EXPECT_EQ(playing(b.figure), "SkillPrepareIdle");
    // With the two single frames above this makes 50 frames, or 1 s of the 2 s fill, hence 0.5.
    // One frame adds 0.01, so the tolerance forgives one frame either way.
    frame(48);
    EXPECT_NEAR(c.powerFill, 0.5f, 0.011f);
    EXPECT_NEAR(c.power->transform().localScale().x, c.powerFill, 1e-5f);
    // The size of the hit does not matter: a single point takes 0.2 off, from 0.5 to 0.3.
    b.combat->TakeDamage(1, false, false);
    EXPECT_NEAR(c.powerFill, 0.3f, 0.011f);
    // From 0.3 the first hit leaves 0.1 and the second would go below zero; the fill stops at 0
    // and the third hit leaves it there, so the refill below starts from exactly empty.
    for (int i = 0; i < 3; ++i) b.combat->TakeDamage(1, false, false);
    EXPECT_EQ(c.powerFill, 0.0f);
    const int refill = runUntil([&] { return c.IsOnTimeAttackSkill; }, 300);
    EXPECT_NEAR(refill * 0.02f, 2.0f, 0.03f);
    EXPECT_FALSE(c.IsTimeCreatePower);
    EXPECT_FALSE(c.bgPower->activeSelf());
    EXPECT_EQ(c.powerFill, 0.0f);
}

TEST_F(Wave20, AFullBarFiresABarrageStraightAtTheArcherThenHeRests) {
    bosses.wave20.stats.healthLevel0 = 1000.0f;
    RunArcher* archer = nullptr;
    const Boss20 b = landed(archer);
    enemies::GodFather20Controller& c = *b.controller;
    b.combat->TakeDamage(3800, false, false);
    runUntil([&] { return c.IsOnTimeAttackSkill; }, 300);
    ASSERT_TRUE(c.IsOnTimeAttackSkill);
    std::set<GameObject*> seen;
    int frames = 0;
    bool dizzied = false;
    auto* dizzy = archer->gameObject().getComponent<DizzyController>();
    while (c.IsOnTimeAttackSkill && frames < 500) {
        frame();
        ++frames;
        dizzied = dizzied || dizzy->IsDizzy;
        for (GameObject* rock : barrageRocks()) {
            // Each rock is checked only on the frame it is first seen, while its velocity can
            // still be compared with the line from its launch to the archer.
            if (!seen.insert(rock).second) continue;
            // Launched straight at the archer from around the barrage point.
            const Vec2 v = rock->getComponent<Rigidbody2D>()->velocity();
            const Vec2 to = (archer->archerPosition() - rock->transform().position()).xy();
            // The cross product is the two lengths times the sine of the angle between them, so
            // 0.05 allows about 3 degrees. It is also zero for a rock flying directly away, which
            // the dot product below rules out.
            EXPECT_NEAR(v.x * to.y - v.y * to.x, 0.0f, 0.05f * v.length() * to.length());
            EXPECT_GT(v.x * to.x + v.y * to.y, 0.0f);
        }
        // The last frame of the loop may already have ended the barrage, so the state is checked
        // only while the flag is still up.
        if (c.IsOnTimeAttackSkill) {
            EXPECT_EQ(c.currentState, "SkillAttack");
        }
    }
    EXPECT_NEAR(frames * 0.02f, bosses.wave20.timeWaitAttackSkillSet, 0.05f);
    EXPECT_TRUE(dizzied);
    const int expected = static_cast<int>(bosses.wave20.timeWaitAttackSkillSet / bosses.wave20.timeBetweenTwoTimeDropSKillSet);
    EXPECT_NEAR(static_cast<int>(seen.size()), expected, 1);
    EXPECT_TRUE(c.IsOnTimeWaitNextAttackSkill);
    const int rest = runUntil([&] { return !c.IsOnTimeWaitNextAttackSkill; }, 500);
    EXPECT_NEAR(rest * 0.02f, bosses.wave20.timeWaitNextAttackSkillSet, 0.05f);
}

TEST_F(Wave20, AHitDrawsHimOverTheArcherForAMoment) {
    RunArcher* archer = nullptr;
    const Boss20 b = landed(archer);
    // Between throws, so the throw's own layering stays out of the way.
    runUntil([&] { return !b.controller->IsAttacking; }, 200);
    b.combat->TakeDamage(1, false, false);
    frame();
    EXPECT_EQ(firstPartLayer(b), "Player");
    EXPECT_TRUE(b.combat->IsTimeShowInvi);
    const int shown = runUntil([&] { return !b.combat->IsTimeShowInvi; }, 100);
    // The frame stepped before the wait belongs to the showing time too, hence the added one.
    EXPECT_NEAR((shown + 1) * 0.02f, bosses.wave20.timeSetUpShowInviSet, 0.03f);
}

// A real infinity arrow flown into his body zone hurts him once his intro is over.
TEST_F(Wave20, ARealArcherArrowHurtsHim) {
    RunArcher* archer = nullptr;
    const Boss20 b = landed(archer);
    const float full = shootHisBodyBetweenThrows(b);
    EXPECT_LT(b.stat->health, full);
    EXPECT_EQ(b.controller->attackPoint, "Body");
}

// The GodFather is a boss: an ice arrow hurts him, but never freezes him out of his throws.
TEST_F(Wave20, AnIceArrowHurtsHimButNeverFreezesHim) {
    RunArcher* archer = nullptr;
    const Boss20 b = landed(archer);
    // Has to be set before the shot, so that the arrow is fired with the ice skill on.
    archer->s.skills.IsGotIceSkill = true;
    auto* effects = b.root->getComponent<EffectDamage>();
    ASSERT_NE(effects, nullptr);
    EXPECT_TRUE(effects->IsBoss);
    const float full = shootHisBodyBetweenThrows(b);
    EXPECT_LT(b.stat->health, full);
    EXPECT_FALSE(effects->IsGotArrowIce);
    EXPECT_FALSE(b.controller->isFrozen());
}

TEST_F(Wave20, HeDiesAsAnyEnemyDoesLoweringTheWaveOnce) {
    RunArcher* archer = nullptr;
    run->fighting = 2;
    const Boss20 b = landed(archer);
    shell::Stat* bar = screens->bossStat(infinity::BossPanel::GodFather20);
    b.stat->SetUpShowStat(*bar);
    EXPECT_FLOAT_EQ(bar->GetMaxStat(), bosses.wave20.stats.healthLevel0 * 19.0f);
    // Direct TakeDamage calls touch no hit zone, so the zone is set by hand; it picks the
    // "DieBody" state, while the figure's animation is plain "Die".
    b.controller->attackPoint = "Body";
    b.combat->TakeDamage(100, false, false);
    EXPECT_FLOAT_EQ(bar->GetCurrentStat(), bar->GetMaxStat() - 100.0f);
    // The first of these kills him; the other two strike a dead boss and must neither lower the
    // wave nor pay the archer again.
    for (int i = 0; i < 3; ++i) b.combat->TakeDamage(1000000, false, false);
    EXPECT_TRUE(b.controller->IsEnemyDead);
    EXPECT_EQ(run->fighting, 1);
    EXPECT_EQ(archer->regens, 1);
    frame();
    EXPECT_EQ(b.controller->currentState, "DieBody");
    EXPECT_EQ(playing(b.figure), "Die");
    runUntil([&] { return !b.root->activeSelf(); }, 500);
    EXPECT_FALSE(b.root->activeSelf());
    EXPECT_EQ(run->fighting, 1);
}

TEST_F(Wave20, ASpawnAgainFromThePoolStartsAFreshFall) {
    bosses.wave20.stats.healthLevel0 = 1000.0f;
    RunArcher* archer = nullptr;
    Boss20 b = landed(archer);
    b.combat->TakeDamage(3800, false, false);
    runUntil([&] { return b.controller->IsOnTimeAttackSkill; }, 300);
    // He is put away in the middle of his barrage, so his flags are left as a fight leaves them
    // and the next spawn has to clear them all.
    b.root->setActive(false);
    b = spawn20({20, 10});
    EXPECT_FALSE(b.controller->IsOnTimeAttackSkill);
    EXPECT_FALSE(b.controller->IsTouchGround);
    EXPECT_FALSE(b.controller->WasIntro);
    EXPECT_EQ(b.controller->powerFill, 0.0f);
    // Landing made the body kinematic; unless the spawn undoes that, he would hang in the air
    // instead of falling.
    EXPECT_FALSE(b.root->getComponent<Rigidbody2D>()->isKinematic());
    frame();
    EXPECT_EQ(b.controller->currentState, "JumpDownToIntro");
}

}  // namespace
}  // namespace godfathertest
