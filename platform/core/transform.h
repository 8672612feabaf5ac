#pragma once
// Position, rotation (Euler degrees) and scale of a scene object relative to its
// parent, with the world transform computed on demand and cached.

#include "platform/core/math.h"

#include <string_view>
#include <vector>

namespace platform {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }

    // Hierarchy.
    Transform* parent() const { return parent_; }
    void setParent(Transform* parent, bool keepWorldPose = true);
    std::size_t childCount() const { return children_.size(); }
    Transform* child(std::size_t index) const { return children_[index]; }
    const std::vector<Transform*>& children() const { return children_; }
    // A direct child by name, or a path of names separated by '/'.
    Transform* find(std::string_view path) const;
    bool isChildOf(const Transform& ancestor) const;
    Transform& root();

    // Local pose.
    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p);
    Vec3 localEulerAngles() const { return localEuler_; }
    void setLocalEulerAngles(Vec3 e);
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s);

    // World pose.
    Vec3 position() const { return worldMatrix().translation; }
    void setPosition(Vec3 p);
    // World rotation as Euler angles (z, then x, then y).
    Vec3 eulerAngles() const;
    void setEulerAngles(Vec3 e);
    Vec3 lossyScale() const;
    Vec3 right() const;
    Vec3 up() const;
    void translate(Vec3 delta) { setPosition(position() + delta); }

    const Affine& worldMatrix() const;
    Vec3 transformPoint(Vec3 local) const { return worldMatrix().apply(local); }
    Vec3 inverseTransformPoint(Vec3 world) const { return worldMatrix().inverse().apply(world); }

    // Set whenever the world pose changes; the physics system clears it after syncing.
    bool changedSinceSync() const { return changedSinceSync_; }
    void clearChangedSinceSync() { changedSinceSync_ = false; }

private:
    friend class GameObject;
    friend class Engine;
    void markDirty();
    Mat3 worldRotation() const;
    Affine localMatrix() const;

    GameObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_;
    Vec3 localEuler_;
    Vec3 localScale_{1, 1, 1};
    mutable Affine world_;
    mutable bool worldDirty_ = true;
    bool changedSinceSync_ = true;
};

}  // namespace platform
