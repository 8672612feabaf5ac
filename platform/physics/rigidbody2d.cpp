#include "platform/physics/rigidbody2d.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/physics_world.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
b2BodyType toBox2d(BodyType type) {
    switch (type) {
        case BodyType::Kinematic: return b2_kinematicBody;
        case BodyType::Static: return b2_staticBody;
        case BodyType::Dynamic: break;
    }
    return b2_dynamicBody;
}

b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }
Vec2 fromB2(b2Vec2 v) { return {v.x, v.y}; }
bool finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
constexpr float kMinMass = 1e-4f;
}  // namespace

Rigidbody2D::~Rigidbody2D() { unregister(); }

void Rigidbody2D::setBodyType(BodyType type) {
    if (type == type_) return;
    type_ = type;
    sync();
}

Vec2 Rigidbody2D::velocity() const { return body_ ? fromB2(body_->GetLinearVelocity()) : velocity_; }

void Rigidbody2D::setVelocity(Vec2 velocity) {
    if (!finite(velocity)) return;
    velocity_ = velocity;
    if (body_) body_->SetLinearVelocity(toB2(velocity));
}

float Rigidbody2D::angularVelocity() const {
    return (body_ ? body_->GetAngularVelocity() : angularVelocity_) * kRadToDeg;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
    if (!std::isfinite(degreesPerSecond)) return;
    angularVelocity_ = degreesPerSecond * kDegToRad;
    if (body_) body_->SetAngularVelocity(angularVelocity_);
}

void Rigidbody2D::setGravityScale(float scale) {
    if (!std::isfinite(scale)) return;
    gravityScale_ = scale;
    if (body_) {
        body_->SetGravityScale(scale);
        body_->SetAwake(true);
    }
}

float Rigidbody2D::mass() const {
    if (body_ && body_->GetType() == b2_dynamicBody) return body_->GetMass();
    return mass_;
}

void Rigidbody2D::setMass(float mass) {
    if (!std::isfinite(mass)) return;
    mass_ = std::max(kMinMass, mass);
    applyMass();
}

void Rigidbody2D::setUseAutoMass(bool autoMass) {
    autoMass_ = autoMass;
    applyMass();
}

void Rigidbody2D::setFixedRotation(bool fixed) {
    fixedRotation_ = fixed;
    if (body_) {
        body_->SetFixedRotation(fixed);  // resets the mass data
        applyMass();
    }
}

void Rigidbody2D::setDrag(float drag) {
    drag_ = std::max(0.0f, drag);
    if (body_) body_->SetLinearDamping(drag_);
}

void Rigidbody2D::setAngularDrag(float drag) {
    angularDrag_ = std::max(0.0f, drag);
    if (body_) body_->SetAngularDamping(angularDrag_);
}

void Rigidbody2D::setContinuous(bool continuous) {
    continuous_ = continuous;
    if (body_) body_->SetBullet(continuous);
}

void Rigidbody2D::addForce(Vec2 force, ForceMode2D mode) {
    if (!body_ || !finite(force)) return;
    if (mode == ForceMode2D::Impulse) {
        body_->ApplyLinearImpulseToCenter(toB2(force), true);
    } else {
        body_->ApplyForceToCenter(toB2(force), true);
    }
}

void Rigidbody2D::addTorque(float torque, ForceMode2D mode) {
    if (!body_ || !std::isfinite(torque)) return;
    if (mode == ForceMode2D::Impulse) {
        body_->ApplyAngularImpulse(torque, true);
    } else {
        body_->ApplyTorque(torque, true);
    }
}

Vec2 Rigidbody2D::position() const {
    return body_ ? fromB2(body_->GetPosition()) : poseFromTransform().position;
}

float Rigidbody2D::rotation() const { return (body_ ? body_->GetAngle() : poseFromTransform().angle) * kRadToDeg; }

bool Rigidbody2D::isAwake() const { return body_ && body_->IsAwake(); }

void Rigidbody2D::wakeUp() {
    if (body_) body_->SetAwake(true);
}

bool Rigidbody2D::isSimulated() const { return body_ != nullptr; }

void Rigidbody2D::awake() {
    world_ = &PhysicsWorld::of(engine());
    world_->add(*this);
}

void Rigidbody2D::onEnable() { sync(); }
void Rigidbody2D::onDisable() { sync(); }
void Rigidbody2D::onDestroy() { unregister(); }

void Rigidbody2D::sync() {
    if (!world_) return;
    if (world_->isLocked()) {
        world_->queue(*this);
        return;
    }
    if (!isActiveAndEnabled()) {
        destroyBody();
        return;
    }
    if (!body_) {
        ensureBody();
    } else if (body_->GetType() != toBox2d(type_)) {
        applyType();
    }
}

void Rigidbody2D::ensureBody() {
    const Frame2D world = Frame2D::fromAffine(transform().worldMatrix());
    syncedPose_ = bodyPoseOf(world);
    zSign_ = zAngleSign(world, transform().lossyScale());
    if (!syncedPose_.isFinite()) {
        warnBrokenTransform();
        syncedPose_ = {};
    }
    b2BodyDef def;
    def.type = toBox2d(type_);
    def.position = toB2(syncedPose_.position);
    def.angle = syncedPose_.angle;
    def.linearVelocity = toB2(velocity_);
    def.angularVelocity = angularVelocity_;
    def.linearDamping = drag_;
    def.angularDamping = angularDrag_;
    def.fixedRotation = fixedRotation_;
    def.bullet = continuous_;
    def.gravityScale = gravityScale_;
    def.allowSleep = world_->settings().allowSleeping;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    body_ = world_->box2d().CreateBody(&def);
    applyMass();
    world_->bodyCreated(*this);
}

void Rigidbody2D::destroyBody() {
    if (!body_) return;
    // The body keeps its motion while it is out of the world.
    velocity_ = fromB2(body_->GetLinearVelocity());
    angularVelocity_ = body_->GetAngularVelocity();
    for (Collider2D* c : colliders_) {
        world_->shapesGoing(*c);
        c->fixtures_.clear();  // they go with the Box2D body
        c->body_ = nullptr;
        c->built_ = false;
    }
    colliders_.clear();
    world_->box2d().DestroyBody(body_);  // joints on it are dropped and told so
    body_ = nullptr;
}

void Rigidbody2D::applyType() {
    body_->SetType(toBox2d(type_));
    applyMass();
    // Box2D forgets the body's contacts on a type change and only finds them again
    // a step later; fresh fixtures make it look at once, so a trigger the body is
    // inside stays entered instead of being entered a second time.
    const Pose2D pose{fromB2(body_->GetPosition()), body_->GetAngle()};
    for (Collider2D* c : colliders_) {
        c->destroyFixtures();
        c->buildFixtures(*body_, pose);
    }
    applyMass();
}

void Rigidbody2D::applyMass() {
    if (!body_ || body_->GetType() != b2_dynamicBody) return;
    body_->ResetMassData();
    if (autoMass_) return;
    b2MassData data;
    body_->GetMassData(&data);
    // Keep the shape of the inertia (about the centre of mass) and scale it to the mass.
    const float centerSquared = b2Dot(data.center, data.center);
    const float centralInertia = data.I - data.mass * centerSquared;
    const float scale = data.mass > 0.0f ? mass_ / data.mass : 0.0f;
    data.I = centralInertia > 0.0f ? centralInertia * scale + mass_ * centerSquared : 0.0f;
    data.mass = mass_;
    body_->SetMassData(&data);
}

void Rigidbody2D::warnBrokenTransform() {
    if (warnedBrokenTransform_) return;
    warnedBrokenTransform_ = true;
    Log::error("Body on '" + gameObject().name() + "' has a position or rotation that is not a number; it is not moved there");
}

Pose2D Rigidbody2D::poseFromTransform() const { return bodyPoseOf(Frame2D::fromAffine(transform().worldMatrix())); }

bool Rigidbody2D::teleportToTransform() {
    if (!body_) return false;
    const Transform& t = transform();
    if (!t.changedSinceSync()) return false;
    const Frame2D world = Frame2D::fromAffine(t.worldMatrix());
    const Pose2D pose = bodyPoseOf(world);
    zSign_ = zAngleSign(world, t.lossyScale());
    if (pose.nearlyEquals(syncedPose_, 1e-6f)) return false;
    if (!pose.isFinite()) {
        warnBrokenTransform();
        return false;  // Box2D cannot hold it; the body stays where it was
    }
    body_->SetTransform(toB2(pose.position), pose.angle);
    world_->bodyMoved(*this);
    if (body_->GetType() != b2_staticBody) body_->SetAwake(true);
    syncedPose_ = pose;
    return true;
}

bool Rigidbody2D::bodyMovedInStep() const {
    const b2Vec2 p = body_->GetPosition();
    return p.x != syncedPose_.position.x || p.y != syncedPose_.position.y || body_->GetAngle() != syncedPose_.angle;
}

void Rigidbody2D::writeBack() {
    Transform& t = transform();
    Pose2D target{fromB2(body_->GetPosition()), body_->GetAngle()};
    // Set when a parent written just before has carried this object along.
    const bool carried = t.changedSinceSync();
    const Pose2D carriedTo = poseFromTransform();
    if (carried && body_->GetType() == b2_kinematicBody && carriedTo.isFinite()) {
        // A kinematic child rides on its parent (an arrow stuck in a walking enemy)
        // and adds its own motion; a dynamic child is moved by its joints instead.
        target.position = carriedTo.position + (target.position - syncedPose_.position);
        target.angle = carriedTo.angle + (target.angle - syncedPose_.angle);
        body_->SetTransform(toB2(target.position), target.angle);
    }
    Vec3 position = t.position();
    position.x = target.position.x;
    position.y = target.position.y;
    t.setPosition(position);
    const float turn = std::remainder(target.angle - carriedTo.angle, 2.0f * kPi);
    if (std::fabs(turn) > 1e-7f) {
        // The body turns about the plane's normal; the object's z angle carries it
        // (the other way round when the object is mirrored).
        Vec3 euler = t.localEulerAngles();
        euler.z = std::remainder(euler.z + zSign_ * turn * kRadToDeg, 360.0f);
        t.setLocalEulerAngles(euler);
    }
    syncedPose_ = target;
    t.clearChangedSinceSync();
}

void Rigidbody2D::unregister() {
    if (!world_) return;
    destroyBody();
    PhysicsWorld* world = world_;
    world_->remove(*this);
    world_ = nullptr;
    // Colliders this body carried stand on their own (or on a parent's body) now.
    if (!gameObject().isBeingDestroyed()) world->reattachColliders(*this);
}

}  // namespace platform
