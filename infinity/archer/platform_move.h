#pragma once
// The moving platform an enemy rides in on, held to it by a fixed joint: it glides along
// until its probe below touches the archer's ground, then lets the enemy drop fast, waits a
// moment and gives him normal gravity, after which he walks. It stands still while its rider
// is dead or frozen, or the archer of the rider's mode lies dead. Walkers do not walk while it
// still touches (combat::PlatformContact).

#include "combat/enemy_links.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"

#include <cstdint>

namespace platform {
class FixedJoint2D;
}
namespace combat {
class EffectDamage;
class EnemyController;
}  // namespace combat

namespace infinity {

class PlatformMove : public platform::Component, public combat::PlatformContact {
public:
    PlatformMove() : platform::Component(platform::Tick::Both) {}

    // How fast a released rider falls, and his gravity once he has landed.
    static constexpr float kDropGravity = 50.0f;
    static constexpr float kWalkGravity = 2.0f;

    platform::Ref<platform::GameObject> checkPoint;
    float checkRange = 0.0f;
    std::uint32_t player = 0;  // the layers the probe looks for
    float moveSpeed = 0.0f;
    int facingDirection = -1;
    platform::Ref<platform::GameObject> platform;
    platform::Ref<platform::GameObject> Player;  // the carried enemy
    float timeCheckGroundSet = 0.0f;
    float timeCheckGround = 0.0f;
    bool IsStop = false;
    bool IsSetGravity = false;
    bool wasSetStop = false;
    bool IsSetStop = false;
    platform::Ref<combat::EnemyController> Ec;
    platform::Ref<combat::EffectDamage> Ed;

    // The probe has found what it looks for, and the rider is not yet on his own.
    bool IsTouchPlayer() const override { return touchPlayer_; }

    void SetUp();
    void start() override { SetUp(); }
    void update() override;
    void fixedUpdate() override;

private:
    platform::FixedJoint2D* joint() const;
    bool touchPlayer_ = false;
    bool holdsStill() const;
};

}  // namespace infinity
