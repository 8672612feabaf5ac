#pragma once
// A 2D physics body on a scene object. Dynamic bodies move under gravity, forces
// and contacts; kinematic bodies move only by their velocity (and still touch and
// trigger dynamic bodies). The body follows the object's transform when code moves
// it (a teleport) and writes its pose back to the transform after each step.
// Switched off, it leaves the world with its colliders and keeps its velocity for
// when it comes back.

#include "platform/core/component.h"
#include "platform/physics/frame2d.h"

#include <cstdint>
#include <vector>

class b2Body;

namespace platform {

class Collider2D;
class PhysicsWorld;

enum class BodyType : std::uint8_t { Dynamic, Kinematic, Static };
enum class ForceMode2D : std::uint8_t { Force, Impulse };

class Rigidbody2D : public Component {
public:
    Rigidbody2D() : Component(Tick::None) {}
    explicit Rigidbody2D(BodyType type) : Component(Tick::None), type_(type) {}
    ~Rigidbody2D() override;

    BodyType bodyType() const { return type_; }
    void setBodyType(BodyType type);
    bool isKinematic() const { return type_ == BodyType::Kinematic; }
    void setKinematic(bool kinematic) { setBodyType(kinematic ? BodyType::Kinematic : BodyType::Dynamic); }

    Vec2 velocity() const;
    void setVelocity(Vec2 velocity);
    // Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);
    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float scale);
    // The body's mass; with auto mass it follows the colliders' density and area.
    float mass() const;
    void setMass(float mass);
    bool useAutoMass() const { return autoMass_; }
    void setUseAutoMass(bool autoMass);
    bool fixedRotation() const { return fixedRotation_; }
    void setFixedRotation(bool fixed);
    float drag() const { return drag_; }
    void setDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float drag);
    // Continuous collision against other dynamic bodies too (fast projectiles).
    bool continuous() const { return continuous_; }
    void setContinuous(bool continuous);

    void addForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    void addTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    // The body's own pose, as of the last step or teleport.
    Vec2 position() const;
    float rotation() const;  // degrees
    bool isAwake() const;
    void wakeUp();
    // Active, enabled and present in the physics world.
    bool isSimulated() const;
    const std::vector<Collider2D*>& attachedColliders() const { return colliders_; }

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    friend class PhysicsWorld;
    friend class Collider2D;
    friend class FixedJoint2D;

    void sync();
    void ensureBody();
    void destroyBody();
    void applyType();
    void applyMass();
    // Moves the Box2D body to the transform's pose; true if it had to move.
    bool teleportToTransform();
    Pose2D poseFromTransform() const;
    // After a step: whether the body left the pose the transform last agreed with.
    bool bodyMovedInStep() const;
    // Writes the body's pose into the transform.
    void writeBack();
    void warnBrokenTransform();
    void unregister();

    PhysicsWorld* world_ = nullptr;
    b2Body* body_ = nullptr;
    std::vector<Collider2D*> colliders_;
    Pose2D syncedPose_;  // where the body stood when the transform last agreed with it
    float zSign_ = 1.0f;
    bool syncQueued_ = false;
    bool warnedBrokenTransform_ = false;

    BodyType type_ = BodyType::Dynamic;
    Vec2 velocity_;
    float angularVelocity_ = 0.0f;  // radians per second, until the body exists
    float gravityScale_ = 1.0f;
    float mass_ = 1.0f;
    bool autoMass_ = false;
    bool fixedRotation_ = false;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool continuous_ = false;
};

}  // namespace platform
