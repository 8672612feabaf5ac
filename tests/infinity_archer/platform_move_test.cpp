// The carrier platform an enemy rides in on: it glides along until its probe finds the ground
// below, lets its rider drop fast, waits, then gives him his walking gravity; it stands still
// while the rider is frozen, dead, or the archer lies dead; walkers wait while it touches.

#include "combat/effect_damage.h"
#include "combat/enemy_controller.h"
#include "combat/enemy_links.h"
#include "infinity/archer/platform_move.h"
#include "infinity_world.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/fixed_joint2d.h"
#include "platform/render/shape_renderer.h"

namespace infarchertest {
namespace {

constexpr int kGroundLayer = 18;

class Carrier : public InfinityWorld {
protected:
    void SetUp() override {
        InfinityWorld::SetUp();
        field();
        archer();
        // Ground only left of x = -5: the platform reaches it after a second.
        GameObject& ground = engine().createObject("Ground");
        ground.setLayer(kGroundLayer);
        ground.transform().setPosition({-10.0f, -3.0f, 0.0f});
        ground.addComponent<BoxCollider2D>(Vec2{10.0f, 1.0f});

        GameObject& carrier = engine().createObject("Carrier");
        carrier.transform().setPosition({0.0f, 2.0f, 0.0f});
        auto& carrierBody = carrier.addComponent<Rigidbody2D>(BodyType::Kinematic);
        GameObject& look = engine().createObject("platform", &carrier.transform());
        look.addComponent<ShapeRenderer>();
        GameObject& probe = engine().createObject("checkPoint", &carrier.transform());
        probe.transform().setLocalPosition({0.0f, -0.5f, 0.0f});

        GameObject& rider = engine().createObject("Rider", &carrier.transform());
        rider.transform().setLocalPosition({0.0f, 0.5f, 0.0f});
        auto& riderBody = rider.addComponent<Rigidbody2D>(BodyType::Kinematic);
        riderBody.setGravityScale(1.0f);
        rider.addComponent<BoxCollider2D>(Vec2{0.5f, 1.0f}).setTrigger(true);
        rider.addComponent<FixedJoint2D>().setConnectedBody(&carrierBody);
        controller_ = &rider.addComponent<combattest::TestEnemyController>();
        controller_->IsInfinityGame = true;
        effects_ = &rider.addComponent<combat::EffectDamage>();

        move_ = &carrier.addComponent<infinity::PlatformMove>();
        move_->checkPoint = &probe;
        move_->checkRange = 6.0f;
        move_->player = 1u << kGroundLayer;
        move_->moveSpeed = 5.0f;
        move_->platform = &look;
        move_->Player = &rider;
        move_->timeCheckGroundSet = 0.5f;
        carrier_ = &carrier;
        rider_ = &riderBody;
        frame();
    }
    float x() const { return carrier_->transform().position().x; }

    GameObject* carrier_ = nullptr;
    Rigidbody2D* rider_ = nullptr;
    infinity::PlatformMove* move_ = nullptr;
    combattest::TestEnemyController* controller_ = nullptr;
    combat::EffectDamage* effects_ = nullptr;
};

TEST_F(Carrier, ItGlidesLeftUntilTheGroundThenDropsItsRiderAndLetsHimWalk) {
    EXPECT_FALSE(rider_->isKinematic()) << "the rider rides on his own body, held by the joint";
    seconds(0.5f);
    EXPECT_NEAR(x(), -2.5f, 0.15f);
    EXPECT_FALSE(move_->IsTouchPlayer());
    EXPECT_TRUE(move_->platform->activeSelf());
    seconds(0.6f);
    EXPECT_TRUE(move_->IsTouchPlayer());
    EXPECT_TRUE(move_->IsStop);
    EXPECT_FALSE(move_->platform->activeSelf());
    EXPECT_FALSE(move_->Player->getComponent<FixedJoint2D>()->enabled());
    EXPECT_FLOAT_EQ(rider_->gravityScale(), infinity::PlatformMove::kDropGravity);
    const float stoppedAt = x();
    EXPECT_LE(stoppedAt, -4.9f);
    // The rider waits, then falls and walks normally; the platform stays where it stopped.
    seconds(0.6f);
    EXPECT_FLOAT_EQ(rider_->gravityScale(), infinity::PlatformMove::kWalkGravity);
    EXPECT_FALSE(move_->IsTouchPlayer());
    EXPECT_TRUE(move_->IsSetStop);
    seconds(1.0f);
    EXPECT_FALSE(move_->IsTouchPlayer()) << "the probe no longer holds him";
    EXPECT_FLOAT_EQ(x(), stoppedAt);
    // Walkers find it as the part that holds them.
    EXPECT_EQ(move_->Player->getComponentInParent<combat::PlatformContact>(), move_);
}

TEST_F(Carrier, ItStandsStillWhileItsRiderIsFrozenOrDeadOrTheArcherIsDead) {
    const char* names[] = {"frozen", "rider dead", "archer dead"};
    for (int c = 0; c < 3; ++c) {
        SCOPED_TRACE(names[c]);
        TearDown();
        SetUp();
        if (c == 0) effects_->IsGotArrowIce = true;
        if (c == 1) controller_->IsEnemyDead = true;
        if (c == 2) player().IsDie = true;
        const float before = x();
        seconds(0.5f);
        EXPECT_NEAR(x(), before, 1e-3f);
    }
}

}  // namespace
}  // namespace infarchertest
