/*
 * Drives the platform sideways in the physics step, while the frame step probes the ground below
 * and releases the carried enemy in two stages once the probe hits. SetUp arms the sequence;
 * wasSetStop then marks the release and IsSetStop the end of the timed fall, so each stage runs
 * once per SetUp. IsStop and holdsStill both bring the speed in fixedUpdate to zero.
 */
#include "infinity/archer/platform_move.h"

#include "combat/effect_damage.h"
#include "combat/enemy_controller.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/physics/fixed_joint2d.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody2d.h"

namespace infinity {

platform::FixedJoint2D* PlatformMove::joint() const {
    return Player ? Player->getComponent<platform::FixedJoint2D>() : nullptr;
}

void PlatformMove::SetUp() {
    if (platform) platform->setActive(true);
    if (auto* own = gameObject().getComponent<platform::Rigidbody2D>()) own->setKinematic(true);
    if (Player) {
        if (auto* rider = Player->getComponent<platform::Rigidbody2D>()) rider->setKinematic(false);
        Ec = Player->getComponent<combat::EnemyController>();
        // The controller may sit on Player or on a child. Ed is taken from whichever object
        // carries it, and stays null without a controller.
        if (!Ec) Ec = Player->getComponentInChildren<combat::EnemyController>();
        Ed = Ec ? Ec->gameObject().getComponent<combat::EffectDamage>() : nullptr;
    }
    if (platform::FixedJoint2D* weld = joint()) weld->setEnabled(true);
    IsStop = IsSetGravity = wasSetStop = IsSetStop = false;
    touchPlayer_ = false;
    timeCheckGround = timeCheckGroundSet;
}

bool PlatformMove::holdsStill() const {
    const combat::EnemyController* rider = Ec.get();
    if (rider && rider->IsEnemyDead) return true;
    if (rider && rider->isArcherDead()) return true;
    return Ed && Ed->IsGotArrowIce;
}

void PlatformMove::fixedUpdate() {
    auto* own = gameObject().getComponent<platform::Rigidbody2D>();
    const bool moves = !holdsStill() && !IsStop;
    // The sign comes from facingDirection: moveSpeed 2 with facingDirection -1 gives -2, a glide
    // to the left.
    const float speed = moves ? moveSpeed * static_cast<float>(facingDirection) : 0.0f;
    if (own) {
        // Written even when the speed is zero, since the body would otherwise keep its last
        // velocity.
        own->setVelocity({speed, 0.0f});
    } else if (moves) {
        const platform::Vec3 at = transform().position();
        transform().setPosition({at.x + speed * engine().time().deltaTime, at.y, at.z});
    }
}

void PlatformMove::update() {
    // The probe looks until the rider is let go: the platform stays where it found the
    // ground, and a probe that kept finding it would hold the rider there for good.
    if (!wasSetStop) {
        const platform::Vec3 from = checkPoint ? checkPoint->transform().position() : transform().position();
        if (platform::PhysicsWorld::of(engine()).raycast(from.xy(), {0.0f, -1.0f}, checkRange,
                                                         platform::QueryFilter::layers(player)))
            touchPlayer_ = true;
    }
    if (touchPlayer_ && !wasSetStop) {
        if (platform::FixedJoint2D* weld = joint()) weld->setEnabled(false);
        if (platform) platform->setActive(false);
        if (Player) {
            if (auto* rider = Player->getComponent<platform::Rigidbody2D>()) {
                rider->setKinematic(false);
                rider->setGravityScale(kDropGravity);
            }
        }
        IsStop = true;
        wasSetStop = true;
    }
    if (wasSetStop && !IsSetStop) {
        // The count starts in the very update that released the rider. With timeCheckGroundSet at
        // 0, the first frame of positive length already swaps kDropGravity for kWalkGravity.
        timeCheckGround -= engine().time().deltaTime;
        if (timeCheckGround < 0.0f && !IsSetGravity) {
            if (Player) {
                if (auto* rider = Player->getComponent<platform::Rigidbody2D>()) rider->setGravityScale(kWalkGravity);
            }
            IsSetGravity = true;
            IsSetStop = true;
            // IsTouchPlayer reports false from here on: wasSetStop stays true, so the probe does
            // not run again until SetUp.
            touchPlayer_ = false;
        }
    }
}

}  // namespace infinity
