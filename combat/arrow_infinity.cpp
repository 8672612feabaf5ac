#include "combat/arrow_infinity.h"

#include "combat/arrow_pooler.h"
#include "combat/hit_zones.h"
#include "platform/core/engine.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/collision2d.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody2d.h"

#include <cmath>

namespace combat {

platform::Vec2 ArrowInfinity::eyePosition() const {
    return (eye ? eye->transform().position() : transform().position()).xy();
}

platform::Collider2D* ArrowInfinity::probe(std::uint32_t layers) const {
    if (layers == 0) return nullptr;
    return platform::PhysicsWorld::of(engine()).overlapCircle(eyePosition(), vision, platform::QueryFilter::layers(layers));
}

void ArrowInfinity::setBoxColliderEnabled(bool enabled) {
    if (auto* box = gameObject().getComponent<platform::BoxCollider2D>()) box->setEnabled(enabled);
}

void ArrowInfinity::start() {
    if (!armed_) Setup();
}

void ArrowInfinity::armFlight() {
    armed_ = true;
    rb = gameObject().getComponent<platform::Rigidbody2D>();
    hasHit = false;
    lookWhereStuck_ = false;
    IsDealDamageEnemy = false;
    IsHitEnemy = false;
    timeDestroyArrow = timeDestroyArrowSet;
    timeDisableCollider = timeDisableColliderSet;
    timeDisableArrow = kFlightLimit;
    if (rb) rb->setKinematic(false);
}

void ArrowInfinity::Setup() {
    armFlight();
    if (ArrowPooler* pool = ArrowPooler::Instance()) arrowsPooler = &pool->gameObject();
    // A projectile taken from the ring while still stuck in something (an enemy that has since
    // left the field, say) flies free of it again.
    platform::Transform* parent = transform().parent();
    if (arrowsPooler && parent && parent != &arrowsPooler->transform()) {
        transform().setParent(&arrowsPooler->transform(), true);
    }
    setBoxColliderEnabled(true);
}

void ArrowInfinity::putAway() {
    gameObject().setActive(false);
    transform().setParent(arrowsPooler ? &arrowsPooler->transform() : nullptr, true);
}

void ArrowInfinity::update() {
    const float dt = engine().time().deltaTime;
    timeDisableArrow -= dt;
    if (timeDisableArrow < 0.0f) putAway();
    if (!hasHit && rb) {
        // The whole rotation becomes the turn about the view axis: a launch tilt or half
        // turn kept about x or y would mirror the nose away from the flight.
        const platform::Vec2 v = rb->velocity();
        transform().setEulerAngles({0.0f, 0.0f, std::atan2(v.y, v.x) * 57.29578f});
    }
    DestroyArrow();
}

void ArrowInfinity::DestroyArrow() {
    if (!hasHit) return;
    timeDestroyArrow -= engine().time().deltaTime;
    if (timeDestroyArrow <= 0.0f) putAway();
}

void ArrowInfinity::fixedUpdate() {
    if (!hasHit) {
        IsTouchEnemy();
        return;
    }
    // The step that stopped it in something may have carried its tip into a target after the
    // last look (a fast bolt crosses the margin of a zone beyond the body in less than a step):
    // it looks once more where it stuck.
    if (lookWhereStuck_) {
        lookWhereStuck_ = false;
        IsTouchEnemy();
    }
}

void ArrowInfinity::IsTouchEnemy() {
    std::string zone;
    platform::Collider2D* found = nullptr;
    if ((found = probe(HeadEnemy))) {
        zone = hit_zones::Head;
    } else if ((found = probe(BodyEnemy))) {
        zone = hit_zones::Body;
    } else if ((found = probe(LegsEnemy))) {
        zone = hit_zones::Legs;
    }
    if (!found) {
        IsDealDamageEnemy = false;
        return;
    }
    DealDamage(*found, zone);
}

void ArrowInfinity::DealDamage(platform::Collider2D& attackPointCollider, const std::string& attackPoint) {
    IsHitEnemy = true;
    timeDisableCollider = timeDisableColliderSet;
    if (!IsDealDamageEnemy) {
        SetDealDamage(attackPointCollider, attackPoint);
        IsDealDamageEnemy = true;
    }
}

void ArrowInfinity::stick(const platform::Collision2D& collision) {
    if (collision.collider) transform().setParent(&collision.collider->gameObject().transform(), true);
    if (!hasHit) lookWhereStuck_ = true;
    hasHit = true;
    if (rb) {
        // A kinematic body keeps turning by its angular velocity: a stuck arrow must stand still.
        rb->setVelocity({0.0f, 0.0f});
        rb->setAngularVelocity(0.0f);
        rb->setKinematic(true);
    }
}

void ArrowInfinity::onCollisionEnter(const platform::Collision2D& /*collision*/) {}

}  // namespace combat
