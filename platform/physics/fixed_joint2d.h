#pragma once
// Welds this object's Rigidbody2D to another body (or to the world when no body
// is connected), holding their relative pose from the moment the joint forms.

#include "platform/core/component.h"

class b2Joint;

namespace platform {

class PhysicsWorld;
class Rigidbody2D;

class FixedJoint2D : public Component {
public:
    FixedJoint2D() : Component(Tick::None) {}
    ~FixedJoint2D() override;

    Rigidbody2D* connectedBody() const;
    // The joint re-forms at the bodies' current relative pose. Null welds to the world.
    void setConnectedBody(Rigidbody2D* body);
    bool enableCollision() const { return enableCollision_; }
    void setEnableCollision(bool enable);
    // The weld exists in the physics world right now.
    bool isConnected() const { return joint_ != nullptr; }

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    friend class PhysicsWorld;
    void sync();
    void destroyJoint();
    Rigidbody2D* ownBody() const;
    bool wantsJoint() const;
    void unregister();

    PhysicsWorld* world_ = nullptr;
    b2Joint* joint_ = nullptr;
    Ref<Rigidbody2D> connected_;
    bool hasConnectedBody_ = false;  // set once a body was given: its loss breaks the joint
    bool enableCollision_ = false;
    bool reform_ = false;  // the next sync re-forms the weld at the current relative pose
    bool syncQueued_ = false;
};

}  // namespace platform
