// The horse's own health and the two ways a rider falls, on the shipped rider templates: the
// horse's health by level, the blow that takes the horse below zero kills the rider once, a
// rider's wounds stagger him on every hit with no cry, and a fallen rider lies a moment,
// vanishes and leaves his horse galloping off to the right with the "Horse" sound.

#include "rider_world.h"

#include "combat/arrow_pooler.h"
#include "combat/camera_drop.h"
#include "combat/pop_up_damage.h"

#include <cmath>

namespace soldiertest {
namespace {

class RiderDeaths : public RiderWorld {
protected:
    int popups() const { return static_cast<int>(live<PopUpDamage>().size()); }
};

TEST_F(RiderDeaths, TheHorsesHealthIsItsHealthPerLevelTimesTheLevel) {
    standingArcher();
    standingInfinityArcher();
    struct Case {
        const char* tag;
        int level;
        bool infinity;
    };
    const Case cases[] = {{"HorseBowCampaignOnGround", 1, false}, {"HorseCrossCampaignOnGround", 4, false},
                          {"HorseJavelinCampaignOnSky", 9, false}, {"HorseBowEnemyOnKy", 3, true},
                          {"HorseCrossBowEnemyOnSky", 12, true},  {"HorseJavelinEnemy", 20, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        Rider r = ride(c.tag, {12, 0}, c.level, c.infinity);
        ASSERT_NE(r.horse, nullptr);
        EXPECT_EQ(r.horse->level, c.level);
        EXPECT_FLOAT_EQ(r.horse->health, riders.horse.healthLevel0 * static_cast<float>(c.level));
        EXPECT_FALSE(r.horse->IsHorseDead);
        // The rider's own health follows the rules of his mode.
        const content::RiderKindTuning& k = std::string(c.tag).find("Cross") != std::string::npos ? riders.crossbow
                                            : std::string(c.tag).find("Javelin") != std::string::npos ? riders.javelin
                                                                                                         : riders.bow;
        const float rider = c.infinity ? k.healthLevel0 * static_cast<float>(c.level)
                                       : k.healthLevel0 + k.healthPerLevel * static_cast<float>(c.level);
        EXPECT_FLOAT_EQ(r.stat->health, rider);
        r.root->setActive(false);
    }
}

TEST_F(RiderDeaths, TheBlowThatTakesTheHorseBelowZeroKillsTheRiderOnce) {
    standingArcher();
    auto& level = campaignLevel(3);
    Rider r = ride("HorseCrossCampaignOnGround", {12, 0});
    const int full = static_cast<int>(r.horse->health);
    const int before = popups();

    // Down to exactly 0: the horse still stands and the rider rides on, staggered.
    r.horse->TakeDamage(full);
    EXPECT_FLOAT_EQ(r.horse->health, 0.0f);
    EXPECT_FALSE(r.horse->IsHorseDead);
    EXPECT_FALSE(r.controller->IsEnemyDead);
    EXPECT_TRUE(r.controller->IsKnockBack);
    EXPECT_EQ(popups(), before + 1);
    EXPECT_FALSE(audio->IsPlaying("Horse"));

    // The next blow brings him down, and his rider with him.
    r.horse->TakeDamage(1);
    EXPECT_TRUE(r.horse->IsHorseDead);
    EXPECT_TRUE(r.controller->IsEnemyDead);
    EXPECT_TRUE(r.combat->IsenemyDead);
    EXPECT_EQ(r.controller->currentState, "Die");
    EXPECT_EQ(level.fighting, 2);
    EXPECT_TRUE(audio->IsPlaying("Horse"));
    EXPECT_EQ(popups(), before + 2);

    // Later blows on the horse only stagger and show their number.
    r.controller->IsKnockBack = false;
    r.horse->TakeDamage(5);
    r.horse->TakeDamage(5);
    EXPECT_EQ(level.fighting, 2) << "one death, counted once";
    EXPECT_TRUE(r.controller->IsKnockBack);
    EXPECT_EQ(popups(), before + 4);
    // Nor does a blow on the rider count him again.
    r.controller->attackPoint = "Body";
    r.combat->TakeDamage(500, false, false);
    EXPECT_EQ(level.fighting, 2);
}

TEST_F(RiderDeaths, AFallenRiderVanishesAndHisHorseGallopsOffToTheRight) {
    standingArcher();
    auto& level = campaignLevel(2);
    struct Case {
        const char* what;
        bool whileAttacking;
        bool byTheHorse;
    };
    const Case cases[] = {{"killed walking in", false, false},
                          {"killed while attacking", true, false},
                          {"his horse killed under him", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rider r = ride("HorseJavelinCampaignOnGround", {12, 0});
        frame(5);
        if (c.whileAttacking) {
            runUntil([&] { return r.controller->IsAttacking; }, 500);
            ASSERT_TRUE(r.controller->IsAttacking);
        }
        audio->StopAll();
        const int fighting = level.fighting;
        if (c.byTheHorse) {
            r.horse->TakeDamage(static_cast<int>(r.horse->health) + 1);
        } else {
            r.controller->attackPoint = "Body";
            r.combat->TakeDamage(static_cast<int>(r.stat->health), false, false);
        }
        ASSERT_TRUE(r.controller->IsEnemyDead);
        EXPECT_EQ(level.fighting, fighting - 1);
        EXPECT_TRUE(audio->IsPlaying("Horse"));
        EXPECT_FALSE(audio->IsPlaying("Hurt")) << "riders do not cry out";
        EXPECT_TRUE(r.root->getComponent<Rigidbody2D>()->isKinematic()) << "a rider does not fall out of the field";

        // He lies there for the death delay, still on the horse.
        const float at = r.x();
        frame(2);
        EXPECT_EQ(r.riderFigure->currentAnimationName(), "Die");
        EXPECT_EQ(r.horseFigure->currentAnimationName(), "Die");
        const int lying = static_cast<int>(riders.horse.timeWaitAnmDieSet / 0.02f) - 4;
        frame(lying);
        EXPECT_TRUE(r.controller->enemy->activeSelf());
        EXPECT_FLOAT_EQ(r.horseX(), at);

        // Then the rider is gone and the horse, turned right, runs off at run speed.
        runUntil([&] { return !r.controller->enemy->activeSelf(); }, 20);
        ASSERT_FALSE(r.controller->enemy->activeSelf());
        frame(1);
        const float from = r.horseX();
        frame(10);
        EXPECT_NEAR(r.horseX() - from, riders.horse.moveSpeedRun * 0.2f, 1e-3f);
        EXPECT_FLOAT_EQ(r.x(), at) << "the enemy's own place stays";
        EXPECT_NEAR(std::fmod(r.controller->horse->transform().eulerAngles().y + 360.0f, 360.0f), 180.0f, 1e-3f);
        EXPECT_EQ(r.beat->facingDirection, 1);
        EXPECT_EQ(r.horseFigure->currentAnimationName(), "Run");
        // Until the removal takes the whole enemy away.
        runUntil([&] { return !r.root->activeSelf(); }, 400);
        EXPECT_FALSE(r.root->activeSelf());
    }
}

TEST_F(RiderDeaths, EveryWoundStaggersTheRiderAndShowsItsNumberWhereHeWas) {
    standingArcher();
    campaignLevel(1);
    auto& shake = engine().createObject("Main Camera").addComponent<CameraDrop>();
    Rider r = ride("HorseBowCampaignOnGround", {12, 0});
    frame(3);
    auto* pool = ArrowPooler::Instance();
    ASSERT_NE(pool, nullptr);
    const Vec3 riderAt = r.controller->enemy->transform().position();

    r.controller->attackPoint = "Head";
    r.combat->TakeDamage(3, true, true);
    EXPECT_TRUE(r.controller->IsKnockBack);
    EXPECT_TRUE(shake.IsTimeDrop) << "a head hit shakes the camera";
    EXPECT_FALSE(audio->IsPlaying("Hurt"));
    const std::vector<PopUpDamage*> shown = live<PopUpDamage>();
    ASSERT_EQ(shown.size(), 1u);
    const Transform& popup = shown[0]->transform();
    EXPECT_EQ(popup.parent(), &pool->transform()) << "under the arrow pool, not riding along";
    EXPECT_NEAR(popup.position().x, riderAt.x, 1e-4f);
    EXPECT_NEAR(popup.position().y, riderAt.y, 1e-4f);
    EXPECT_TRUE(shown[0]->HeadShot->activeSelf());
    EXPECT_FALSE(shown[0]->critDamge->activeSelf()) << "a head shot is not shown as critical";

    // The killing blow staggers him too.
    r.controller->IsKnockBack = false;
    r.controller->attackPoint = "Legs";
    r.combat->TakeDamage(static_cast<int>(r.stat->health), false, false);
    EXPECT_TRUE(r.controller->IsEnemyDead);
    EXPECT_TRUE(r.controller->IsKnockBack);
    EXPECT_EQ(r.controller->currentState, "Die") << "a rider has one death, wherever he is struck";
}

TEST_F(RiderDeaths, ADeadRiderIgnoresFurtherArrowsAndALevelledUpperBodyStays) {
    standingArcher();
    campaignLevel(1);
    Rider r = ride("HorseJavelinCampaignOnGround", {9, 0});
    runUntil([&] { return r.controller->IsAttacking && r.controller->WasRotate; }, 800);
    ASSERT_TRUE(r.controller->WasRotate) << "leaning back to throw";
    EXPECT_GT(std::fabs(std::remainder(r.controller->upperBody->transform().eulerAngles().z, 360.0f)), 1.0f);
    r.controller->attackPoint = "Body";
    r.combat->TakeDamage(static_cast<int>(r.stat->health), false, false);
    EXPECT_NEAR(std::remainder(r.controller->upperBody->transform().eulerAngles().z, 360.0f), 0.0f, 1e-4f)
        << "death levels the lean";
    const float health = r.stat->health;
    const int shown = static_cast<int>(live<PopUpDamage>().size());
    r.combat->TakeDamage(10, false, false);
    EXPECT_FLOAT_EQ(r.stat->health, health);
    EXPECT_EQ(static_cast<int>(live<PopUpDamage>().size()), shown);
}

}  // namespace
}  // namespace soldiertest
