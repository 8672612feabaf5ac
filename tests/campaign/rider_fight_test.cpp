// The riders fight the real campaign archer on the shipped level 1: the riders are the
// templates content builds from assets/enemies, the archer, his bow and arrows, the arrow pool
// with the riders' missiles and the collision rules are the level's own. Each rider's missile
// lowers the archer's health; the archer's arrow brings down the horse (and its rider with it)
// and the rider himself.

#include "campaign/campaign_manager.h"
#include "campaign/cplayer_combat.h"
#include "campaign/cplayer_controller.h"
#include "campaign/cplayer_stat.h"
#include "combat/enemy_stat.h"
#include "combat/object_pooler.h"
#include "content/autoplay/launch_solver.h"
#include "content/enemies/rider_templates.h"
#include "enemies/mounted/enemy_horse_move.h"
#include "enemies/mounted/horse_enemy.h"
#include "enemies/mounted/horse_stat.h"
#include "platform/core/camera.h"
#include "platform/physics/physics_world.h"
#include "platform/storage/asset_folder.h"
#include "shipped_level.h"

namespace campaigntest {
namespace {

using namespace platform;

const char* const kRiderTags[] = {"HorseBowCampaignOnGround", "HorseCrossCampaignOnGround", "HorseJavelinCampaignOnGround"};

class RiderFight : public ShippedLevel {
protected:
    // Level 1 with one rider kind in its enemy pool; the archer stands where he starts, held
    // there by a wave of one that the level controller waits for.
    void levelWith(const std::string& tag) {
        ASSERT_TRUE(build(assetPath(content::kLevel1LayoutFile)));
        auto tuning = content::loadRiderTuning(assetPath("enemies").string(), assetPath("combat").string());
        ASSERT_TRUE(tuning.value) << tuning.error;
        const content::RiderTemplates templates(std::move(*tuning.value));
        pool_ = engine_->findObjectOfType<combat::ObjectPooler>();
        ASSERT_NE(pool_, nullptr);
        pool_->pools.push_back({tag, templates.forTag(tag), 1});
        frames(1);
        archer_ = campaign::CPlayerController::Instance();
        ASSERT_NE(archer_, nullptr);
        ASSERT_NE(archer_->cPlayerStat.get(), nullptr);
        campaign::CampaignManager::Instance()->enemyFighting = 1;
        archer_->IsMoving = false;
        frames(1);
    }

    enemies::HorseEnemyController* spawn(const std::string& tag, float ahead) {
        const Vec3 feet = archer_->transform().position();
        GameObject* rider = pool_->SpawnFromPool(tag, {feet.x + ahead, feet.y, 0.0f}, {}, false, false, 1, 8.5f);
        return rider ? rider->getComponent<enemies::HorseEnemyController>() : nullptr;
    }

    // A press above the archer and a pull that sends the arrow to `target`.
    void shootAt(Vec2 target) {
        const campaign::CPlayerCombat& bow = *archer_->playerCombat;
        content::LaunchRules rules;
        rules.power = archer_->attackPower;
        rules.gravity = -PhysicsWorld::of(*engine_).gravity().y;
        rules.minDrag = archer_->dragRules.minShotDrag;
        rules.maxDrag = archer_->dragRules.maxShotDrag;
        rules.minAimX = archer_->dragRules.minAimX;
        const auto drag = content::dragToHit(bow.startPoint->transform().position().xy(), target, 12.0f, rules);
        ASSERT_TRUE(drag);
        const Camera& camera = *engine_->mainCamera();
        const Vec2 press = archer_->transform().position().xy() + Vec2{1.0f, 4.0f};
        auto screen = [&](Vec2 world) { return camera.worldToScreen({world.x, world.y, 0.0f}); };
        engine_->input().injectTouchDown(0, screen(press));
        frames(1);
        for (int i = 1; i <= 4; ++i) {
            engine_->input().injectTouchMove(0, screen(press + *drag * (static_cast<float>(i) / 4.0f)));
            frames(1);
        }
        engine_->input().injectTouchUp(0, screen(press + *drag));
        frames(1);
    }

    // The rider stands where he appeared, walking on the spot: a target that neither moves
    // nor shoots back.
    static void holdStill(enemies::HorseEnemyController& rider) {
        auto* beat = rider.horseMove();
        beat->moveSpeedWalk = beat->moveSpeedRun = 0.0f;
    }

    campaign::CPlayerController* archer_ = nullptr;
    combat::ObjectPooler* pool_ = nullptr;
};

TEST_F(RiderFight, EveryRidersMissileLowersTheArchersHealth) {
    for (const char* tag : kRiderTags) {
        SCOPED_TRACE(tag);
        TearDown();
        SetUp();
        levelWith(tag);
        if (HasFatalFailure()) return;
        enemies::HorseEnemyController* rider = spawn(tag, 15.0f);
        ASSERT_NE(rider, nullptr);
        const auto* stat = rider->enemyStat.get();
        ASSERT_NE(stat, nullptr);
        ASSERT_GE(stat->attackDamage, 1.0f);
        const campaign::CPlayerStat& health = *archer_->cPlayerStat;
        const float full = health.health;
        ASSERT_GT(full, 0.0f);
        int seconds = 0;
        for (; seconds < 60 && health.health >= full; ++seconds) frames(50);
        EXPECT_LT(health.health, full) << "nothing landed in " << seconds << " s";
        EXPECT_LE(health.health, full - static_cast<float>(static_cast<int>(stat->attackDamage)))
            << "a missile costs at least the rider's damage";
        EXPECT_FALSE(rider->IsEnemyDead);
    }
}

TEST_F(RiderFight, TheArchersArrowBringsDownTheHorseAndItsRiderOrTheRiderAlone) {
    struct Case {
        const char* tag;
        bool atTheHorse;
    };
    std::vector<Case> cases;
    for (const char* tag : kRiderTags) {
        cases.push_back({tag, true});
        cases.push_back({tag, false});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + (c.atTheHorse ? ", at the horse" : ", at the rider"));
        TearDown();
        SetUp();
        levelWith(c.tag);
        if (HasFatalFailure()) return;
        enemies::HorseEnemyController* rider = spawn(c.tag, 9.0f);
        ASSERT_NE(rider, nullptr);
        holdStill(*rider);
        frames(2);
        auto* horse = rider->horse->getComponent<enemies::HorseStat>();
        ASSERT_NE(horse, nullptr);
        // One arrow is enough: the bow's plain damage takes the horse below zero.
        const float arrow = archer_->cPlayerStat->attackDamage;
        ASSERT_GE(arrow, 1.0f);
        horse->health = arrow - 1.0f;
        rider->enemyStat->health = arrow;
        const int fighting = campaign::CampaignManager::Instance()->enemyFighting;
        Vec2 target;
        if (c.atTheHorse) {
            const Transform& zone = *rider->horse->transform().find("HorseZone");
            // In through the horse's chest, below the rider's legs.
            target = zone.position().xy() + Vec2{-0.6f, -0.15f};
        } else {
            target = rider->enemy->transform().find("Body")->position().xy();
        }
        shootAt(target);
        for (int i = 0; i < 150 && !rider->IsEnemyDead; ++i) frames(1);
        EXPECT_TRUE(rider->IsEnemyDead);
        EXPECT_EQ(horse->IsHorseDead, c.atTheHorse);
        if (c.atTheHorse) {
            EXPECT_FLOAT_EQ(rider->enemyStat->health, arrow) << "the arrow struck the horse, not the rider";
        }
        EXPECT_EQ(campaign::CampaignManager::Instance()->enemyFighting, fighting - 1);
    }
}

}  // namespace
}  // namespace campaigntest
