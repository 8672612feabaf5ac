// How a hit is scored once the tip probe has found a zone: the campaign and infinity arrows'
// damage per zone, head-shot and critical flags, the special arrow's effect, and enemy
// missiles striking either archer. Rolls are checked against a copy of the gameplay stream.

#include "combat_world.h"

#include "combat/campaign_enemy_arrow.h"
#include "combat/campaignplayer_arrow.h"
#include "combat/if_enemy_arrow.h"
#include "combat/if_player_arrow.h"

namespace combattest {
namespace {

// Builds a weightless arrow of any script type, with a thin box on the arrow layer. The script
// goes on last, when the body and collider it may look for are already there. The tests here call
// SetDealDamage on the result directly, so no frame has to run.
template <class ArrowType>
ArrowType& arrowObject(Engine& engine) {
    GameObject& o = engine.createObject("arrow");
    o.setLayer(layer::Arrow);
    o.addComponent<Rigidbody2D>().setGravityScale(0.0f);
    o.addComponent<BoxCollider2D>(Vec2{0.8f, 0.05f});
    return o.addComponent<ArrowType>();
}

class CampaignArrowDamage : public CombatWorld {
protected:
    void SetUp() override {
        // The base set-up runs first, because the archer, level, enemy and arrow are all built on
        // the engine it provides.
        CombatWorld::SetUp();
        archer = &campaignArcher();
        // A round 10 keeps the expected values easy to tell apart: 30 for the head, 20 for a
        // critical hit, 10 for a plain one.
        archer->s.damage = 10.0f;
        campaignLevel(1);
        target = enemy({0, 0}, false, 1, 1.0e9f);
        arrow = &arrowObject<CampaignplayerArrow>(engine());
    }
    TestCampaignArcher* archer = nullptr;
    Enemy target;
    CampaignplayerArrow* arrow = nullptr;
};

TEST_F(CampaignArrowDamage, AHeadHitDealsThreeTimesTheBowAsAHeadShot) {
    // Seeded like the gameplay stream, the replica stays in step only while it makes the same
    // draws in the same order as the code under test. A single extra or missing roll shows up in
    // the next comparison.
    Random replica(kSeed);
    arrow->SetDealDamage(*target.head, "Head");
    ASSERT_EQ(target.combat->hits.size(), 1u);
    EXPECT_EQ(target.combat->hits[0], (Hit{30, true, false, "Head"}));
    // The arrow keeps the dealt damage as a float, while the recorded hit carries it as a whole
    // number.
    EXPECT_EQ(arrow->attackDamage, 30.0f);
    // No roll on the head.
    EXPECT_EQ(engine().random().range(0, 1000000), replica.range(0, 1000000));
}

// The roll's upper bound is exclusive, so r runs from 1 to 99 and 29 of the 99 values are
// critical. A roll of 29 gives 20 damage with the critical flag; a roll of 30 gives a plain 10.
TEST_F(CampaignArrowDamage, BodyAndLegsHitsAreCriticalDoubleBelowThirtyInNinetyNine) {
    Random replica(kSeed);
    int criticals = 0;
    for (int i = 0; i < 200; ++i) {
        const std::string zone = i % 2 ? "Body" : "Legs";
        arrow->SetDealDamage(i % 2 ? *target.body : *target.legs, zone);
        // One draw per shot mirrors the one roll the arrow makes for a body or legs hit.
        const int r = replica.range(1, 100);
        const Hit expected = r >= 30 ? Hit{10, false, false, zone} : Hit{20, false, true, zone};
        // The assertion ends the test at the first mismatch, since once the streams have drifted
        // apart the later comparisons mean nothing.
        ASSERT_EQ(target.combat->hits.back(), expected) << "roll " << r;
        criticals += expected.IsCriticalHit;
    }
    // Both outcomes were exercised.
    EXPECT_GT(criticals, 0);
    EXPECT_LT(criticals, 200);
}

// The factor is applied before the cut: 10.7 x 3 = 32.1, which becomes 32. Cutting 10.7 to 10
// first would give 30.
TEST_F(CampaignArrowDamage, TheBowDamageIsCutToAWholeNumber) {
    archer->s.damage = 10.7f;
    arrow->SetDealDamage(*target.head, "Head");
    EXPECT_EQ(target.combat->hits.back().damage, 32);  // trunc(32.1)
}

TEST_F(CampaignArrowDamage, TheSpecialArrowInForceStartsItsEffectWithTheHitsDamage) {
    // In skills the first three flags are fire, poison and ice, as the expected columns show; the
    // fourth starts none of these effects.
    struct Case {
        ArrowSkills skills;
        bool boss;
        bool fire, poison, ice;
    };
    const Case cases[] = {
        {{true, false, false, false}, false, true, false, false},
        {{false, true, false, false}, false, false, true, false},
        {{false, false, true, false}, false, false, false, true},
        {{false, false, true, false}, true, false, false, false},  // bosses do not freeze
        {{false, false, false, true}, false, false, false, false},
        {{}, false, false, false, false},
    };
    for (const Case& c : cases) {
        // A new enemy for each case keeps an effect flag set by an earlier case from passing as
        // this one's result.
        Enemy e = enemy({0, 0}, false, 1, 1.0e9f);
        e.effects->IsBoss = c.boss;
        archer->s.skills = c.skills;
        // Setup must follow the change of skills, because the arrow takes its kind there. Without
        // it the arrow would still carry the previous case's kind.
        arrow->Setup();  // fired with the kind in force
        arrow->SetDealDamage(*e.head, "Head");
        EXPECT_EQ(e.effects->IsGotArrowFire, c.fire);
        EXPECT_EQ(e.effects->IsGotArrowPoison, c.poison);
        EXPECT_EQ(e.effects->IsGotArrowIce, c.ice);
        if (c.fire || c.poison) {
            // The effect receives the head hit's 3 x 10 = 30, not the bow's plain 10.
            EXPECT_EQ(e.effects->damageGet, 30);
        }
    }
}

// The archer's selection may change while the arrow flies; the arrow keeps its own kind.
TEST_F(CampaignArrowDamage, TheEffectIsTheKindTheArrowWasFiredWithNotTheOneSelectedSince) {
    const ArrowSkills fire{true, false, false, false};
    const ArrowSkills ice{false, false, true, false};
    struct Case {
        const char* what;
        ArrowSkills inForce;   // when the pool arms it
        bool bowSaysFire;      // its bow tells it it was loosed as fire
        ArrowSkills selectedSince;
        bool burns, freezes;
    };
    const Case cases[] = {
        {"fire, then ice selected", fire, false, ice, true, false},
        {"plain, then fire selected", {}, false, fire, false, false},
        {"ice, then nothing selected", ice, false, {}, false, true},
        {"the last fire arrow: the kind cleared before launch", {}, true, {}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Enemy e = enemy({0, 0}, false, 1, 1.0e9f);
        archer->s.skills = c.inForce;
        arrow->Setup();
        // In the last case Setup has found no kind at all, so the burning can come only from this
        // call.
        if (c.bowSaysFire) arrow->fireAs(fire);
        // The selection changes between arming and impact. If the hit read the archer's skills
        // instead of the arrow's own kind, the first case would freeze the enemy rather than burn
        // it.
        archer->s.skills = c.selectedSince;
        arrow->SetDealDamage(*e.body, "Body");
        EXPECT_EQ(e.effects->IsGotArrowFire, c.burns);
        EXPECT_EQ(e.effects->IsGotArrowIce, c.freezes);
    }
}

// The controller sits on the parent and the struck collider on the child, so the zone has to be
// written through the parent. The text comes from the argument: "Legs" is stored although the
// object is called "head".
TEST_F(CampaignArrowDamage, AZoneWithoutACombatPartGetsTheZoneWrittenButNoDamage) {
    GameObject& dummy = engine().createObject("dummy");
    auto& controller = dummy.addComponent<TestEnemyController>();
    GameObject& head = engine().createObject("head", &dummy.transform());
    auto& collider = head.addComponent<BoxCollider2D>();
    arrow->SetDealDamage(collider, "Legs");
    EXPECT_EQ(controller.attackPoint, "Legs");
}

class InfinityArrowDamage : public CombatWorld {
protected:
    void SetUp() override {
        CombatWorld::SetUp();
        archer = &infinityArcher();
        infinityRun(1);
        target = enemy({0, 0}, true, 1, 1.0e9f);
        arrow = &arrowObject<IfPlayerArrow>(engine());
    }
    TestInfinityArcher* archer = nullptr;
    Enemy target;
    IfPlayerArrow* arrow = nullptr;
};

// With these stats a head hit deals 50 to 79, a critical one 40 to 69 and a plain one 10 to 19. A
// head hit takes one draw and the other zones two, so the replica has to branch exactly as the
// arrow does.
TEST_F(InfinityArrowDamage, EachZoneRollsFromTheArchersStats) {
    archer->s.damage = 10.0f;
    archer->headShot = 50.0f;
    archer->chance = 30.0f;
    archer->crit = 40.0f;
    Random replica(kSeed);
    bool sawCritical = false, sawPlain = false;
    for (int i = 0; i < 300; ++i) {
        const std::string zone = i % 3 == 0 ? "Head" : (i % 3 == 1 ? "Body" : "Legs");
        Collider2D& collider = zone == "Head" ? *target.head : (zone == "Body" ? *target.body : *target.legs);
        arrow->SetDealDamage(collider, zone);
        Hit expected;
        if (zone == "Head") {
            expected = {50 + replica.range(0, 30), true, false, zone};
        } else {
            const int r = replica.range(1, 100);
            // The comparison is strict: with a chance of 30, a roll of 29 is critical and a roll
            // of 30 is not.
            if (30.0f > static_cast<float>(r)) {
                expected = {40 + replica.range(0, 30), false, true, zone};
                sawCritical = true;
            } else {
                expected = {10 + replica.range(0, 10), false, false, zone};
                sawPlain = true;
            }
        }
        ASSERT_EQ(target.combat->hits.back(), expected) << i;
    }
    EXPECT_TRUE(sawCritical);
    EXPECT_TRUE(sawPlain);
}

TEST_F(InfinityArrowDamage, ItsEffectsFollowTheInfinityArchersSkills) {
    archer->s.skills.IsGotPoisonSkill = true;
    arrow->Setup();  // fired with the kind in force
    arrow->SetDealDamage(*target.body, "Body");
    EXPECT_TRUE(target.effects->IsGotArrowPoison);
    // Infinity damage is rolled, so the effect is compared with what the arrow dealt instead of a
    // fixed number.
    EXPECT_EQ(target.effects->damageGet, static_cast<int>(arrow->attackDamage));
}

class EnemyMissileDamage : public CombatWorld {};

TEST_F(EnemyMissileDamage, TheCampaignArcherTakesTheCampaignRolls) {
    auto& archer = campaignArcher();
    auto& missile = arrowObject<CampaignEnemyArrow>(engine());
    missile.attackDamage = 8.0f;
    // One collider serves for all three zones, because the zone is passed by name.
    auto& anyCollider = archer.gameObject().addComponent<BoxCollider2D>();
    Random replica(kSeed);
    bool sawCritical = false;
    for (int i = 0; i < 200; ++i) {
        const std::string zone = i % 3 == 0 ? "Head" : (i % 3 == 1 ? "Body" : "Legs");
        missile.SetDealDamage(anyCollider, zone);
        Hit expected;
        if (zone == "Head") {
            // With a missile damage of 8, a head hit deals 16 to 20, a plain hit 8 to 12 and a
            // critical one 12 to 16.
            expected = {replica.range(0, 5) + 16, true, false, zone};
            ASSERT_GE(expected.damage, 16);
            ASSERT_LE(expected.damage, 20);
        } else {
            const int r = replica.range(1, 100);
            // The second draw follows the critical roll whichever way that went; swapping the two
            // lines would put the replica out of step.
            const int u = replica.range(0, 5);
            expected = r >= 20 ? Hit{u + 8, false, false, zone} : Hit{u + 12, false, true, zone};
            sawCritical |= r < 20;
        }
        ASSERT_EQ(archer.s.hits.back(), expected) << i;
    }
    EXPECT_TRUE(sawCritical);
}

TEST_F(EnemyMissileDamage, TheInfinityArcherTakesTheInfinityRolls) {
    auto& archer = infinityArcher();
    auto& missile = arrowObject<IfEnemyArrow>(engine());
    missile.attackDamage = 8.0f;
    auto& anyCollider = archer.gameObject().addComponent<BoxCollider2D>();
    Random replica(kSeed);
    for (int i = 0; i < 300; ++i) {
        const std::string zone = i % 3 == 0 ? "Head" : (i % 3 == 1 ? "Body" : "Legs");
        missile.SetDealDamage(anyCollider, zone);
        Hit expected;
        if (zone == "Head") {
            expected = {replica.range(0, 30) + 16, true, false, zone};
        } else {
            const int r = replica.range(1, 100);
            // Here the range of the second draw depends on the first, and only the chosen branch
            // draws. A roll of 9 is critical, for 12 to 31; a roll of 10 is plain, for 8 to 17.
            expected = r > 9 ? Hit{replica.range(0, 10) + 8, false, false, zone}
                             : Hit{replica.range(0, 20) + 12, false, true, zone};
        }
        ASSERT_EQ(archer.s.hits.back(), expected) << i;
    }
}

// Only a campaign archer exists here. The infinity missile must not hurt him, even though the
// struck collider is on his own object.
TEST_F(EnemyMissileDamage, AnInfinityMissileInACampaignLevelHasNoArcherToHurt) {
    auto& campaign = campaignArcher();
    auto& missile = arrowObject<IfEnemyArrow>(engine());
    missile.attackDamage = 8.0f;
    auto& anyCollider = campaign.gameObject().addComponent<BoxCollider2D>();
    missile.SetDealDamage(anyCollider, "Head");
    EXPECT_TRUE(campaign.s.hits.empty());
}

}  // namespace
}  // namespace combattest
