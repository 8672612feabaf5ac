#include "platform/physics/physics_world.h"

#include "platform/core/camera.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/collision2d.h"
#include "platform/physics/core_overlap.h"
#include "platform/physics/fixed_joint2d.h"
#include "platform/physics/layer_broad_phase.h"
#include "platform/physics/rigidbody2d.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

namespace platform {

struct PhysicsWorld::NearbyFixture {
    b2Fixture* fixture;
    b2AABB box;  // as the broad phase holds it
};

namespace {
constexpr int kPointerCandidates = 16;
// How far a trigger's query box reaches past its own box: more than b2TestOverlap's
// tolerance and the rounding of the boxes, so a pair one side would call touching
// is never missed by the other side's query.
constexpr float kTriggerQuerySlack = 1e-3f;

Collider2D* colliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}
b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }
Vec2 fromB2(b2Vec2 v) { return {v.x, v.y}; }
bool finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

QueryFilter pointerFilter(std::uint32_t mask) { return QueryFilter::layers(mask, true); }
}  // namespace

// Box2D's hooks: the layer matrix decides which fixtures meet, contacts that
// begin during the step are written down, and joints that die with a body are forgotten.
class PhysicsWorld::Callbacks final : public b2ContactListener, public b2ContactFilter, public b2DestructionListener {
public:
    explicit Callbacks(PhysicsWorld& world) : world_(world) {}

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override { return world_.shouldCollide(*colliderOf(a), *colliderOf(b)); }
    void BeginContact(b2Contact* contact) override { world_.recordBegin(*contact); }
    void SayGoodbye(b2Joint* joint) override {
        if (auto* owner = reinterpret_cast<FixedJoint2D*>(joint->GetUserData().pointer)) world_.jointLost(*owner);
    }
    void SayGoodbye(b2Fixture*) override {}

private:
    PhysicsWorld& world_;
};

PhysicsWorld::PhysicsWorld(Engine& engine, PhysicsSettings settings)
    : engine_(engine),
      settings_(settings),
      callbacks_(std::make_unique<Callbacks>(*this)),
      quietShapes_(std::make_unique<LayerBroadPhase>()),
      queryShapes_(std::make_unique<LayerBroadPhase>()) {
    world_ = std::make_unique<b2World>(toB2(settings_.gravity));
    world_->SetContactListener(callbacks_.get());
    world_->SetContactFilter(callbacks_.get());
    world_->SetDestructionListener(callbacks_.get());
    world_->SetAllowSleeping(settings_.allowSleeping);
    b2BodyDef ground;
    ground_ = world_->CreateBody(&ground);
    // Room for a busy battle, so that steady play does not allocate.
    bodies_.reserve(256);
    colliders_.reserve(1024);
    joints_.reserve(32);
    begins_.reserve(256);
    events_.reserve(256);
    touching_.reserve(1024);
    previousTouching_.reserve(1024);
    pendingBodies_.reserve(64);
    pendingColliders_.reserve(128);
    pendingJoints_.reserve(32);
    moved_.reserve(256);
    scratch_.reserve(32);
    quietTriggers_.reserve(64);
    nearby_.reserve(256);
}

PhysicsWorld::~PhysicsWorld() {
    // Normally every component has left already (objects go before systems);
    // whatever is left must not point into the world that goes now.
    for (Rigidbody2D* b : bodies_) {
        b->body_ = nullptr;
        b->colliders_.clear();
        b->world_ = nullptr;
    }
    for (Collider2D* c : colliders_) {
        c->fixtures_.clear();
        c->layerShapes_.clear();
        c->queryShapes_.clear();
        c->staticBody_ = nullptr;
        c->body_ = nullptr;
        c->built_ = false;
        c->world_ = nullptr;
    }
    for (FixedJoint2D* j : joints_) {
        j->joint_ = nullptr;
        j->world_ = nullptr;
    }
    world_->SetDestructionListener(nullptr);
    world_->SetContactListener(nullptr);
    world_->SetContactFilter(nullptr);
    world_.reset();
}

PhysicsWorld& PhysicsWorld::of(Engine& engine) {
    if (PhysicsWorld* world = engine.findSystem<PhysicsWorld>()) return *world;
    return engine.addSystem<PhysicsWorld>(engine);
}

void PhysicsWorld::setGravity(Vec2 gravity) {
    if (!finite(gravity)) return;
    settings_.gravity = gravity;
    world_->SetGravity(toB2(gravity));
    for (Rigidbody2D* b : bodies_) {
        if (b->body_ && b->body_->GetType() == b2_dynamicBody) b->body_->SetAwake(true);
    }
}

void PhysicsWorld::setIterations(int velocityIterations, int positionIterations) {
    settings_.velocityIterations = std::max(1, velocityIterations);
    settings_.positionIterations = std::max(1, positionIterations);
}

void PhysicsWorld::setLayersCollide(int layerA, int layerB, bool collide) {
    matrix_.setCollides(layerA, layerB, collide);
    refilterAll();
}

void PhysicsWorld::setLayerCollisionMask(int layer, std::uint32_t mask) {
    matrix_.setMask(layer, mask);
    refilterAll();
}

void PhysicsWorld::refilterAll() {
    for (Collider2D* c : colliders_) {
        for (b2Fixture* f : c->fixtures_) f->Refilter();
    }
}

bool PhysicsWorld::shouldCollide(const Collider2D& a, const Collider2D& b) const {
    return matrix_.collides(a.builtLayer_, b.builtLayer_);
}

std::uint64_t PhysicsWorld::pairKey(const Collider2D& a, const Collider2D& b, bool trigger) {
    const std::uint64_t lo = std::min(a.id_, b.id_);
    const std::uint64_t hi = std::max(a.id_, b.id_);
    // A pair that turns from trigger to solid (or back) counts as a new meeting.
    return (lo << 33) | (hi << 1) | (trigger ? 1u : 0u);
}

// --- registration ------------------------------------------------------------------

void PhysicsWorld::add(Collider2D& collider) {
    collider.id_ = nextColliderId_++;
    if (nextColliderId_ >= (1u << 31)) nextColliderId_ = 1;  // pair keys hold 31 bits per side
    colliders_.push_back(&collider);
}

void PhysicsWorld::remove(Rigidbody2D& body) { std::erase(bodies_, &body); }
void PhysicsWorld::remove(Collider2D& collider) { std::erase(colliders_, &collider); }
void PhysicsWorld::remove(FixedJoint2D& joint) { std::erase(joints_, &joint); }

void PhysicsWorld::queue(Rigidbody2D& body) {
    if (body.syncQueued_) return;
    body.syncQueued_ = true;
    pendingBodies_.emplace_back(&body);
}

void PhysicsWorld::queue(Collider2D& collider) {
    if (collider.syncQueued_) return;
    collider.syncQueued_ = true;
    pendingColliders_.emplace_back(&collider);
}

void PhysicsWorld::queue(FixedJoint2D& joint) {
    if (joint.syncQueued_) return;
    joint.syncQueued_ = true;
    pendingJoints_.emplace_back(&joint);
}

void PhysicsWorld::flushPending() {
    // Bodies first: colliders and joints look at them.
    for (std::size_t i = 0; i < pendingBodies_.size(); ++i) {
        if (Rigidbody2D* b = pendingBodies_[i].get()) {
            b->syncQueued_ = false;
            b->sync();
        }
    }
    pendingBodies_.clear();
    for (std::size_t i = 0; i < pendingColliders_.size(); ++i) {
        if (Collider2D* c = pendingColliders_[i].get()) {
            c->syncQueued_ = false;
            c->sync();
        }
    }
    pendingColliders_.clear();
    for (std::size_t i = 0; i < pendingJoints_.size(); ++i) {
        if (FixedJoint2D* j = pendingJoints_[i].get()) {
            j->syncQueued_ = false;
            j->sync();
        }
    }
    pendingJoints_.clear();
}

void PhysicsWorld::bodyCreated(Rigidbody2D& body) {
    // Colliders below the body that belong to it join it (leaving their static or parent body).
    scratch_.clear();
    body.gameObject().getComponentsInChildren<Collider2D>(scratch_);
    for (Collider2D* c : scratch_) {
        if (c->world_ && c->findBody() == &body) c->sync();
    }
    scratch_.clear();
    // Welds that wait for this body form now.
    for (std::size_t i = 0; i < joints_.size(); ++i) {
        FixedJoint2D* j = joints_[i];
        if (j->joint_) continue;
        if (j->ownBody() == &body || j->connected_.get() == &body) j->sync();
    }
}

void PhysicsWorld::reattachColliders(Rigidbody2D& formerBody) {
    scratch_.clear();
    formerBody.gameObject().getComponentsInChildren<Collider2D>(scratch_);
    for (Collider2D* c : scratch_) {
        if (c->world_ && !c->built_) c->sync();
    }
    scratch_.clear();
}

void PhysicsWorld::jointLost(FixedJoint2D& joint) { joint.joint_ = nullptr; }

int PhysicsWorld::box2dBodyCount() const { return world_->GetBodyCount() - 1; }  // less the ground

// --- transforms ------------------------------------------------------------------

void PhysicsWorld::syncTransforms() {
    if (locked_) {
        transformsPending_ = true;
        return;
    }
    transformsPending_ = false;
    pushTransforms();
}

void PhysicsWorld::pushTransforms() {
    kinematicBodies_ = 0;
    for (Rigidbody2D* b : bodies_) {
        b->teleportToTransform();
        if (b->body_ && b->body_->GetType() == b2_kinematicBody) ++kinematicBodies_;
    }
    for (Collider2D* c : colliders_) c->refresh();
    for (Rigidbody2D* b : bodies_) b->transform().clearChangedSinceSync();
    for (Collider2D* c : colliders_) c->transform().clearChangedSinceSync();
}

void PhysicsWorld::writeBackPoses() {
    moved_.clear();
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        const Rigidbody2D* b = bodies_[i];
        if (!b->body_ || !b->bodyMovedInStep()) continue;
        int depth = 0;
        for (const Transform* t = b->transform().parent(); t; t = t->parent()) ++depth;
        moved_.push_back({depth, i});
    }
    // Parents first: a child's pose is written relative to where its parent ends up.
    std::sort(moved_.begin(), moved_.end());
    for (const MovedBody& m : moved_) bodies_[m.index]->writeBack();
}

void PhysicsWorld::wakeBodiesTouching(b2Body& body) {
    struct Waker final : b2QueryCallback {
        b2Body* self;
        bool ReportFixture(b2Fixture* f) override {
            if (f->GetBody() != self) f->GetBody()->SetAwake(true);
            return true;
        }
    } waker;
    waker.self = &body;
    for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
        b2AABB box;
        f->GetShape()->ComputeAABB(&box, body.GetTransform(), 0);
        world_->QueryAABB(&waker, box);
    }
}

// --- the step ------------------------------------------------------------------------

void PhysicsWorld::fixedStep(float dt) {
    flushPending();
    pushTransforms();
    transformsPending_ = false;

    locked_ = true;
    world_->Step(dt, settings_.velocityIterations, settings_.positionIterations);
    ++steps_;
    writeBackPoses();
    for (const MovedBody& m : moved_) bodyMoved(*bodies_[m.index]);
    collectTouchingPairs();
    chooseNewPairs();
    deliverEvents();
    locked_ = false;

    flushPending();
    if (transformsPending_) syncTransforms();
}

void PhysicsWorld::recordBegin(b2Contact& contact) {
    if (!locked_) return;
    b2Fixture* fa = contact.GetFixtureA();
    b2Fixture* fb = contact.GetFixtureB();
    Collider2D* a = colliderOf(fa);
    Collider2D* b = colliderOf(fb);
    PendingEvent& e = begins_.emplace_back();
    e.a = a;
    e.b = b;
    e.trigger = fa->IsSensor() || fb->IsSensor();
    e.key = pairKey(*a, *b, e.trigger);
    const b2Body* ba = fa->GetBody();
    const b2Body* bb = fb->GetBody();
    b2Vec2 at = ba->GetWorldCenter();
    if (!e.trigger) {
        b2WorldManifold manifold;
        contact.GetWorldManifold(&manifold);
        e.pointCount = std::min(contact.GetManifold()->pointCount, 2);
        for (int i = 0; i < e.pointCount; ++i) e.points[i] = fromB2(manifold.points[i]);
        e.normal = fromB2(manifold.normal);
        if (e.pointCount > 0) at = manifold.points[0];
    }
    e.velocityA = fromB2(ba->GetLinearVelocityFromWorldPoint(at));
    e.velocityB = fromB2(bb->GetLinearVelocityFromWorldPoint(at));
}

void PhysicsWorld::collectTouchingPairs() {
    touching_.clear();
    for (b2Contact* c = world_->GetContactList(); c; c = c->GetNext()) {
        if (!c->IsTouching()) continue;
        b2Fixture* fa = c->GetFixtureA();
        b2Fixture* fb = c->GetFixtureB();
        touching_.insert(pairKey(*colliderOf(fa), *colliderOf(fb), fa->IsSensor() || fb->IsSensor()));
    }
    addKinematicTriggerPairs();
}

void PhysicsWorld::shapesBuilt(Collider2D& collider) {
    fileForQueries(collider);
    if (collider.fixtures_.empty() || collider.fixtures_.front()->GetBody()->GetType() == b2_dynamicBody) return;
    for (b2Fixture* f : collider.fixtures_) collider.layerShapes_.push_back(quietShapes_->add(*f, collider.builtLayer_));
    quietTriggersDirty_ = true;
}

void PhysicsWorld::shapesGoing(Collider2D& collider) {
    dropFromQueries(collider);
    if (collider.layerShapes_.empty()) return;
    for (LayerBroadPhase::Handle h : collider.layerShapes_) quietShapes_->remove(h);
    collider.layerShapes_.clear();
    quietTriggersDirty_ = true;
}

void PhysicsWorld::listQuietTriggers() {
    quietTriggers_.clear();
    for (Collider2D* c : colliders_) {
        if (c->trigger_ && !c->layerShapes_.empty()) {
            c->quietIndex_ = static_cast<int>(quietTriggers_.size());
            quietTriggers_.push_back(c);
        }
    }
    quietTriggersDirty_ = false;
}

namespace {
// A trigger's query box: a little past its own box, so that whatever b2TestOverlap might
// call touching is found by both sides' queries, and it does not matter which one asks.
b2AABB queryBox(const b2Fixture& trigger) {
    b2AABB box = trigger.GetAABB(0);
    box.lowerBound -= b2Vec2(kTriggerQuerySlack, kTriggerQuerySlack);
    box.upperBound += b2Vec2(kTriggerQuerySlack, kTriggerQuerySlack);
    return box;
}
}  // namespace

// Whether a trigger on a body that is not dynamic meets another shape, as the world counts
// kinematic trigger pairs; the pair's key when it does.
struct PhysicsWorld::KinematicMeeting {
    const PhysicsWorld* world = nullptr;
    b2Fixture* trigger = nullptr;
    b2Body* body = nullptr;
    Collider2D* triggerCollider = nullptr;
    CoreBox triggerCore;
    bool triggerHasCore = false;

    void aimAt(Collider2D& collider, b2Fixture& fixture) {
        triggerCollider = &collider;
        trigger = &fixture;
        body = fixture.GetBody();
        triggerHasCore = coreBoxOf(*fixture.GetShape(), body->GetTransform(), triggerCore);
    }

    bool meets(b2Fixture& other, std::uint64_t& key) const {
        b2Body* otherBody = other.GetBody();
        if (otherBody == body || otherBody->GetType() == b2_dynamicBody) return false;  // dynamic: Box2D's job
        if (body->GetType() != b2_kinematicBody && otherBody->GetType() != b2_kinematicBody) return false;
        Collider2D* otherCollider = colliderOf(&other);
        // A trigger on a body that is not dynamic is listed too: the earlier of the two takes the pair.
        const bool otherListed = other.IsSensor();
        if (otherListed && otherCollider->quietIndex_ < triggerCollider->quietIndex_) return false;
        if (!world->matrix_.collides(triggerCollider->builtLayer_, otherCollider->builtLayer_)) return false;
        for (const b2JointEdge* j = body->GetJointList(); j; j = j->next) {
            if (j->other == otherBody && !j->joint->GetCollideConnected()) return false;
        }
        const b2Transform& at = body->GetTransform();
        const b2Transform& otherAt = otherBody->GetTransform();
        CoreOverlap overlap = CoreOverlap::Unsure;
        CoreBox otherCore;
        if (triggerHasCore && coreBoxOf(*other.GetShape(), otherAt, otherCore)) overlap = overlapOfCores(triggerCore, otherCore);
        if (overlap == CoreOverlap::Apart) return false;
        // Near the edge either trigger's own test counts, as when each looked for the other.
        if (overlap == CoreOverlap::Unsure && !b2TestOverlap(trigger->GetShape(), 0, other.GetShape(), 0, at, otherAt) &&
            !(otherListed && b2TestOverlap(other.GetShape(), 0, trigger->GetShape(), 0, otherAt, at))) {
            return false;
        }
        key = pairKey(*triggerCollider, *otherCollider, true);
        return true;
    }
};

void PhysicsWorld::addKinematicTriggerPairs() {
    // Box2D only pairs bodies when one of them is dynamic. A kinematic body meeting
    // a static or another kinematic body through a trigger is found here instead:
    // every such pair has a trigger on a body that is not dynamic, so each of those
    // triggers looks for what lies near it among the shapes of bodies that are not
    // dynamic, on the layers its own layer collides with (a crowd of soldiers stands
    // on layers that pass through one another, so that look skips the crowd). Two
    // triggers that meet are looked at once, by the one listed first.
    if (kinematicBodies_ == 0) return;
    if (quietTriggersDirty_) listQuietTriggers();
    KinematicMeeting meeting;
    meeting.world = this;
    for (std::size_t first = 0; first < quietTriggers_.size();) {
        const b2Body* body = quietTriggers_[first]->fixtures_.front()->GetBody();
        std::size_t end = first;
        while (end < quietTriggers_.size() && quietTriggers_[end]->fixtures_.front()->GetBody() == body) ++end;
        const std::size_t firstBegin = begins_.size();
        for (std::size_t i = first; i < end; ++i) {
            Collider2D& trigger = *quietTriggers_[i];
            const std::uint32_t layers = matrix_.mask(trigger.builtLayer_);
            for (b2Fixture* f : trigger.fixtures_) {
                meeting.aimAt(trigger, *f);
                quietShapes_->query(layers, queryBox(*f), [&](b2Fixture& other) {
                    std::uint64_t key = 0;
                    if (!meeting.meets(other, key)) return;
                    // Met already this step (another piece of the same two): nothing more to do.
                    if (!touching_.insert(key) || previousTouching_.contains(key)) return;
                    PendingEvent& e = begins_.emplace_back();
                    e.a = meeting.triggerCollider;
                    e.b = colliderOf(&other);
                    e.trigger = true;
                    e.key = key;
                    e.velocityA = fromB2(meeting.body->GetLinearVelocity());
                    e.velocityB = fromB2(other.GetBody()->GetLinearVelocity());
                });
            }
        }
        if (begins_.size() - firstBegin > 1) orderAsBox2dFinds(first, end, firstBegin);
        first = end;
    }
}

void PhysicsWorld::orderAsBox2dFinds(std::size_t first, std::size_t end, std::size_t firstBegin) {
    // The pairs one body's triggers begin in a step are told in the order Box2D's broad phase
    // holds their partners, as they always were: asked once for the box around the body's
    // zones, each zone taking from that, in turn, what its own look would have found.
    struct Gatherer {
        const b2BroadPhase* broadPhase;
        std::vector<NearbyFixture>* found;
        bool QueryCallback(std::int32_t proxyId) {
            const auto* proxy = static_cast<const b2FixtureProxy*>(broadPhase->GetUserData(proxyId));
            found->push_back({proxy->fixture, broadPhase->GetFatAABB(proxyId)});
            return true;
        }
    };
    const b2BroadPhase& broadPhase = world_->GetContactManager().m_broadPhase;
    Gatherer gatherer{&broadPhase, &nearby_};
    b2AABB around = queryBox(*quietTriggers_[first]->fixtures_.front());
    for (std::size_t i = first; i < end; ++i) {
        for (b2Fixture* f : quietTriggers_[i]->fixtures_) around.Combine(queryBox(*f));
    }
    nearby_.clear();
    broadPhase.Query(&gatherer, around);
    KinematicMeeting meeting;
    meeting.world = this;
    std::size_t placed = firstBegin;  // begins_ before this are in their place
    for (std::size_t i = first; i < end && placed < begins_.size(); ++i) {
        for (b2Fixture* f : quietTriggers_[i]->fixtures_) {
            meeting.aimAt(*quietTriggers_[i], *f);
            const b2AABB box = queryBox(*f);
            for (const NearbyFixture& near : nearby_) {
                std::uint64_t key = 0;
                if (!b2TestOverlap(near.box, box) || !meeting.meets(*near.fixture, key)) continue;
                const auto begun = std::find_if(begins_.begin() + static_cast<std::ptrdiff_t>(placed), begins_.end(),
                                                [key](const PendingEvent& e) { return e.key == key; });
                if (begun == begins_.end()) continue;  // told already, or not new
                std::rotate(begins_.begin() + static_cast<std::ptrdiff_t>(placed), begun, begun + 1);
                ++placed;
            }
        }
    }
}

void PhysicsWorld::chooseNewPairs() {
    // A pair is new when it was not touching after the last step: pieces of one
    // polygon, contacts Box2D rebuilt and both halves of a kinematic pair count once.
    events_.clear();
    for (const PendingEvent& candidate : begins_) {
        if (previousTouching_.contains(candidate.key)) continue;
        const bool seen = std::any_of(events_.begin(), events_.end(),
                                      [&](const PendingEvent& e) { return e.key == candidate.key; });
        if (!seen) events_.push_back(candidate);
    }
    begins_.clear();
    std::swap(previousTouching_, touching_);
}

namespace {
bool canReceive(const Collider2D* c) { return c && c->isActiveAndEnabled() && !c->gameObject().isBeingDestroyed(); }
}  // namespace

void PhysicsWorld::deliverEvents() {
    // Index loop: nothing adds events while they are delivered, but stay safe.
    for (std::size_t i = 0; i < events_.size(); ++i) {
        deliverSide(events_[i], true);
        deliverSide(events_[i], false);
    }
    events_.clear();
}

void PhysicsWorld::deliverSide(const PendingEvent& event, bool sideA) {
    // Each receiver is checked again right before it is told: an earlier callback
    // may have switched off or removed either side.
    const Ref<Collider2D>& mineRef = sideA ? event.a : event.b;
    const Ref<Collider2D>& otherRef = sideA ? event.b : event.a;
    Collider2D* mine = mineRef.get();
    Collider2D* other = otherRef.get();
    if (!canReceive(mine) || !canReceive(other)) return;
    GameObject* receivers[2] = {&mine->gameObject(), nullptr};
    if (Rigidbody2D* body = mine->attachedRigidbody(); body && &body->gameObject() != receivers[0]) {
        receivers[1] = &body->gameObject();
    }

    if (event.trigger) {
        for (GameObject* receiver : receivers) {
            if (!receiver) continue;
            mine = mineRef.get();
            other = otherRef.get();
            if (!canReceive(mine) || !canReceive(other)) return;
            receiver->sendTriggerEnter(*other);
        }
        return;
    }

    Collision2D collision;
    collision.collider = other;
    collision.otherCollider = mine;
    collision.rigidbody = other->attachedRigidbody();
    collision.gameObject = &other->gameObject();
    collision.contactCount = event.pointCount;
    const Vec2 normal = sideA ? -event.normal : event.normal;  // from the other side towards mine
    for (int i = 0; i < event.pointCount; ++i) {
        collision.contacts[static_cast<std::size_t>(i)] = {event.points[i], normal};
    }
    collision.relativeVelocity = sideA ? event.velocityB - event.velocityA : event.velocityA - event.velocityB;
    for (GameObject* receiver : receivers) {
        if (!receiver) continue;
        if (!canReceive(mineRef.get()) || !canReceive(otherRef.get())) return;
        receiver->sendCollisionEnter(collision);
    }
}

// --- pointer -----------------------------------------------------------------------------

void PhysicsWorld::inputSampled() { handlePointer(); }

void PhysicsWorld::handlePointer() {
    Input& input = engine_.input();
    if (input.mouseButtonDown()) {
        pressed_.reset();
        Camera* camera = engine_.mainCamera();
        if (camera && !input.isPointerOverUi()) {
            const Vec2 at = camera->screenToWorld(input.mousePosition()).xy();
            Collider2D* found[kPointerCandidates];
            const int count = overlapPointAll(at, found, pointerFilter(settings_.pointerLayers));
            // The collider nearest the camera (lowest z) takes the press; the first found on a tie.
            Collider2D* target = nullptr;
            for (int i = 0; i < count; ++i) {
                if (!target || found[i]->transform().position().z < target->transform().position().z) target = found[i];
            }
            if (target) {
                pressed_ = &target->gameObject();
                target->gameObject().sendPointerDown();
            }
        }
    }
    if (input.mouseButtonUp()) {
        // The release goes to whatever took the press, wherever the pointer is now.
        GameObject* pressed = pressed_.get();
        pressed_.reset();
        if (pressed && !pressed->isBeingDestroyed()) pressed->sendPointerUp();
    }
}

}  // namespace platform
