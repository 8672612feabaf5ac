// A special arrow flies as what it was fired as, on the shipped level 1: the archer's real
// bow and arrows, shot by touch at a real bowman from the enemy pool. The shot that takes the
// last fire arrow sets him burning; selecting another kind while an arrow flies changes
// nothing about that arrow.

#include "campaign/campaign_manager.h"
#include "campaign/cplayer_combat.h"
#include "campaign/cplayer_controller.h"
#include "campaign/level_archer.h"
#include "combat/effect_damage.h"
#include "combat/enemy_stat.h"
#include "combat/object_pooler.h"
#include "combat/scene_instance.h"
#include "content/autoplay/launch_solver.h"
#include "economy/currency.h"
#include "platform/core/camera.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/physics_world.h"
#include "platform/storage/asset_folder.h"
#include "shipped_level.h"

namespace campaigntest {
namespace {

using namespace platform;

const combat::ArrowSkills kFire{true, false, false, false};
const combat::ArrowSkills kIce{false, false, true, false};

class ArrowKinds : public ShippedLevel {
protected:
    // Level 1 with the archer held where he starts (a wave of one that the level waits for)
    // and a bowman on the ground in front of him who stands through any number of arrows.
    void SetUp() override {
        ShippedLevel::SetUp();
        ASSERT_TRUE(build(assetPath(content::kLevel1LayoutFile)));
        frames(1);
        archer_ = campaign::CPlayerController::Instance();
        ASSERT_NE(archer_, nullptr);
        campaign::CampaignManager::Instance()->enemyFighting = 1;
        archer_->IsMoving = false;
        frames(1);
        const Vec3 feet = archer_->transform().position();
        auto* pool = engine_->findObjectOfType<combat::ObjectPooler>();
        ASSERT_NE(pool, nullptr);
        GameObject* bowman = pool->SpawnFromPool("ArcheryCampaignOnGround", {feet.x + 7.0f, feet.y, 0.0f}, {}, false, false, 1, 8.5f);
        ASSERT_NE(bowman, nullptr);
        stat_ = bowman->getComponentInChildren<combat::EnemyStat>();
        effects_ = bowman->getComponentInChildren<combat::EffectDamage>();
        ASSERT_TRUE(stat_ && effects_);
        stat_->health = kHealth;
        std::vector<Collider2D*> zones;
        bowman->getComponentsInChildren(zones);
        for (Collider2D* zone : zones)
            if (zone->gameObject().name() == "Body") body_ = zone->gameObject().transform().position().xy();
        ASSERT_NE(body_, Vec2{}) << "the bowman's body zone";
        purse_ = economy::Currency::Instance();
        ASSERT_NE(purse_, nullptr);
    }

    void select(const combat::ArrowSkills& kind) { combat::sceneInstance<campaign::LevelArcher>()->setArrowSkills(kind); }

    // A press above the archer and a pull that sends the arrow into the bowman's body.
    void shootAtTheBowman() {
        const campaign::CPlayerCombat& bow = *archer_->playerCombat;
        content::LaunchRules rules;
        rules.power = archer_->attackPower;
        rules.gravity = -PhysicsWorld::of(*engine_).gravity().y;
        rules.minDrag = archer_->dragRules.minShotDrag;
        rules.maxDrag = archer_->dragRules.maxShotDrag;
        rules.minAimX = archer_->dragRules.minAimX;
        const auto drag = content::dragToHit(bow.startPoint->transform().position().xy(), body_, 12.0f, rules);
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
        frames(2);
    }
    // Frames until the bowman has been hit (or a few seconds have gone).
    bool hit() {
        for (int i = 0; i < 150 && stat_->health >= kHealth; ++i) frames(1);
        return stat_->health < kHealth;
    }

    static constexpr float kHealth = 100000.0f;
    campaign::CPlayerController* archer_ = nullptr;
    combat::EnemyStat* stat_ = nullptr;
    combat::EffectDamage* effects_ = nullptr;
    economy::Currency* purse_ = nullptr;
    Vec2 body_;
};

TEST_F(ArrowKinds, TheShotThatTakesTheLastFireArrowSetsTheBowmanBurning) {
    purse_->fireArrow = 1;
    select(kFire);
    shootAtTheBowman();
    EXPECT_EQ(purse_->fireArrow, 0);
    EXPECT_FALSE(archer_->IsGotFireSkill) << "the last arrow clears the kind for later shots";
    ASSERT_TRUE(hit());
    EXPECT_TRUE(effects_->IsGotArrowFire);
    const float struck = stat_->health;
    frames(60);
    EXPECT_LT(stat_->health, struck) << "the burn goes on after the hit";
}

TEST_F(ArrowKinds, SelectingAnotherKindWhileAnArrowFliesDoesNotChangeIt) {
    struct Case {
        const char* what;
        combat::ArrowSkills fired, selectedInFlight;
        bool burns, freezes;
    };
    const Case cases[] = {
        {"fire, then ice", kFire, kIce, true, false},
        {"plain, then fire", {}, kFire, false, false},
        {"ice, then none", kIce, {}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        purse_->fireArrow = purse_->iceArrow = 5;
        select(c.fired);
        shootAtTheBowman();
        select(c.selectedInFlight);
        ASSERT_TRUE(hit());
        EXPECT_EQ(effects_->IsGotArrowFire, c.burns);
        EXPECT_EQ(effects_->IsGotArrowIce, c.freezes);
    }
}

}  // namespace
}  // namespace campaigntest
