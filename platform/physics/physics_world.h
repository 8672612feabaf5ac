#pragma once
// The 2D physics world of a scene: owns the Box2D world, steps it with the
// engine's fixed step, keeps bodies and transforms in step, delivers contact and
// trigger events after each step, answers shape and ray queries, and turns
// pointer presses into pointer events on the collider under the pointer.
//
// Events: a contact or trigger enter is told once per pair of colliders when they
// start touching, to the components on each collider's object and on its body's
// object ("me versus other"). Trigger pairs of a kinematic body with a static or
// kinematic one are found by the world itself, as Box2D pairs only dynamic bodies.
// A side switched off or removed by an earlier callback of the same step is not
// told any more. A kinematic body meets static colliders only through triggers:
// solid contacts need a dynamic body on one side.
//
// Pointer presses go to the collider under the pointer nearest the camera (lowest
// z) on the pointer layers, unless the pointer is over the user interface; the
// release goes to the object that took the press.
//
// While it steps and while it delivers events the world is locked: bodies,
// colliders and joints that are created, switched or removed then are queued
// and brought in line right after delivery. Queries see the world as of the last
// step plus the changes applied since; syncTransforms() pushes code-moved
// transforms in early. An object's new layer counts for queries at once and for
// contacts from the next step.
//
// Queries look only through the layers their filter asks for (a crowd stacked on one spot
// is not walked by a look for the archer), and answer as Box2D's broad phase would: when
// more than one collider could be the answer, the one Box2D reports first is taken.

#include "platform/core/engine_system.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/physics/collision_matrix.h"
#include "platform/physics/pair_set.h"
#include "platform/physics/physics_query.h"
#include "platform/physics/physics_settings.h"

#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

class b2Body;
class b2Contact;
class b2World;

namespace platform {

class Collider2D;
class Engine;
class FixedJoint2D;
class GameObject;
class LayerBroadPhase;
class Rigidbody2D;

class PhysicsWorld final : public EngineSystem {
public:
    explicit PhysicsWorld(Engine& engine, PhysicsSettings settings = {});
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The engine's physics world, added on first use.
    static PhysicsWorld& of(Engine& engine);

    Engine& engine() const { return engine_; }
    const PhysicsSettings& settings() const { return settings_; }
    Vec2 gravity() const { return settings_.gravity; }
    void setGravity(Vec2 gravity);
    void setIterations(int velocityIterations, int positionIterations);
    void setPointerLayers(std::uint32_t mask) { settings_.pointerLayers = mask; }

    // --- the layer collision matrix ------------------------------------------
    const CollisionMatrix& collisionMatrix() const { return matrix_; }
    bool layersCollide(int layerA, int layerB) const { return matrix_.collides(layerA, layerB); }
    void setLayersCollide(int layerA, int layerB, bool collide);
    void setLayerCollisionMask(int layer, std::uint32_t mask);

    // --- queries (no allocation) -----------------------------------------------
    // Some collider overlapping the circle, or null.
    Collider2D* overlapCircle(Vec2 center, float radius, QueryFilter filter = {}) const;
    // Every collider overlapping the circle, written into `results` (each once);
    // returns how many were written (at most results.size()).
    int overlapCircleAll(Vec2 center, float radius, std::span<Collider2D*> results, QueryFilter filter = {}) const;
    Collider2D* overlapPoint(Vec2 point, QueryFilter filter = {}) const;
    int overlapPointAll(Vec2 point, std::span<Collider2D*> results, QueryFilter filter = {}) const;
    // The closest collider along the ray within `distance`.
    RaycastHit2D raycast(Vec2 origin, Vec2 direction, float distance, QueryFilter filter = {}) const;

    // Pushes transforms moved by code into their bodies and colliders now
    // (otherwise that happens at the start of the next step).
    void syncTransforms();

    bool isLocked() const { return locked_; }
    std::uint64_t stepCount() const { return steps_; }
    // Box2D bodies alive right now (rigid bodies and static collider bodies).
    int box2dBodyCount() const;

    // --- engine hooks -----------------------------------------------------------
    void fixedStep(float dt) override;
    void inputSampled() override;
    void objectLayerChanged(GameObject& object) override;

private:
    friend class Collider2D;
    friend class Rigidbody2D;
    friend class FixedJoint2D;
    friend struct PhysicsWorldProbe;  // the physics tests' look at the Box2D side
    class Callbacks;
    struct KinematicMeeting;

    // A pair of colliders that started touching; a and b as Box2D named them.
    struct PendingEvent {
        Ref<Collider2D> a;
        Ref<Collider2D> b;
        std::uint64_t key = 0;
        bool trigger = false;
        int pointCount = 0;
        Vec2 points[2];
        Vec2 normal;  // from a towards b
        Vec2 velocityA, velocityB;
    };

    b2World& box2d() const { return *world_; }
    b2Body* groundBody() const { return ground_; }

    // Called by the Box2D callbacks.
    bool shouldCollide(const Collider2D& a, const Collider2D& b) const;
    void recordBegin(b2Contact& contact);

    // The step, in order.
    void pushTransforms();
    void writeBackPoses();
    void collectTouchingPairs();
    void listQuietTriggers();
    void addKinematicTriggerPairs();
    void orderAsBox2dFinds(std::size_t firstTrigger, std::size_t endTrigger, std::size_t firstBegin);
    void chooseNewPairs();
    void deliverEvents();
    void deliverSide(const PendingEvent& event, bool sideA);
    void flushPending();

    void handlePointer();
    void refilterAll();
    void wakeBodiesTouching(b2Body& body);
    void bodyCreated(Rigidbody2D& body);
    void reattachColliders(Rigidbody2D& formerBody);
    void jointLost(FixedJoint2D& joint);
    // A collider's fixtures were built, or are about to go (or to move to another layer):
    // they join or leave the queries' per-layer broad phase, and those on bodies that are not
    // dynamic the kinematic trigger search's too.
    void shapesBuilt(Collider2D& collider);
    void shapesGoing(Collider2D& collider);
    // The queries hold every collider's fixtures by the layer its object is on now.
    void fileForQueries(Collider2D& collider);
    void dropFromQueries(Collider2D& collider);
    // Box2D moved a collider's fixtures, or a body's (a step, a teleport): the boxes the
    // queries look through follow at once.
    void shapesMoved(Collider2D& collider);
    void bodyMoved(Rigidbody2D& body);
    // The queries as Box2D's broad phase answers them, walking every layer.
    int box2dOverlapCircleAll(Vec2 center, float radius, std::span<Collider2D*> results, QueryFilter filter) const;
    int box2dOverlapPointAll(Vec2 point, std::span<Collider2D*> results, QueryFilter filter) const;
    RaycastHit2D box2dRaycast(Vec2 from, Vec2 to, QueryFilter filter) const;
    // The closest hit among the asked layers, or false when Box2D might end on another one.
    bool layeredRaycast(Vec2 from, Vec2 to, QueryFilter filter, RaycastHit2D& hit) const;
    static std::uint64_t pairKey(const Collider2D& a, const Collider2D& b, bool trigger);

    void queue(Rigidbody2D& body);
    void queue(Collider2D& collider);
    void queue(FixedJoint2D& joint);
    void add(Rigidbody2D& body) { bodies_.push_back(&body); }
    void add(Collider2D& collider);
    void add(FixedJoint2D& joint) { joints_.push_back(&joint); }
    void remove(Rigidbody2D& body);
    void remove(Collider2D& collider);
    void remove(FixedJoint2D& joint);

    Engine& engine_;
    PhysicsSettings settings_;
    CollisionMatrix matrix_;
    std::unique_ptr<Callbacks> callbacks_;
    std::unique_ptr<b2World> world_;
    b2Body* ground_ = nullptr;

    std::vector<Rigidbody2D*> bodies_;
    std::vector<Collider2D*> colliders_;
    std::vector<FixedJoint2D*> joints_;
    std::vector<PendingEvent> begins_;            // candidates seen during this step
    std::vector<PendingEvent> events_;            // the pairs that really are new
    PairSet touching_;          // pairs touching after this step
    PairSet previousTouching_;  // ... and after the step before
    std::vector<Ref<Rigidbody2D>> pendingBodies_;
    std::vector<Ref<Collider2D>> pendingColliders_;
    std::vector<Ref<FixedJoint2D>> pendingJoints_;
    struct MovedBody {
        int depth;
        std::size_t index;
        bool operator<(const MovedBody& o) const { return depth != o.depth ? depth < o.depth : index < o.index; }
    };
    std::vector<MovedBody> moved_;
    std::vector<Collider2D*> scratch_;
    // Triggers on static and kinematic bodies: where kinematic trigger pairs are looked for,
    // and every shape on such bodies, by layer: what they look for.
    std::vector<Collider2D*> quietTriggers_;
    std::unique_ptr<LayerBroadPhase> quietShapes_;
    std::unique_ptr<LayerBroadPhase> queryShapes_;  // every fixture, on its object's layer now
    bool quietTriggersDirty_ = true;
    struct NearbyFixture;
    std::vector<NearbyFixture> nearby_;  // what Box2D's broad phase holds near one body's triggers
    int kinematicBodies_ = 0;  // simulated kinematic bodies, counted before each step
    Ref<GameObject> pressed_;
    std::uint64_t steps_ = 0;
    std::uint32_t nextColliderId_ = 1;
    bool locked_ = false;
    bool transformsPending_ = false;  // syncTransforms() was asked for while locked
};

}  // namespace platform
