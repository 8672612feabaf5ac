// The two battle pools: rings per tag that always hand out the object handed out longest ago,
// re-arming it, and tags the pool does not know.

#include "combat_world.h"

#include "combat/arrow_pooler.h"
#include "combat/campaignplayer_arrow.h"
#include "combat/enemy_move.h"
#include "combat/enemy_move_lr.h"
#include "combat/object_pooler.h"
#include "combat/pool_tags.h"
#include "platform/core/log.h"

namespace combattest {
namespace {

// Returns a function that dresses a bare object as a campaign arrow; the pool applies it to each
// clone it makes.
Template arrowTemplate() {
    return [](GameObject& o) {
        o.setName("arrow");
        o.setLayer(layer::Arrow);
        auto& body = o.addComponent<Rigidbody2D>();
        body.setGravityScale(0.0f);
        o.addComponent<BoxCollider2D>(Vec2{0.8f, 0.05f});
        o.addComponent<CampaignplayerArrow>();
    };
}

// A walking enemy whose base values feed the numbers expected below: in the campaign its health of
// 40 grows by 20 per level, giving 60 at level 1 and 80 at level 2.
Template walkerTemplate() {
    return [](GameObject& o) {
        o.setName("sword");
        o.addComponent<Rigidbody2D>(BodyType::Kinematic);
        auto& stat = o.addComponent<TestEnemyStat>();
        stat.healthLevel0 = 40.0f;
        stat.damageLevel0 = 10.0f;
        stat.attackSpeed = 0.8f;
        o.addComponent<TestEnemyController>();
        o.addComponent<TestEnemyCombat>();
        o.addComponent<EffectDamage>();
        o.addComponent<EnemyMove>();
    };
}

// An enemy riding a carrier that glides left and right.
Template riderTemplate() {
    return [](GameObject& carrier) {
        carrier.setName("carrier");
        auto& patrol = carrier.addComponent<EnemyMoveLR>();
        patrol.rangeMoveSet = 3.0f;
        GameObject& rider = carrier.engine().createObject("rider", &carrier.transform());
        // The rider is made half a unit above its carrier, so the carrier test can tell whether a
        // spawn puts it exactly on the spawn point.
        rider.transform().setLocalPosition({0.0f, 0.5f, 0.0f});
        rider.addComponent<Rigidbody2D>(BodyType::Kinematic);
        rider.addComponent<TestEnemyStat>().healthLevel0 = 40.0f;
        rider.addComponent<TestEnemyController>();
        rider.addComponent<TestEnemyCombat>();
    };
}

class Pools : public CombatWorld {
protected:
    // The pool definitions must be in place before the frame runs, because the clones are made at
    // scene start. A test gets the pool back with its rings already filled.
    ArrowPooler& arrowPool(std::vector<Pool> pools) {
        auto& pool = engine().createObject("ArrowPooler").addComponent<ArrowPooler>();
        pool.pools = std::move(pools);
        frame();
        return pool;
    }
    ObjectPooler& enemyPool(std::vector<Pool> pools) {
        // The pool's node stands away from the field: its position must never leak into a spawn.
        GameObject& node = engine().createObject("ObjectPooler");
        node.transform().setPosition({50, 50, 0});
        auto& pool = node.addComponent<ObjectPooler>();
        pool.pools = std::move(pools);
        frame();
        return pool;
    }
};

TEST_F(Pools, AllClonesAreMadeAtSceneStartUnderThePoolAndInactive) {
    auto& pool = arrowPool({{"ArrowCampaign", arrowTemplate(), 3}, {"EnemyArrowCampaign", arrowTemplate(), 2}});
    ASSERT_EQ(pool.poolDictionary.size(), 2u);
    EXPECT_EQ(pool.poolDictionary["ArrowCampaign"].size(), 3u);
    EXPECT_EQ(pool.poolDictionary["EnemyArrowCampaign"].size(), 2u);
    for (const auto& [tag, ring] : pool.poolDictionary) {
        // Every clone of both rings is checked, so an active or wrongly parented one cannot hide
        // behind the first.
        for (const auto& object : ring) {
            EXPECT_FALSE(object->activeSelf()) << tag;
            EXPECT_EQ(object->transform().parent(), &pool.transform()) << tag;
        }
    }
    EXPECT_EQ(ArrowPooler::Instance(), &pool);
}

// With a ring of two, the third request comes round to the first arrow, even though it is still in
// use. Position, rotation, flags and timers must then all be those of a new shot.
TEST_F(Pools, ARingOfTwoHandsOutTheFirstArrowAgainOnTheThirdShotReArmed) {
    auto& pool = arrowPool({{"ArrowCampaign", arrowTemplate(), 2}});
    GameObject* first = pool.SpawnFromPool("ArrowCampaign", {1, 2, 0}, {});
    GameObject* second = pool.SpawnFromPool("ArrowCampaign", {3, 2, 0}, {});
    // These assertions end the test on null, since both pointers are needed below and the first is
    // dereferenced.
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_TRUE(first->activeSelf());

    // The first arrow is still in use: stuck somewhere and half way through its flight limit.
    auto* arrow = first->getComponent<CampaignplayerArrow>();
    arrow->hasHit = true;
    arrow->IsHitEnemy = true;
    // This and the next line leave both timers at used-up values, so the checks after the third
    // spawn fail if arming skips either of them.
    arrow->timeDisableArrow = 3.0f;
    arrow->timeDestroyArrow = 0.5f;
    // Taking the arrow out from under the pool shows that the ring still finds it when it is no
    // longer a child.
    first->transform().setParent(nullptr);

    GameObject* third = pool.SpawnFromPool("ArrowCampaign", {5, 6, 0}, {0, 0, 45});
    EXPECT_EQ(third, first);
    EXPECT_FALSE(arrow->hasHit);
    EXPECT_FALSE(arrow->IsHitEnemy);
    // The full flight limit of 7 seconds is back in place of the 3 left above.
    EXPECT_EQ(arrow->timeDisableArrow, 7.0f);
    EXPECT_EQ(arrow->timeDestroyArrow, arrow->timeDestroyArrowSet);
    EXPECT_EQ(first->transform().position(), (Vec3{5, 6, 0}));
    EXPECT_NEAR(first->transform().eulerAngles().z, 45.0f, 1e-3f);
    EXPECT_EQ(arrow->arrowsPooler.get(), &pool.gameObject());
    EXPECT_FALSE(first->getComponent<Rigidbody2D>()->isKinematic());
}

// The calls are interleaved on purpose. The third "Arrow" request returns a1 although "ArrowUp"
// was served in between, and the second "ArrowUp" request still gets an unused clone, so neither
// tag moves the other's ring on.
TEST_F(Pools, EachTagHasItsOwnRing) {
    auto& pool = arrowPool({{"Arrow", arrowTemplate(), 2}, {"ArrowUp", arrowTemplate(), 2}});
    GameObject* a1 = pool.SpawnFromPool("Arrow", {}, {});
    GameObject* u1 = pool.SpawnFromPool("ArrowUp", {}, {});
    GameObject* a2 = pool.SpawnFromPool("Arrow", {}, {});
    GameObject* a3 = pool.SpawnFromPool("Arrow", {}, {});
    GameObject* u2 = pool.SpawnFromPool("ArrowUp", {}, {});
    EXPECT_NE(a1, u1);
    EXPECT_NE(a1, a2);
    EXPECT_EQ(a3, a1);
    EXPECT_NE(u2, u1);
}

TEST_F(Pools, AnUnknownTagReturnsNothingAndLeavesEveryRingAsItWas) {
    auto& arrows = arrowPool({{"ArrowCampaign", arrowTemplate(), 2}});
    auto& enemies = enemyPool({{"SwordCampaignGround", walkerTemplate(), 2}});
    // This is a copy, not a reference, so the later comparison covers the order of the ring as
    // well as its contents.
    const auto arrowRing = arrows.poolDictionary["ArrowCampaign"];
    const auto enemyRing = enemies.poolDictionary["SwordCampaignGround"];

    // The capture has to exist before the failing requests, or their messages would be missed.
    LogCapture log;
    // Tags are exact and case-sensitive.
    for (const char* tag : {"arrowCampaign", "ArrowCampaign ", "", "Arrow"}) {
        EXPECT_EQ(arrows.SpawnFromPool(tag, {}, {}), nullptr) << tag;
    }
    for (const char* tag : {"swordCampaignGround", "SwordEnemy", "HorseCrossBowCampaignOnSky"}) {
        EXPECT_EQ(enemies.SpawnFromPool(tag, {}, {}, false, false, 1, 6.0f), nullptr) << tag;
    }
    // The failed lookups must not create entries, as indexing a map with an unknown key would.
    EXPECT_EQ(arrows.poolDictionary.size(), 1u);
    EXPECT_EQ(arrows.poolDictionary["ArrowCampaign"], arrowRing);
    EXPECT_EQ(enemies.poolDictionary["SwordCampaignGround"], enemyRing);
    for (const auto& object : arrowRing) EXPECT_FALSE(object->activeSelf());
    EXPECT_TRUE(log.contains("Pool with tag arrowCampaign doesn't exist."));
}

TEST_F(Pools, ASpawnSetsTheEnemyUpForItsModeLevelAndProjectileForce) {
    campaignArcher();
    infinityArcher();
    // Each tag gets one clone of its own, so the infinity spawn cannot disturb the campaign enemy.
    auto& pool = enemyPool({{"SwordCampaignGround", walkerTemplate(), 1}, {"SwordEnemy", walkerTemplate(), 1}});

    GameObject* campaign = pool.SpawnFromPool("SwordCampaignGround", {4, 0, 0}, {}, false, false, 5, 9.0f);
    ASSERT_NE(campaign, nullptr);
    EXPECT_EQ(campaign->getComponent<TestEnemyStat>()->health, 140.0f);  // 40 + 20 x 5
    // Campaign level 5 leaves the damage at its base of 10, while the infinity spawn at level 12
    // below raises it to 22.
    EXPECT_EQ(campaign->getComponent<TestEnemyStat>()->attackDamage, 10.0f);
    // The last argument of the spawn, the projectile force, arrives here.
    EXPECT_EQ(campaign->getComponent<TestEnemyCombat>()->attackPowerBonus, 9.0f);
    EXPECT_EQ(campaign->transform().position(), (Vec3{4, 0, 0}));

    GameObject* infinity = pool.SpawnFromPool("SwordEnemy", {4, 0, 0}, {}, true, false, 12, 7.0f);
    ASSERT_NE(infinity, nullptr);
    const auto* stat = infinity->getComponent<TestEnemyStat>();
    EXPECT_TRUE(infinity->getComponent<TestEnemyController>()->IsInfinityGame);
    // Infinity health follows its own rule: the campaign's 40 + 20 x 12 would give 280, not 480.
    EXPECT_EQ(stat->health, 480.0f);
    EXPECT_FLOAT_EQ(stat->attackDamage, 22.0f);
    EXPECT_FLOAT_EQ(stat->attackSpeed, 0.54f);
    // The walker was armed: it knows its controller and the ice on it.
    const auto* walker = infinity->getComponent<EnemyMove>();
    EXPECT_EQ(walker->enemyController.get(), infinity->getComponent<TestEnemyController>());
    EXPECT_EQ(walker->Ed.get(), infinity->getComponent<EffectDamage>());
}

TEST_F(Pools, AReSpawnGivesAFallenEnemyANewLife) {
    campaignArcher();
    campaignLevel(1);
    auto& pool = enemyPool({{"SwordCampaignGround", walkerTemplate(), 1}});
    GameObject* first = pool.SpawnFromPool("SwordCampaignGround", {2, 0, 0}, {}, false, false, 1, 6.0f);
    auto* combat = first->getComponent<TestEnemyCombat>();
    auto* controller = first->getComponent<TestEnemyController>();
    // An arrow would have written the struck zone before dealing damage. TakeDamage is called
    // directly here, so the zone is set by hand.
    controller->attackPoint = "Body";
    // Far more than the 40 + 20 x 1 = 60 health of a level 1 walker, so one blow kills it.
    combat->TakeDamage(1000, false, false);
    ASSERT_TRUE(combat->IsenemyDead);
    // Long enough for the delayed removal to run, at 0.02 s a frame about 1.2 seconds.
    frame(60);
    // The removal hides the enemy, never the pool that holds it.
    EXPECT_FALSE(first->activeSelf());
    EXPECT_TRUE(pool.gameObject().activeSelf());
    // Asking for level 2 shows that health is worked out anew: 40 + 20 x 2 = 80, not the 60 of the
    // first life.
    GameObject* again = pool.SpawnFromPool("SwordCampaignGround", {3, 0, 0}, {}, false, false, 2, 6.0f);
    EXPECT_EQ(again, first);
    EXPECT_FALSE(combat->IsenemyDead);
    EXPECT_FALSE(controller->IsEnemyDead);
    EXPECT_EQ(controller->currentState, "Idle");
    EXPECT_EQ(first->getComponent<TestEnemyStat>()->health, 80.0f);
    EXPECT_TRUE(first->getComponent<Rigidbody2D>()->isKinematic());
}

TEST_F(Pools, AnEnemyHandedOutBeforeItsRemovalRanKeepsItsNewLife) {
    campaignArcher();
    campaignLevel(2);
    auto& pool = enemyPool({{"SwordCampaignGround", walkerTemplate(), 1}});
    GameObject* enemy = pool.SpawnFromPool("SwordCampaignGround", {2, 0, 0}, {}, false, false, 1, 6.0f);
    auto* combat = enemy->getComponent<TestEnemyCombat>();
    // The removal is due one second after death. The respawn comes after 10 frames, or 0.2 s, and
    // the 60 frames that follow run well past the due time, so a removal still pending would hide
    // the new enemy.
    combat->timeFromDieToDestroyObject = 1.0f;
    enemy->getComponent<TestEnemyController>()->attackPoint = "Body";
    combat->TakeDamage(1000, false, false);
    frame(10);
    // The ring is only one long: the next spawn takes the body still lying on the field.
    EXPECT_EQ(pool.SpawnFromPool("SwordCampaignGround", {3, 0, 0}, {}, false, false, 1, 6.0f), enemy);
    frame(60);
    EXPECT_TRUE(enemy->activeSelf());
    EXPECT_FALSE(combat->IsenemyDead);
}

// Fire and ice are both left running when the enemy is taken away, and the next spawn must clear
// the flags and restore the timers.
TEST_F(Pools, AnEnemyHandedOutAgainCarriesNoEffectOfItsLastLife) {
    campaignArcher();
    campaignLevel(1);
    auto& pool = enemyPool({{"SwordCampaignGround", walkerTemplate(), 1}});
    GameObject* enemy = pool.SpawnFromPool("SwordCampaignGround", {2, 0, 0}, {}, false, false, 1, 6.0f);
    auto* effects = enemy->getComponent<EffectDamage>();
    effects->timeFireBurnSet = 5.0f;
    effects->timeFreezeSet = 5.0f;
    frame();
    effects->IsGotArrowFire = true;
    effects->damageGet = 10;
    effects->IsGotArrowIce = true;
    // Only 0.2 s of the 5 s passes, so neither effect can have ended by itself before the enemy is
    // removed.
    frame(10);
    enemy->setActive(false);  // removed from the field half way through both
    pool.SpawnFromPool("SwordCampaignGround", {3, 0, 0}, {}, false, false, 1, 6.0f);
    EXPECT_FALSE(effects->IsGotArrowFire);
    EXPECT_FALSE(effects->IsGotArrowIce);
    // A full timer matters as much as a cleared flag: a shortened one would cut the next burn or
    // freeze short.
    EXPECT_FLOAT_EQ(effects->timeFireBurn, 5.0f);
    EXPECT_FLOAT_EQ(effects->timeFreeze, 5.0f);
    const float health = enemy->getComponent<TestEnemyStat>()->health;
    // A burn left over from the last life would lower the health during these frames.
    frame(5);
    EXPECT_EQ(enemy->getComponent<TestEnemyStat>()->health, health);
}

TEST_F(Pools, AnArrowStuckInAnEnemyThatLeftTheFieldFliesFreeWhenHandedOutAgain) {
    auto& pool = arrowPool({{"ArrowCampaign", arrowTemplate(), 1}});
    GameObject& body = engine().createObject("enemy");
    GameObject* arrow = pool.SpawnFromPool("ArrowCampaign", {1, 0, 0}, {});
    arrow->transform().setParent(&body.transform());
    arrow->getComponent<CampaignplayerArrow>()->hasHit = true;
    // Switching the enemy off hides the arrow as well, since it is a child, while the arrow's own
    // active flag is untouched.
    body.setActive(false);
    GameObject* again = pool.SpawnFromPool("ArrowCampaign", {-4, 1, 0}, {});
    ASSERT_EQ(again, arrow);
    // The whole chain of parents is checked, because activeSelf would be true even under a hidden
    // enemy.
    EXPECT_TRUE(arrow->activeInHierarchy());
    // Moving the arrow back under the pool is what frees it from the hidden body.
    EXPECT_EQ(arrow->transform().parent(), &pool.transform());
    EXPECT_EQ(arrow->transform().position(), (Vec3{-4, 1, 0}));
}

TEST_F(Pools, ACarrierSpawnArmsThePatrolAndPutsTheRiderOnIt) {
    campaignArcher();
    auto& pool = enemyPool({{"AxeCampaignOnSkyLR", riderTemplate(), 1}});
    GameObject* carrier = pool.SpawnFromPool("AxeCampaignOnSkyLR", {2, 4, 0}, {}, false, false, 1, 6.0f);
    ASSERT_NE(carrier, nullptr);
    const auto* patrol = carrier->getComponent<EnemyMoveLR>();
    EXPECT_EQ(patrol->facingDirection, 1);
    // The patrol runs from the spawn point to its range further right: from 2 to 2 + 3 = 5.
    EXPECT_FLOAT_EQ(patrol->rangeMoveMin, 2.0f);
    EXPECT_FLOAT_EQ(patrol->rangeMoveMax, 5.0f);
    const GameObject& rider = carrier->transform().child(0)->gameObject();
    // The rider stands exactly on the spawn point; its template offset of 0.5 would have left it
    // at 4.5.
    EXPECT_EQ(rider.transform().position(), (Vec3{2, 4, 0}));
    // The level reaches the rider too, though the spawn is asked for the carrier: 40 + 20 x 1 =
    // 60.
    EXPECT_EQ(rider.getComponent<TestEnemyStat>()->health, 60.0f);
}

TEST(PoolTags, TheVocabularyHasEveryTagOnceAndTheOddSpellingsAsTheScriptsUseThem) {
    EXPECT_EQ(kArrowPoolTags.size(), 10u);
    EXPECT_EQ(kCampaignEnemyTags.size(), 28u);
    EXPECT_EQ(kInfinityEnemyTags.size(), 30u);
    // One set takes both lists, so a tag that appears in the campaign and in the infinity list
    // also fails.
    std::set<std::string_view> all;
    for (auto t : kCampaignEnemyTags) EXPECT_TRUE(all.insert(t).second) << t;
    for (auto t : kInfinityEnemyTags) EXPECT_TRUE(all.insert(t).second) << t;
    EXPECT_TRUE(isEnemyPoolTag("HorseCrossBBowCampaignOnSky"));
    // The odd spelling is the one that counts, and the regular form on the next line is refused.
    // Tidying either spelling would break the lookups that use it.
    EXPECT_TRUE(isEnemyPoolTag("HorseBowEnemyOnKy"));
    EXPECT_FALSE(isEnemyPoolTag("HorseBowEnemyOnSky"));
    EXPECT_FALSE(isEnemyPoolTag("swordEnemy"));
    EXPECT_TRUE(isArrowPoolTag("EnemyAxeCampaign"));
    EXPECT_FALSE(isArrowPoolTag("AxeCampaign"));
}

}  // namespace
}  // namespace combattest
