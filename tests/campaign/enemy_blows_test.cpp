// Every campaign soldier that attacks hurts the real campaign archer: the soldiers are the
// templates content builds from assets/enemies, the archer, his colliders, the arrow pool with
// the soldiers' missiles and the collision rules are those of the shipped level 1.

#include "campaign/campaign_manager.h"
#include "campaign/cplayer_controller.h"
#include "campaign/cplayer_stat.h"
#include "combat/enemy_stat.h"
#include "combat/object_pooler.h"
#include "content/enemies/soldier_templates.h"
#include "content/enemies/soldier_tuning.h"
#include "platform/storage/asset_folder.h"
#include "shipped_level.h"

namespace campaigntest {
namespace {

using namespace platform;

class EnemyBlows : public ShippedLevel {
protected:
    // Level 1 with one more kind in its enemy pool; the archer stands where he starts, held
    // there by a wave of one that the level controller waits for.
    void levelWith(const std::string& tag) {
        ASSERT_TRUE(build(assetPath(content::kLevel1LayoutFile)));
        auto tuning = content::loadSoldierTuning(assetPath("enemies").string(), assetPath("combat").string());
        ASSERT_TRUE(tuning.value) << tuning.error;
        const content::SoldierTemplates templates(std::move(*tuning.value));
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

    campaign::CPlayerController* archer_ = nullptr;
    combat::ObjectPooler* pool_ = nullptr;
};

TEST_F(EnemyBlows, EveryKindThatAttacksLowersTheArchersHealth) {
    struct Case {
        const char* tag;
        float ahead;  // how far in front of the archer's feet he appears, on the ground
    };
    const Case cases[] = {
        {"SwordCampaignGround", 6.0f},    {"SpearCampaignOnGround", 6.0f},    {"AxeCampaignOnGround", 8.0f},
        {"JavelinCampaignOnGround", 8.0f}, {"ArcheryCampaignOnGround", 7.0f}, {"CrossBowCampaignOnGround", 9.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        TearDown();
        SetUp();
        levelWith(c.tag);
        if (HasFatalFailure()) return;
        const Vec3 feet = archer_->transform().position();
        GameObject* soldier = pool_->SpawnFromPool(c.tag, {feet.x + c.ahead, feet.y, 0.0f}, {}, false, false, 1, 8.5f);
        ASSERT_NE(soldier, nullptr);
        const auto* stat = soldier->getComponentInChildren<combat::EnemyStat>();
        ASSERT_NE(stat, nullptr);
        ASSERT_GE(stat->attackDamage, 1.0f);
        const campaign::CPlayerStat& health = *archer_->cPlayerStat;
        const float full = health.health;
        ASSERT_GT(full, 0.0f);
        int seconds = 0;
        for (; seconds < 30 && health.health >= full; ++seconds) frames(50);
        EXPECT_LT(health.health, full) << "nothing landed in " << seconds << " s";
        EXPECT_LE(health.health, full - static_cast<float>(static_cast<int>(stat->attackDamage)))
            << "a blow or a missile costs at least the soldier's damage";
    }
}

}  // namespace
}  // namespace campaigntest
