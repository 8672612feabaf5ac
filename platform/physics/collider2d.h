#pragma once
// Base of the 2D colliders: an object's outline for contacts, triggers, queries
// and pointer presses. A collider belongs to the nearest Rigidbody2D on its
// object or a parent; without one it is static, never moves by physics and follows
// its transform when code moves it. Under a switched-off body it leaves the world.

#include "platform/core/component.h"
#include "platform/physics/frame2d.h"

#include <cstdint>
#include <vector>

class b2Body;
class b2Fixture;

namespace platform {

class PhysicsWorld;
class Rigidbody2D;

// Receives a collider's outline, already mapped into its body's frame.
class ShapeSink {
public:
    virtual void addCircle(Vec2 center, float radius) = 0;
    // A convex outline of 3 to 8 points, any winding.
    virtual void addPolygon(const Vec2* points, int count) = 0;

protected:
    ~ShapeSink() = default;
};

class Collider2D : public Component {
public:
    ~Collider2D() override;

    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 offset);
    bool isTrigger() const { return trigger_; }
    void setTrigger(bool trigger);
    float density() const { return density_; }
    void setDensity(float density);
    float friction() const { return friction_; }
    void setFriction(float friction);
    float bounciness() const { return bounciness_; }
    void setBounciness(float bounciness);

    // The body this collider moves with; null when static.
    Rigidbody2D* attachedRigidbody() const { return body_; }
    // True while the collider takes part in the simulation (active, enabled, non-empty shape).
    bool hasShape() const { return !fixtures_.empty(); }
    // Whether a world point lies inside the collider's current shape.
    bool overlapPoint(Vec2 worldPoint) const;

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

protected:
    Collider2D() : Component(Tick::None) {}
    // The outline in the collider's local plane, mapped by toBody.
    virtual void describe(const Frame2D& toBody, ShapeSink& sink) const = 0;
    // Subclasses call this when their size, radius or points change.
    void shapeChanged();

private:
    friend class PhysicsWorld;
    friend class Rigidbody2D;

    // Brings the Box2D side in line with this component (queued while the world is locked).
    void sync();
    // Called before each step: follows moves, scale and mirror changes, layer changes.
    void refresh();
    // Binds the shape to `body` (or to a static body of its own when null) and builds it.
    void rebuild(Rigidbody2D* body);
    // Builds the fixtures on `target`, whose pose is `pose`.
    void buildFixtures(b2Body& target, const Pose2D& pose);
    void destroyFixtures();
    void destroyShape();
    Rigidbody2D* findBody() const;
    void unregister();

    PhysicsWorld* world_ = nullptr;
    Rigidbody2D* body_ = nullptr;
    b2Body* staticBody_ = nullptr;
    const void* builtParent_ = nullptr;  // the parent transform when the shape was built
    std::vector<b2Fixture*> fixtures_;
    std::vector<std::int32_t> layerShapes_;  // the fixtures in the world's per-layer broad phase, while on a body that is not dynamic
    std::vector<std::int32_t> queryShapes_;  // the fixtures where the world's queries look, on the object's layer
    Frame2D builtFrame_;
    Pose2D staticPose_;
    std::uint32_t id_ = 0;  // stable order of registration, names contact pairs
    int builtLayer_ = 0;
    int quietIndex_ = -1;  // place among the world's triggers on bodies that are not dynamic, while one
    bool built_ = false;
    bool shapeDirty_ = true;
    bool syncQueued_ = false;
    bool warnedEmpty_ = false;

    Vec2 offset_;
    bool trigger_ = false;
    float density_ = 1.0f;
    float friction_ = 0.4f;
    float bounciness_ = 0.0f;
};

}  // namespace platform
