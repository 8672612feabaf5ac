/*
 * Keeps a Box2D weld in step with the component's state. Setters and enable or disable calls end
 * in sync(), which waits while the world is locked, drops a weld that is no longer wanted, and
 * otherwise builds one between the two bodies. awake() must have registered the component first,
 * since sync() does nothing without a world.
 */
#include "platform/physics/fixed_joint2d.h"

#include "platform/core/game_object.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody2d.h"

#include <box2d/box2d.h>

namespace platform {

FixedJoint2D::~FixedJoint2D() { unregister(); }

Rigidbody2D* FixedJoint2D::connectedBody() const { return connected_.get(); }

void FixedJoint2D::setConnectedBody(Rigidbody2D* body) {
    connected_ = body;
    hasConnectedBody_ = body != nullptr;
    reform_ = true;
    sync();
}

void FixedJoint2D::setEnableCollision(bool enable) {
    if (enable == enableCollision_) return;
    enableCollision_ = enable;
    reform_ = true;
    sync();
}

void FixedJoint2D::awake() {
    world_ = &PhysicsWorld::of(engine());
    world_->add(*this);
}

void FixedJoint2D::onEnable() {
    reform_ = true;  // a weld switched back on holds the pose it finds
    sync();
}
void FixedJoint2D::onDisable() { sync(); }
void FixedJoint2D::onDestroy() { unregister(); }

Rigidbody2D* FixedJoint2D::ownBody() const { return gameObject().getComponent<Rigidbody2D>(); }

bool FixedJoint2D::wantsJoint() const {
    if (!isActiveAndEnabled()) return false;
    const Rigidbody2D* own = ownBody();
    if (!own || !own->body_) return false;
    if (!hasConnectedBody_) return true;
    const Rigidbody2D* other = connected_.get();
    // A connected body that has gone, is this object's own, or has no Box2D body gives no weld,
    // rather than falling back to the ground body.
    return other && other != own && other->body_;
}

void FixedJoint2D::sync() {
    if (!world_) return;
    if (world_->isLocked()) {
        // reform_ stays set while queued, so the request is still there when sync() gets past the
        // lock.
        world_->queue(*this);
        return;
    }
    if (!wantsJoint()) {
        destroyJoint();
        return;
    }
    Rigidbody2D* own = ownBody();
    Rigidbody2D* other = hasConnectedBody_ ? connected_.get() : nullptr;
    b2Body* a = own->body_;
    b2Body* b = other ? other->body_ : world_->groundBody();
    // Comparing the b2Body pointers also catches a Rigidbody2D that now holds a different Box2D
    // body.
    if (joint_ && !reform_ && joint_->GetBodyA() == a && joint_->GetBodyB() == b) return;
    destroyJoint();
    // The weld holds the poses the objects have now, moves by code included.
    own->teleportToTransform();
    if (other) other->teleportToTransform();
    b2WeldJointDef def;
    // Initialize takes the anchors and reference angle from the bodies' present transforms, so
    // both teleports have to come before it.
    def.Initialize(a, b, a->GetPosition());
    def.collideConnected = enableCollision_;
    def.stiffness = 0.0f;  // rigid
    def.damping = 0.0f;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    joint_ = world_->box2d().CreateJoint(&def);
    reform_ = false;
}

void FixedJoint2D::destroyJoint() {
    if (!joint_) return;
    world_->box2d().DestroyJoint(joint_);
    joint_ = nullptr;
}

void FixedJoint2D::unregister() {
    if (!world_) return;
    destroyJoint();
    world_->remove(*this);
    // Clearing the world makes a second call harmless: the destructor calls this again after
    // onDestroy().
    world_ = nullptr;
}

}  // namespace platform
