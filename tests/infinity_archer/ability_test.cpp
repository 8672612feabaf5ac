// Every ability number's effect on the archer's numbers or arrows: numeric ones add up each
// time, the arrow powers are flags set once, numbers outside the table only play the sound;
// the wheel's six abilities grant their numbers.

#include "infinity/archer/ability_numbers.h"
#include "infinity_world.h"

namespace infarchertest {
namespace {

// What the abilities can change, read off the archer.
struct Snapshot {
    // These fields are filled by position from the brace list in of(), so their order must match
    // it. Two floats swapped here would still compile, and the checks would then read the wrong
    // number.
    float health, maxHealth, attackDamage, cooldownTime, critChance, critDamageSet, healRegen, reduceDamage;
    int numberOfLife;
    bool fire, poison, ice, bouncy, piercing, multiple;

    // The abilities spread their effects over three components: fire, poison and ice are read from
    // the controller, bouncy, piercing and multiple from the combat component, and the numbers
    // from the stat.
    static Snapshot of(const PlayerInfinityController& c, const PlayerInfinityCombat& f, const PlayerInfinityStat& s) {
        return {s.health,         s.maxHealth(),      s.attackDamage, s.cooldownTime,  s.critChance,
                s.critDamageSet,  s.healRegen,        s.reduceDamage, s.numberOfLife,  c.IsGotFireSkill,
                c.IsGotPoisonSkill, c.IsGotIceSkill,  f.IsGotBouncyArrow, f.IsGotPiercingArrow, f.IsGotMultipleArrow};
    }
    // The comparison is exact for the floats too, so the tests that compare whole snapshots also
    // fail on a tiny drift in a number they did not mean to move.
    bool operator==(const Snapshot&) const = default;
};

class Abilities : public InfinityWorld {
protected:
    // The order matters: the base loads setup_, field() makes the pool that archer() hands to him,
    // and stat() has nothing to point at until archer() has filled placed_.
    void SetUp() override {
        InfinityWorld::SetUp();
        field();
        archer();
        // Numbers that every ability visibly moves: half health, a cooldown and some damage.
        stat().health = stat().maxHealth() * 0.5f;
        // Starting from 1 makes the cooldown read directly as the product of the factors applied
        // to it.
        stat().cooldownTime = 1.0f;
        stat().reduceDamage = 0.0f;
    }
    Snapshot now() const { return Snapshot::of(*placed_.controller, *placed_.combat, *placed_.stat); }
    // One frame runs after the ability is accepted, so the tests read the archer as he is once the
    // engine has updated him.
    void take(int id) {
        player().AcceptAbility(id);
        frame();
    }
};

TEST_F(Abilities, NumericAbilitiesAddUpEachTimeTheyAreTaken) {
    using namespace infinity::ability;
    struct Case {
        int id;
        // A pointer to a member lets one loop check a different field in each case.
        float Snapshot::*field;
        // The value after one and after two takes, from the starting numbers.
        float once, twice;
    };
    // The starting values are copied into plain floats before the loop, because each pass rebuilds
    // the world and s then no longer refers to the archer under test.
    const PlayerInfinityStat& s = stat();
    const float m = s.maxHealth();
    const float b = s.baseDamage();
    const float chance = s.critChance;
    const float critSet = s.critDamageSet;
    const float regen = s.healRegen;
    // Damage grows by a tenth of the base each time, so two takes give 1.2 times and not 1.21. The
    // cooldown multiplies instead: 1 to 0.9 to 0.81. The big heal adds 0.3 of the maximum to the
    // starting half, giving 0.8, and the second take stops at the full maximum rather than 1.1.
    const Case cases[] = {
        {DamageUp, &Snapshot::attackDamage, b * 1.1f, b * 1.2f},
        {SmallHeal, &Snapshot::health, m * 0.6f, m * 0.7f},
        {BigHeal, &Snapshot::health, m * 0.8f, m},
        {MediumHeal, &Snapshot::health, m * 0.7f, m * 0.9f},
        {FasterShots, &Snapshot::cooldownTime, 0.9f, 0.81f},
        {CritChanceUp, &Snapshot::critChance, chance + 5.0f, chance + 10.0f},
        {CritDamageUp, &Snapshot::critDamageSet, critSet + 10.0f, critSet + 20.0f},
        {RegenUp, &Snapshot::healRegen, regen + 1.0f, regen + 2.0f},
        {MaxHealthUp, &Snapshot::maxHealth, m * 1.1f, m * 1.2f},
        {DamageReductionUp, &Snapshot::reduceDamage, 5.0f, 10.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // The test framework has already run SetUp once, so each case takes that world down before
        // building a fresh one. The last world is left for the framework to take down.
        TearDown();
        SetUp();
        take(c.id);
        EXPECT_NEAR(now().*c.field, c.once, 1e-3f);
        take(c.id);
        EXPECT_NEAR(now().*c.field, c.twice, 1e-3f);
        EXPECT_TRUE(audio_->IsPlaying("AcceptedSkill"));
    }
}

TEST_F(Abilities, SpareLivesAddUp) {
    take(infinity::ability::SpareLife);
    take(infinity::ability::SpareLife);
    EXPECT_EQ(stat().numberOfLife, 2);
}

TEST_F(Abilities, ArrowPowersAreFlagsSetOnce) {
    using namespace infinity::ability;
    struct Case {
        int id;
        bool Snapshot::*flag;
    };
    const Case cases[] = {{FireArrows, &Snapshot::fire},         {BouncyArrows, &Snapshot::bouncy},
                          {IceArrows, &Snapshot::ice},           {PiercingArrows, &Snapshot::piercing},
                          {PoisonArrows, &Snapshot::poison},     {TripleArrows, &Snapshot::multiple}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        TearDown();
        SetUp();
        const Snapshot before = now();
        take(c.id);
        Snapshot after = now();
        EXPECT_TRUE(after.*c.flag);
        // Nothing else moved, and a second take changes nothing at all.
        Snapshot expected = before;
        // Only the one flag is changed in the copy of the earlier state, so the comparison below
        // also catches a power that moves a number or sets a second flag.
        expected.*c.flag = true;
        EXPECT_TRUE(after == expected);
        take(c.id);
        EXPECT_TRUE(now() == after);
    }
}

TEST_F(Abilities, NumbersOutsideTheTableOnlyPlayTheSound) {
    for (int id : {-1, 17, 18, 100}) {
        SCOPED_TRACE(id);
        TearDown();
        SetUp();
        const Snapshot before = now();
        take(id);
        EXPECT_TRUE(now() == before);
        EXPECT_TRUE(audio_->IsPlaying("AcceptedSkill"));
    }
}

TEST_F(Abilities, WheelAbilitiesGrantTheirNumbers) {
    using namespace infinity::ability;
    // The position in this list is the wheel's index, so index 0 must act as DamageUp and index 5
    // as MaxHealthUp. A change to the wheel's order has to be made here too.
    const int grants[] = {DamageUp, CritChanceUp, CritDamageUp, FasterShots, RegenUp, MaxHealthUp};
    for (int wheel = 0; wheel < 6; ++wheel) {
        SCOPED_TRACE(wheel);
        TearDown();
        SetUp();
        player().AcceptSkillSpin(wheel);
        frame();
        // The wheel's result is kept by value, since the world it came from is torn down before
        // the same ability is taken by number from an identical start.
        const Snapshot byWheel = now();
        TearDown();
        SetUp();
        take(grants[wheel]);
        EXPECT_TRUE(now() == byWheel);
    }
    // An index the wheel does not have grants nothing.
    const Snapshot before = now();
    // Six is one past the last index and -1 is just below the first. The archer here still carries
    // MaxHealthUp from the loop's last pass, which is why the state is read again beforehand.
    player().AcceptSkillSpin(6);
    player().AcceptSkillSpin(-1);
    EXPECT_TRUE(now() == before);
}

TEST_F(Abilities, ArrowPowersReachTheArrowsHeFires) {
    using namespace infinity::ability;
    for (int id : {FireArrows, IceArrows, PoisonArrows, PiercingArrows}) take(id);
    // The flags live on two components, so this checks that arrowSkills() gathers them all: three
    // from the controller and piercing from the combat component.
    const combat::ArrowSkills kind = fight().arrowSkills();
    EXPECT_TRUE(kind.IsGotFireSkill);
    EXPECT_TRUE(kind.IsGotIceSkill);
    EXPECT_TRUE(kind.IsGotPoisonSkill);
    EXPECT_TRUE(kind.IsGotPiercingArrow);
}

}  // namespace
}  // namespace infarchertest
