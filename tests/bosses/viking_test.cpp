// The Viking on his real template: his set-up from the pool, the charge and the smile that
// holds the archer (and leaves the boss unhurt), the shield that swallows arrows and breaks,
// the flinches after it, his blows on the infinity archer, his health bar and his death.

#include "boss_world.h"

#include "combat/hit_zones.h"
#include "enemies/bosses/boss_check_move.h"
#include "enemies/bosses/boss_move.h"
#include "enemies/bosses/viking_body_part.h"
#include "enemies/bosses/viking_boss_combat.h"
#include "enemies/bosses/viking_boss_controller.h"
#include "enemies/bosses/viking_boss_stat.h"
#include "enemies/bosses/viking_shield.h"
#include "platform/physics/polygon_collider2d.h"
#include "platform/render/renderer.h"

#include <cmath>

namespace bosstest {
namespace {

using enemies::VikingBossController;
using Viking = Boss<VikingBossController>;

// Plays the Viking's fight step by step in a test world: spawn, charge, smile, shield, blows and
// death. A test places an archer, spawns the boss, runs frames until a controller flag flips, and
// then reads the state, the mover and the animation. A flag often flips one frame before the state
// that follows from it, which is why many checks come after one more frame. Tests that change the
// tuning do so before the spawn, since the set-up copies values such as the shield's count from
// it.
constexpr Vec2 kEntrance{8.0f, kGroundTop};
// Handed to each spawn; the set-up test expects it back unchanged as the boss's attackPowerBonus.
constexpr float kWaveForce = 5.5f;

class VikingFight : public BossWorld {
protected:
    Viking spawnViking() { return spawnBoss<VikingBossController>(content::kVikingBossTag, kEntrance, kWaveForce); }
    // The shield is a child object with its own component and its own count, so a hit on it goes
    // through VikingShield::TakeDamage and not through the boss's combat.
    enemies::VikingShield& shieldOf(const Viking& v) {
        Transform* shield = v.root->transform().find("Shield");
        EXPECT_NE(shield, nullptr);
        return *shield->gameObject().getComponent<enemies::VikingShield>();
    }
    enemies::BossMove& moverOf(const Viking& v) { return *v.root->getComponent<enemies::BossMove>(); }
    // Without a figure this gives an empty name, so a comparison fails plainly instead of reading
    // through a null pointer.
    std::string_view playing(const Viking& v) const { return v.figure ? v.figure->currentAnimationName() : ""; }

    // The archer where the boss, standing at the entrance, has him in his fight range but not
    // in attack range; the smile is run to its end.
    BossArcher& smiledAt(Viking& v) {
        // The entrance is at x 8, so the archer stands 7 units to the boss's left.
        BossArcher& archer = archerAt({1.0f, kGroundTop});
        runUntil([&] { return v.controller->WasSmile; });
        EXPECT_TRUE(v.controller->WasSmile);
        return archer;
    }
    // Breaking takes two steps: the hits bring countAttack to 0, which starts the drop, and
    // WasShieldBroken follows only when the drop time has run out. A failed ASSERT leaves this
    // helper only, not the test that called it.
    void breakShield(Viking& v) {
        enemies::VikingShield& shield = shieldOf(v);
        while (shield.countAttack > 0) shield.TakeDamage();
        runUntil([&] { return v.controller->WasShieldBroken; });
        ASSERT_TRUE(v.controller->WasShieldBroken);
    }
    // Strikes the boss directly, without an arrow or the shield in between. The zone must be set
    // before the damage, because the death animation is chosen by the last zone hit. The first
    // flag marks a head shot.
    void hitBody(Viking& v, int damage) {
        v.controller->attackPoint = std::string(hit_zones::Body);
        v.combat->TakeDamage(damage, false, false);
    }
    std::size_t objectCount() const { return engine_->objects().size(); }
};

TEST_F(VikingFight, TheWavesSpawnSetsHimUpForTheInfinityRun) {
    archerAt({-10.0f, kGroundTop});
    Viking v = spawnViking();
    ASSERT_NE(v.controller, nullptr);
    const content::VikingTuning& t = tuning.viking;
    EXPECT_TRUE(v.controller->IsInfinityGame);
    // The health bar test expects the same 19 times healthLevel0 as the bar's maximum, so the two
    // must change together.
    EXPECT_FLOAT_EQ(v.stat->health, 19.0f * t.healthLevel0);
    EXPECT_FLOAT_EQ(v.stat->attackDamage, 2.9f * t.damageLevel0);
    EXPECT_FLOAT_EQ(v.stat->attackSpeed, 1.3f);
    EXPECT_FLOAT_EQ(v.combat->attackPowerBonus, kWaveForce);
    // The combat and stat are reached through more general pointers; the casts prove that the
    // template carries the Viking's own versions.
    EXPECT_NE(dynamic_cast<enemies::VikingBossCombat*>(v.combat), nullptr);
    EXPECT_NE(dynamic_cast<enemies::VikingBossStat*>(v.stat), nullptr);
    EXPECT_TRUE(v.root->getComponent<EffectDamage>()->IsBoss) << "an ice arrow never freezes a boss";
    // The entrance bars open with his camera-shake interval.
    ASSERT_EQ(run->calls, std::vector<std::string>{"ActivateIntroUI"});
    EXPECT_FLOAT_EQ(run->shakeIntervals[0], t.timeBetweenDropCamera);
    // The controller must be linked to the mover and range check on this very root, or it would
    // steer another object.
    EXPECT_EQ(v.controller->bossMove.get(), &moverOf(v));
    EXPECT_EQ(v.controller->bossCheckMove.get(), v.root->getComponent<enemies::BossCheckMove>());
    EXPECT_FALSE(v.controller->WasSmile);
    EXPECT_FLOAT_EQ(v.controller->timeSmile, t.timeSmileSet);
    EXPECT_FLOAT_EQ(v.controller->timeDropShield, t.timeDropShieldSet);
    // His shield: its own solid outline on its own layer, tagged for the arrows to stick in.
    enemies::VikingShield& shield = shieldOf(v);
    EXPECT_EQ(shield.countAttack, t.countAttack);
    EXPECT_EQ(shield.gameObject().layer(), t.shieldLayer);
    EXPECT_TRUE(shield.gameObject().compareTag(scene_tags::ShieldEnemy));
    auto* outline = shield.gameObject().getComponent<PolygonCollider2D>();
    ASSERT_NE(outline, nullptr);
    EXPECT_FALSE(outline->isTrigger());
    EXPECT_TRUE(outline->enabled());
    // An ASSERT, since the next line reads element 0.
    ASSERT_EQ(v.controller->arrBodyPartViking.size(), 1u);
    EXPECT_NE(v.controller->arrBodyPartViking[0]->getComponent<enemies::BodyPartVikingBoss>(), nullptr);
    ASSERT_NE(v.figure, nullptr) << "the figure file loads";
}

TEST_F(VikingFight, HeChargesInThenSmilesWhileTheArcherIsHeldAndHitsCostHimNothing) {
    // At x -6 the archer is 14 units from the entrance, outside fight range, so the boss has to
    // charge before he can smile.
    BossArcher& archer = archerAt({-6.0f, kGroundTop});
    Viking v = spawnViking();
    frame();
    EXPECT_EQ(v.controller->currentState, "SmileRunTo");
    EXPECT_FLOAT_EQ(moverOf(v).moveSpeed, tuning.viking.chargeSpeed);
    // The speed is negative because the archer stands to his left.
    EXPECT_FLOAT_EQ(v.controller->rb->velocity().x, -tuning.viking.chargeSpeed);
    EXPECT_FALSE(archer.intro);
    frame();
    EXPECT_EQ(playing(v), "SmileRunTo");

    runUntil([&] { return v.controller->IsOnRangeFight; });
    frame();
    EXPECT_EQ(v.controller->currentState, "Smile");
    EXPECT_TRUE(archer.intro);
    EXPECT_TRUE(moverOf(v).IsStop);
    EXPECT_FLOAT_EQ(v.controller->rb->velocity().x, 0.0f);
    const float x = v.root->transform().position().x;

    // Hits during the smile: nothing shown, nothing lost.
    const float health = v.stat->health;
    // Counted before both blows, so that a particle or pop-up from either the body hit or the head
    // hit would show as an extra object.
    const std::size_t objects = objectCount();
    hitBody(v, 60);
    v.controller->attackPoint = std::string(hit_zones::Head);
    v.combat->TakeDamage(60, true, false);
    EXPECT_FLOAT_EQ(v.stat->health, health);
    EXPECT_EQ(objectCount(), objects) << "no hit particle, no pop-up";
    EXPECT_FALSE(v.controller->IsKnockBack);

    // The count starts when the smile has already run for a frame, so the measured time may differ
    // from the tuned one by up to two frames.
    const int frames = runUntil([&] { return v.controller->WasSmile; });
    EXPECT_NEAR(frames * kFrame, tuning.viking.timeSmileSet, 2 * kFrame);
    EXPECT_NEAR(v.root->transform().position().x, x, 1e-4f) << "he stood still while smiling";
    EXPECT_FALSE(archer.intro);
    EXPECT_EQ(run->count("DeactivateIntroUI"), 1);
    frame();
    EXPECT_EQ(v.controller->currentState, "MoveShield");
    EXPECT_FLOAT_EQ(moverOf(v).moveSpeed, tuning.viking.moveSpeedShield);
    // The same blow of 60 that cost nothing during the smile now takes exactly 60, which shows
    // that the smile was what held it off.
    hitBody(v, 60);
    EXPECT_FLOAT_EQ(v.stat->health, health - 60.0f);
}

TEST_F(VikingFight, WhenTheArcherStepsOutOfRangeHeChargesAgainAndDoesNotSmileTwice) {
    Viking v = spawnViking();
    BossArcher& archer = smiledAt(v);
    // Remembered so that a second hold would show up as a longer list, even if it had ended by the
    // time of the check.
    const std::size_t heldCalls = archer.introCalls.size();
    archer.transform().setPosition({-20.0f, kGroundTop, 0.0f});
    frame(2);
    EXPECT_EQ(v.controller->currentState, "SmileRunTo");
    EXPECT_FLOAT_EQ(moverOf(v).moveSpeed, tuning.viking.chargeSpeed);
    EXPECT_FALSE(moverOf(v).IsStop);
    // Measured from where the boss is now, since he has moved; 7 units is the same distance at
    // which smiledAt has him in fight range.
    archer.transform().setPosition({v.root->transform().position().x - 7.0f, kGroundTop, 0.0f});
    frame(2);
    EXPECT_EQ(v.controller->currentState, "MoveShield");
    EXPECT_FALSE(archer.intro);
    EXPECT_EQ(archer.introCalls.size(), heldCalls) << "the archer is not held again";
    EXPECT_EQ(run->count("DeactivateIntroUI"), 1);
}

TEST_F(VikingFight, TheShieldSwallowsCountAttackArrowsThenDropsAndLetsArrowsThrough) {
    // Set before the spawn, which gives the shield its count. With 5, the four hits in the loop
    // leave 1 and the fifth brings it to 0.
    tuning.viking.countAttack = 5;
    Viking v = spawnViking();
    smiledAt(v);
    frame();
    enemies::VikingShield& shield = shieldOf(v);
    auto* outline = shield.gameObject().getComponent<PolygonCollider2D>();
    const float health = v.stat->health;
    for (int arrow = 1; arrow <= 4; ++arrow) {
        shield.TakeDamage();
        frame();
        EXPECT_FALSE(v.controller->IsOnTimeDropShield) << arrow;
        EXPECT_TRUE(outline->enabled());
    }
    shield.TakeDamage();
    // Checked without running a frame: the hit that empties the count must itself start the drop,
    // stop the boss and switch the outline off, so that an arrow right behind it already passes.
    EXPECT_TRUE(v.controller->IsOnTimeDropShield);
    EXPECT_TRUE(moverOf(v).IsStop);
    EXPECT_FALSE(outline->enabled()) << "later arrows pass the shield";
    EXPECT_FLOAT_EQ(v.stat->health, health) << "the shield costs him nothing";
    frame();
    EXPECT_EQ(v.controller->currentState, "ShieldBroken");
    EXPECT_EQ(playing(v), "ShieldBroken");
    const float x = v.root->transform().position().x;

    // Counted from after the first frame of the drop, hence the margin of two frames.
    const int frames = runUntil([&] { return v.controller->WasShieldBroken; });
    EXPECT_NEAR(frames * kFrame, tuning.viking.timeDropShieldSet, 2 * kFrame);
    EXPECT_NEAR(v.root->transform().position().x, x, 1e-4f) << "he stood through the shield drop";
    EXPECT_FALSE(v.controller->IsOnTimeDropShield);
    EXPECT_FALSE(moverOf(v).IsStop);
    frame();
    EXPECT_EQ(v.controller->currentState, "MoveNoShield");
    EXPECT_FLOAT_EQ(moverOf(v).moveSpeed, tuning.viking.moveSpeedNoShield);
    // Once the shield is gone, the body part's drawing order is 0 and WasSetLayer records that the
    // change was made.
    EXPECT_TRUE(v.controller->WasSetLayer);
    EXPECT_EQ(v.controller->arrBodyPartViking[0]->getComponent<Renderer>()->orderInLayer(), 0);
    // More arrows on where the shield was change nothing more.
    shield.TakeDamage();
    EXPECT_FALSE(v.controller->IsOnTimeDropShield);
}

TEST_F(VikingFight, TheShieldCanBreakDuringTheChargeAndTheSmileStillFollows) {
    BossArcher& archer = archerAt({-6.0f, kGroundTop});
    Viking v = spawnViking();
    // A few frames put him in mid-charge, well before the archer is in fight range.
    frame(3);
    ASSERT_EQ(v.controller->currentState, "SmileRunTo");
    enemies::VikingShield& shield = shieldOf(v);
    while (shield.countAttack > 0) shield.TakeDamage();
    frame();
    EXPECT_EQ(v.controller->currentState, "ShieldBroken");
    EXPECT_FLOAT_EQ(v.controller->rb->velocity().x, 0.0f) << "he stands through the drop, even mid-charge";
    runUntil([&] { return v.controller->WasShieldBroken; });
    frame();
    EXPECT_EQ(v.controller->currentState, "SmileRunTo") << "and charges on";
    // Waits for the state and not for WasSmile, because the archer is held only while the smile
    // lasts and is free again by its end.
    runUntil([&] { return v.controller->currentState == "Smile"; });
    EXPECT_TRUE(archer.intro) << "the smile still comes";
    runUntil([&] { return v.controller->WasSmile; });
    frame();
    // The shield went before the smile, so he walks on without it; an unbroken one would give
    // MoveShield here.
    EXPECT_EQ(v.controller->currentState, "MoveNoShield");
}

TEST_F(VikingFight, ARealArrowOnTheShieldIsSwallowedAndOnTheBodyHurts) {
    // Two is the smallest count that shows both a hit the shield survives, leaving 1, and the hit
    // that breaks it.
    tuning.viking.countAttack = 2;
    Viking v = spawnViking();
    smiledAt(v);
    frame();
    // Read once and used for each shot, which holds only while the boss does not move; the shoot
    // helper stops him for that reason.
    const Vec2 feet = v.root->transform().position().xy();
    const content::VikingTuning& t = tuning.viking;
    // A tip touching the shield's rim and the body zone behind it at once.
    const Vec2 throughShield = feet + Vec2{-0.43f, t.shieldCentre.y};
    // These two bounds keep the tip where it meets both shield and body: right of the limit taken
    // from the shield's centre, and left of the limit taken from the body's left edge. If retuned
    // sizes break the overlap, the test stops here instead of passing on a shot that missed one of
    // them.
    ASSERT_GT(throughShield.x, feet.x + t.shieldCentre.x + 0.1f - 0.08f);
    ASSERT_LT(throughShield.x, feet.x + t.body.centre.x - t.body.size.x * 0.5f + 0.08f);
    const float health = v.stat->health;

    // The stop is set anew for each shot, as the boss may have started moving again. Two frames
    // let the tip make contact, then the arrow is removed and one frame passes without it, so it
    // cannot count towards the next shot.
    auto shoot = [&](Vec2 tip) {
        v.root->getComponent<enemies::BossMove>()->IsStop = true;  // the target stays put
        IfPlayerArrow& arrow = playerArrow(tip);
        frame(2);
        engine().destroy(arrow.gameObject());
        frame();
    };
    shoot(throughShield);
    EXPECT_EQ(shieldOf(v).countAttack, 1);
    EXPECT_FLOAT_EQ(v.stat->health, health) << "the shield swallowed it";
    shoot(feet + Vec2{t.body.centre.x, t.body.centre.y});
    const float afterBody = v.stat->health;
    EXPECT_LT(afterBody, health) << "an arrow on the body hurts";
    EXPECT_EQ(v.controller->attackPoint, "Body");
    shoot(throughShield);
    EXPECT_EQ(shieldOf(v).countAttack, 0);
    EXPECT_TRUE(v.controller->IsOnTimeDropShield);
    EXPECT_FLOAT_EQ(v.stat->health, afterBody);
    // There is no wait for the drop to finish: the outline is off from the moment the count
    // reaches 0, so the same tip now meets only the body.
    shoot(throughShield);
    EXPECT_LT(v.stat->health, afterBody) << "with the shield gone the arrow reaches his body";
}

TEST_F(VikingFight, HeFlinchesOnlyWithoutHisShieldAndOnlyBeforeHeHasReachedTheArcher) {
    struct Case {
        const char* name;
        bool shieldBroken;
        bool reachedArcher;
        bool flinches;
    };
    // The four rows cover each combination of the two flags; only a lost shield together with an
    // archer not yet reached gives a flinch.
    const Case cases[] = {
        {"shielded, advancing", false, false, false},
        {"shielded, in attack range", false, true, false},
        {"shield gone, advancing", true, false, true},
        {"shield gone, after reaching the archer", true, true, false},
    };
    archerAt({-30.0f, kGroundTop});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Viking v = spawnViking();
        // The flags are set by hand and no frame runs before the hit, so the controller cannot
        // overwrite them. WasSmile is set so that the hit is not one the smile would swallow.
        v.controller->WasSmile = true;
        v.controller->WasShieldBroken = c.shieldBroken;
        v.controller->IsOnRangeAttack = c.reachedArcher;
        hitBody(v, 10);
        EXPECT_EQ(v.controller->IsKnockBack, c.flinches);
        // Switched off so that this boss does not stand at the entrance together with the next
        // case's.
        v.root->setActive(false);
    }
}

TEST_F(VikingFight, AFlinchOnTheWayInHoldsHimStill) {
    Viking v = spawnViking();
    smiledAt(v);
    // Needed for the flinch: with the shield up, the same hit would not set IsKnockBack.
    breakShield(v);
    frame();
    ASSERT_EQ(v.controller->currentState, "MoveNoShield");
    hitBody(v, 10);
    frame();
    EXPECT_EQ(v.controller->currentState, "KnockBack");
    EXPECT_FLOAT_EQ(moverOf(v).moveSpeed, 0.0f);
    frame();
    EXPECT_EQ(playing(v), "KnockBack");
    // The flinch ends by itself; the next frame must bring back both the walking state and its
    // speed, which the flinch had set to 0.
    runUntil([&] { return !v.controller->IsKnockBack; });
    frame();
    EXPECT_EQ(v.controller->currentState, "MoveNoShield");
    EXPECT_FLOAT_EQ(moverOf(v).moveSpeed, tuning.viking.moveSpeedNoShield);
}

TEST_F(VikingFight, HisBlowsReachTheInfinityArcherOncePerSwing) {
    Viking v = spawnViking();
    BossArcher& archer = smiledAt(v);
    // Given a long limit because he has to walk the rest of the way at his shielded speed.
    runUntil([&] { return v.controller->IsOnRangeAttack; }, 1000);
    ASSERT_TRUE(v.controller->IsOnRangeAttack) << "he walked up to the archer";
    frame();
    EXPECT_TRUE(moverOf(v).IsStop);
    runUntil([&] { return !archer.s.hits.empty(); }, 200);
    ASSERT_EQ(archer.s.hits.size(), 1u);
    // The blow arrives as a whole number with the fraction cut off: a damage of 29.9 would reach
    // the archer as 29.
    EXPECT_EQ(archer.s.hits[0].damage, static_cast<int>(v.stat->attackDamage));
    EXPECT_FALSE(archer.s.hits[0].IsHeadShot);
    EXPECT_FALSE(archer.s.hits[0].IsCriticalHit);
    EXPECT_EQ(v.controller->currentState, "AttackShield");
    // Waiting for the end of the swing proves that the rest of it lands no second blow; the second
    // hit may come only with the next swing.
    runUntil([&] { return !v.controller->IsAttacking; }, 200);
    EXPECT_EQ(archer.s.hits.size(), 1u) << "one blow per swing";
    runUntil([&] { return archer.s.hits.size() == 2; }, 200);
    EXPECT_EQ(archer.s.hits.size(), 2u);
    // Without the shield he swings with his other arm, and never flinches again.
    breakShield(v);
    runUntil([&] { return v.controller->currentState == "AttackNoShield"; }, 200);
    EXPECT_EQ(v.controller->currentState, "AttackNoShield");
    // This is the last row of the flinch table reached by real play: the shield is gone, but he
    // has already come up to the archer.
    hitBody(v, 10);
    EXPECT_FALSE(v.controller->IsKnockBack);
}

TEST_F(VikingFight, WhenTheArcherDiesEveryPartIdlesWithWhatHeHolds) {
    for (bool broken : {false, true}) {
        SCOPED_TRACE(broken ? "shield gone" : "shielded");
        Viking v = spawnViking();
        BossArcher& archer = smiledAt(v);
        if (broken) breakShield(v);
        archer.s.dead = true;
        // One frame is enough for both the controller and the figure to take up the idle.
        frame();
        const char* idle = broken ? "IdleNoShield" : "Idle";
        EXPECT_EQ(v.controller->currentState, idle);
        EXPECT_EQ(playing(v), idle);
        v.root->setActive(false);
        // Each round makes its own archer, so the dead one is removed and a frame run before the
        // next is placed.
        engine().destroy(archer.gameObject());
        frame();
    }
}

TEST_F(VikingFight, TheHealthBarShowsWholeHealthOutOfHisLevelsMaximumButNotTheKillingBlow) {
    archerAt({-30.0f, kGroundTop});
    Viking v = spawnViking();
    auto* stat = dynamic_cast<enemies::VikingBossStat*>(v.stat);
    ASSERT_NE(stat, nullptr);
    auto& bar = engine().createObject("statSVikingUI").addComponent<shell::Stat>();
    // Fills the bar straight away, so it reads full before the first hit.
    stat->SetupShowStat(&bar);
    const float max = 19.0f * tuning.viking.healthLevel0;
    EXPECT_FLOAT_EQ(bar.GetMaxStat(), max);
    EXPECT_FLOAT_EQ(bar.GetCurrentStat(), max);
    v.controller->WasSmile = true;
    // The fraction tells cutting off from rounding: 300.75 less 45 is 255.75, which would round to
    // 256 but must show as 255.
    v.stat->health = 300.75f;
    hitBody(v, 45);
    EXPECT_FLOAT_EQ(bar.GetCurrentStat(), 255.0f) << "255.75 shown as a whole number";
    EXPECT_FLOAT_EQ(bar.GetMaxStat(), max);
    // More than the 255.75 left, so it kills; the bar must stay at 255 and not drop to 0.
    hitBody(v, 1000);
    EXPECT_TRUE(v.controller->IsEnemyDead);
    EXPECT_FLOAT_EQ(bar.GetCurrentStat(), 255.0f) << "the killing blow leaves the bar as it was";
}

TEST_F(VikingFight, HisDeathLowersTheWaveCounterOnceAndPlaysTheDeathOfTheLastHit) {
    struct Case {
        const char* zone;
        const char* death;
    };
    const Case cases[] = {{"Head", "DieHead"}, {"Body", "DieBody"}, {"Legs", "DieLower"}};
    BossArcher& archer = archerAt({-30.0f, kGroundTop});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zone);
        // Set back to one living enemy for each case, so that 0 means this death was counted and
        // anything lower would mean it was counted twice.
        run->fighting = 1;
        Viking v = spawnViking();
        v.controller->WasSmile = true;
        v.controller->attackPoint = c.zone;
        // The cast drops any fraction, so 1 is added to be sure of a kill: 300.75 becomes 301, and
        // a whole 300 also becomes 301.
        v.combat->TakeDamage(static_cast<int>(v.stat->health) + 1, std::string_view(c.zone) == "Head", false);
        EXPECT_TRUE(v.controller->IsEnemyDead);
        EXPECT_EQ(run->fighting, 0);
        EXPECT_EQ(archer.regens, 1) << "a kill heals the archer";
        const float health = v.stat->health;
        // A late hit on the dead boss must neither count his death again nor take more health.
        v.combat->TakeDamage(50, false, false);
        EXPECT_EQ(run->fighting, 0) << "a hit after his death changes nothing";
        EXPECT_FLOAT_EQ(v.stat->health, health);
        frame();
        EXPECT_EQ(v.controller->currentState, c.death);
        EXPECT_EQ(playing(v), c.death);
        // One archer serves the three cases, so his count is cleared for the next.
        archer.regens = 0;
        runUntil([&] { return !v.root->activeSelf(); }, 400);
        EXPECT_FALSE(v.root->activeSelf()) << "he leaves the field after his removal time";
    }
}

// Arrows still in flight reach the shield of the fallen boss, or he falls while dropping it:
// either way he lies dead until he is removed, and never stands up into the idle he would have
// walked on in. (One spawn a test: his shield, like the run's, is not renewed at a spawn.)
class DeadVikingShield : public VikingFight {
protected:
    // With true, the shield breaks first and he dies during the drop; with false, he dies with the
    // shield up and the hits on it come afterwards. Both orders must end the same way.
    void killThenBreakTheShield(bool shieldBreaksFirst) {
        archerAt({-30.0f, kGroundTop});
        Viking v = spawnViking();
        v.controller->WasSmile = true;
        frame();
        enemies::VikingShield& shield = shieldOf(v);
        if (shieldBreaksFirst) {
            while (shield.countAttack > 0) shield.TakeDamage();
            frame();
            ASSERT_TRUE(v.controller->IsOnTimeDropShield);
        }
        hitBody(v, static_cast<int>(v.stat->health) + 1);
        ASSERT_TRUE(v.controller->IsEnemyDead);
        // Lets the death take hold before more hits reach the shield. If it broke earlier, its
        // count is already 0 and the loop below does nothing.
        frame();
        while (shield.countAttack > 0) shield.TakeDamage();
        std::vector<std::string> shown;
        runUntil([&] {
            // Adds a name only when the animation changes, so a list of just DieBody proves that
            // nothing else played in between, even for a single frame.
            if (shown.empty() || shown.back() != playing(v)) shown.emplace_back(playing(v));
            return !v.root->activeSelf();
        }, 400);
        EXPECT_FALSE(v.root->activeSelf());
        EXPECT_EQ(shown, std::vector<std::string>{"DieBody"}) << "from his fall to his removal";
        EXPECT_FALSE(v.controller->WasShieldBroken) << "a dead man finishes no shield drop";
        EXPECT_FALSE(v.controller->IsOnTimeDropShield);
    }
};

TEST_F(DeadVikingShield, TheShieldBrokenAfterHisDeathLeavesHimLying) { killThenBreakTheShield(false); }

TEST_F(DeadVikingShield, DyingDuringTheShieldDropEndsIt) { killThenBreakTheShield(true); }

TEST_F(VikingFight, EachStateNamesItsAnimationLoopAndSpeed) {
    struct Case {
        const char* state;
        const char* animation;
        bool loop;
    };
    // The one-off actions play once, while walking, charging and idling loop. The last row shows
    // that an unknown state name falls back to the looping Idle.
    const Case cases[] = {
        {"IdleNoShield", "IdleNoShield", true}, {"AttackNoShield", "AttackNoShield", false},
        {"AttackShield", "AttackShield", false}, {"DieBody", "DieBody", false},
        {"DieHead", "DieHead", false},           {"DieLower", "DieLower", false},
        {"KnockBack", "KnockBack", false},       {"MoveNoShield", "MoveNoShield", true},
        {"MoveShield", "MoveShield", true},      {"ShieldBroken", "ShieldBroken", false},
        {"Smile", "Smile", false},               {"SmileRunTo", "SmileRunTo", true},
        {"Idle", "Idle", true},                  {"Anything else", "Idle", true},
    };
    // A bare object with no boss is enough, since the choice is made from the state name passed
    // in.
    GameObject& o = engine().createObject("part");
    auto& part = o.addComponent<enemies::BodyPartVikingBoss>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        const auto choice = part.choose(c.state);
        EXPECT_EQ(choice.animation, c.animation);
        EXPECT_EQ(choice.loop, c.loop);
        EXPECT_FLOAT_EQ(choice.speed, 1.0f);
    }
}

}  // namespace
}  // namespace bosstest
