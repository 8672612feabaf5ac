// The infinity archer's numbers: the first level-up at the scene start, level-ups at full and
// half health, the damage bonus that critical and head-shot damage only follow at the next
// level-up, regeneration above the maximum, the maximum-health bonus at level 1, the heal cap,
// and what the bars and the stat line show.

#include "infinity_world.h"
#include "combat/particle_player_controller.h"
#include "shell/stat.h"

namespace infarchertest {
namespace {

// Counts the heal glows.
class GlowMarker : public Component {
public:
    // The marker is only counted, so it asks for no ticks.
    GlowMarker() : Component(Tick::None) {}
};

class StatNumbers : public InfinityWorld {
protected:
    // Builds an archer from round numbers instead of the shipped tuning, so that expected values
    // can be worked out by hand. The frame at the end runs the scene start, which raises him from
    // level 0 to 1, so tests receive him with 100 health, 10 damage, 15 critical damage and 20
    // head-shot damage unless they pass other health values. Everything the start reads, the two
    // bars included, must be set before that frame.
    PlayerInfinityStat& numbers(float healthPerLevel = 100.0f, float percenMaximumHealth = 0.0f) {
        field();
        GameObject& o = engine().createObject("Archer");
        auto& s = o.addComponent<PlayerInfinityStat>();
        s.healthPerLevel = healthPerLevel;
        s.level = 0;
        s.attackDamagePerLevel = 10.0f;
        s.critDamageSet = 150.0f;
        s.headShotDamageSet = 200.0f;
        s.critChance = 10.0f;
        s.cooldownTime = 1.0f;
        s.percenMaximumHealth = percenMaximumHealth;
        s.numberOfLife = 3;  // the scene start clears it
        auto& particles = o.addComponent<combat::ParticlePlayerController>();
        // Every heal glow gets a marker, so counting live markers counts glows.
        particles.particleHealth = [](GameObject& glow) { glow.addComponent<GlowMarker>(); };
        GameObject& healObject = engine().createObject("Heal");
        GameObject& expObject = engine().createObject("ExpStat");
        s.Heal = &healObject.addComponent<shell::Stat>();
        s.ExpStat = &expObject.addComponent<shell::Stat>();
        frame();
        return s;
    }
};

TEST_F(StatNumbers, LevelZeroInTheSceneStartsAtLevelOneWithFullHealth) {
    PlayerInfinityStat& s = numbers(100.0f, 20.0f);
    EXPECT_EQ(s.level, 1);
    // 100 per level × 1 level, plus 20%, is 120.
    EXPECT_FLOAT_EQ(s.health, 120.0f);
    EXPECT_FLOAT_EQ(s.maxHealth(), 120.0f);
    EXPECT_EQ(s.Exp, 0);
    EXPECT_EQ(s.numberOfLife, 0);
    EXPECT_FLOAT_EQ(s.attackDamage, 10.0f);
    // Critical and head-shot damage are percentages of the attack damage: 150% of 10 is 15, and
    // 200% of 10 is 20.
    EXPECT_FLOAT_EQ(s.critDamage, 15.0f);
    EXPECT_FLOAT_EQ(s.headShotDamage, 20.0f);
    EXPECT_FLOAT_EQ(s.Heal->GetCurrentStat(), 120.0f);
    EXPECT_FLOAT_EQ(s.Heal->GetMaxStat(), 120.0f);
    EXPECT_FLOAT_EQ(s.ExpStat->GetMaxStat(), 2.0f);
    ASSERT_FALSE(screens_->lines.empty());
    EXPECT_EQ(screens_->lines.back().level, 1);
    EXPECT_FLOAT_EQ(screens_->lines.back().attackDamage, 10.0f);
}

TEST_F(StatNumbers, TheFirstLevelUpGlowsNotButLaterOnesAndHealsDo) {
    PlayerInfinityStat& s = numbers();
    // The level-up of the scene start has already happened here and left no glow.
    EXPECT_TRUE(live<GlowMarker>().empty());
    s.LevelUp();
    EXPECT_EQ(live<GlowMarker>().size(), 1u);
    s.HPRestore(10.0f);
    s.IncreaseMaximumHeal(10.0f);
    s.IncreaseHealRegen(1.0f);
    s.RegenHP();
    // Five calls in all, counting the level-up, leave five glows. No frame passes in between, so
    // none can have expired.
    EXPECT_EQ(live<GlowMarker>().size(), 5u);
}

// Health is multiplied by new level / old level, raised by the bonus and then capped. From 55 with
// a 10% bonus: 55 × 2 / 1 = 110, plus 10% = 121. From 110 the same steps give 242, which is cut to
// the new maximum of 220.
TEST_F(StatNumbers, LevelUpScalesHealthByTheLevelRatioAndCapsIt) {
    struct Case {
        const char* name;
        float percenMaximumHealth;
        float healthBefore;  // at level 1
        float expected;      // at level 2
    };
    const Case cases[] = {
        {"full health stays full", 0.0f, 100.0f, 200.0f},
        {"half health doubles with the level", 0.0f, 50.0f, 100.0f},
        {"the bonus is added on top", 10.0f, 55.0f, 121.0f},
        {"full health with a bonus is capped at the new maximum", 10.0f, 110.0f, 220.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // numbers() creates a whole new archer, so each case needs an empty world.
        TearDown();
        SetUp();
        PlayerInfinityStat& s = numbers(100.0f, c.percenMaximumHealth);
        s.health = c.healthBefore;
        // Experience is set to a non-zero value so that its reset by the level-up can be seen.
        s.Exp = 2;
        s.LevelUp();
        EXPECT_EQ(s.level, 2);
        EXPECT_EQ(s.Exp, 0);
        EXPECT_NEAR(s.health, c.expected, 1e-3f);
        EXPECT_LE(s.health, s.maxHealth() + 1e-3f);
        EXPECT_FLOAT_EQ(s.attackDamage, 20.0f);
    }
}

// After the bonus the attack damage is 11, but the other two still stand at 15 and 20, taken from
// the old 10. The level-up works all three out anew: 10 × 2 levels, plus 10%, is 22, and from that
// come 33 and 44.
TEST_F(StatNumbers, DamageBonusLeavesCriticalAndHeadShotDamageUntilTheNextLevelUp) {
    PlayerInfinityStat& s = numbers();
    s.IncreaseAttackDamage(10.0f);
    EXPECT_FLOAT_EQ(s.attackDamage, 11.0f);
    EXPECT_FLOAT_EQ(s.critDamage, 15.0f);
    EXPECT_FLOAT_EQ(s.headShotDamage, 20.0f);
    EXPECT_FLOAT_EQ(screens_->lines.back().attackDamage, 11.0f);
    s.LevelUp();
    EXPECT_FLOAT_EQ(s.attackDamage, 22.0f);
    EXPECT_FLOAT_EQ(s.critDamage, 33.0f);
    EXPECT_FLOAT_EQ(s.headShotDamage, 44.0f);
}

TEST_F(StatNumbers, CriticalDamageBonusFollowsTheCurrentDamageAtOnce) {
    PlayerInfinityStat& s = numbers();
    s.IncreaseAttackDamage(10.0f);
    s.IncreaseCritDamage(10.0f);
    // The bonus is added as percentage points, 150 + 10, not as a tenth of 150.
    EXPECT_FLOAT_EQ(s.critDamageSet, 160.0f);
    // 160% of the raised damage of 11 is 17.6, so this call also catches up on the earlier damage
    // bonus.
    EXPECT_FLOAT_EQ(s.critDamage, 17.6f);
}

TEST_F(StatNumbers, RegenerationPerKillGoesAboveTheMaximum) {
    PlayerInfinityStat& s = numbers();
    s.healRegen = 2.0f;
    s.RegenHP();
    // Unlike HPRestore, this path has no cap: 100 + 2 stays at 102, and only the bar is limited.
    EXPECT_FLOAT_EQ(s.health, 102.0f);
    s.UpdateUI();
    EXPECT_FLOAT_EQ(s.Heal->GetCurrentStat(), 100.0f) << "the bar shows at most full";
    s.healRegen = 0.0f;
    // With no regeneration the call changes nothing, and it does not pull the surplus back down
    // either.
    s.RegenHP();
    EXPECT_FLOAT_EQ(s.health, 102.0f);
}

// The level below would be 0 with a maximum of 0, which gives no ratio to scale by. Health is
// filled instead: 40 becomes 110, not 44.
TEST_F(StatNumbers, MaximumHealthBonusAtLevelOneFillsToTheNewMaximum) {
    PlayerInfinityStat& s = numbers();
    s.health = 40.0f;
    s.IncreaseMaximumHeal(10.0f);
    EXPECT_FLOAT_EQ(s.maxHealth(), 110.0f);
    EXPECT_FLOAT_EQ(s.health, 110.0f);
}

TEST_F(StatNumbers, MaximumHealthBonusAtHigherLevelsScalesAsFromTheLevelBelow) {
    PlayerInfinityStat& s = numbers();
    s.LevelUp();
    s.LevelUp();  // level 3, maximum 300
    s.health = 100.0f;
    s.IncreaseMaximumHeal(10.0f);
    // 100 × 300 / 200 = 150, plus 10 % = 165, under the new maximum of 330.
    EXPECT_FLOAT_EQ(s.health, 165.0f);
}

TEST_F(StatNumbers, HealsNeverLiftHealthAboveTheMaximum) {
    struct Case {
        float before, percen, expected;
    };
    // The heal is a share of the maximum, not of the current health: at 50 a 10% heal gives 60,
    // not 55. In the last case health starts above the maximum, and the heal brings it down to
    // 100.
    const Case cases[] = {{50.0f, 10.0f, 60.0f}, {50.0f, 30.0f, 80.0f}, {95.0f, 20.0f, 100.0f}, {100.0f, 30.0f, 100.0f},
                          {105.0f, 10.0f, 100.0f}};
    PlayerInfinityStat& s = numbers();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        // One archer serves all cases, because health is the only thing a heal depends on that
        // changes here.
        s.health = c.before;
        s.HPRestore(c.percen);
        EXPECT_FLOAT_EQ(s.health, c.expected);
    }
}

TEST_F(StatNumbers, PlainStatOperations) {
    PlayerInfinityStat& s = numbers();
    s.IncreaseCoolDownTime(10.0f);
    // The cooldown shrinks by a percentage of itself, 1.0 to 0.9, whereas critical chance and
    // damage reduction below grow by plain points: 10 + 5 = 15.
    EXPECT_FLOAT_EQ(s.cooldownTime, 0.9f);
    s.IncreaseCritChange(5.0f);
    EXPECT_FLOAT_EQ(s.critChance, 15.0f);
    EXPECT_FLOAT_EQ(screens_->lines.back().critChance, 15.0f);
    s.IncreaseReduceDamage(5.0f);
    EXPECT_FLOAT_EQ(s.reduceDamage, 5.0f);
    EXPECT_FLOAT_EQ(screens_->lines.back().shield, 5.0f);
    s.IncreaseHealRegen(1.0f);
    EXPECT_FLOAT_EQ(s.healRegen, 1.0f);
    s.health = 1.0f;
    // Reborn fills health to the maximum whatever was left.
    s.Reborn();
    EXPECT_FLOAT_EQ(s.health, 100.0f);
}

TEST_F(StatNumbers, TheHealthBarShowsHealthTruncated) {
    PlayerInfinityStat& s = numbers();
    s.health = 57.9f;
    s.UpdateUI();
    // The fraction is cut, not rounded, or 57.9 would show as 58.
    EXPECT_FLOAT_EQ(s.Heal->GetCurrentStat(), 57.0f);
}

}  // namespace
}  // namespace infarchertest
