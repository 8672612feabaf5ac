/*
 * Holds each object's local pose and derives the world pose from the chain of parents. Setters
 * change the local values and call markDirty(), which flags the whole subtree; worldMatrix()
 * rebuilds a flagged matrix when it is next asked for, bringing its ancestors up to date on the
 * way. World rotation and scale are worked out afresh from the local values at each call. Setters
 * that take world values convert them into the parent's space first.
 */
#include "platform/core/transform.h"

#include "platform/core/check.h"
#include "platform/core/game_object.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// Euler angles (z, then x, then y) of a pure rotation matrix.
Vec3 eulerOf(const Mat3& r) {
    // This element is minus the sine of x. Rounding can push it slightly past 1, where asin would
    // return NaN.
    const float sx = std::clamp(-r.m[1][2], -1.0f, 1.0f);
    const float x = std::asin(sx);
    float y, z;
    if (std::fabs(sx) < 0.9999f) {
        y = std::atan2(r.m[0][2], r.m[2][2]);
        z = std::atan2(r.m[1][0], r.m[1][1]);
    } else {
        // With x near 90 or -90 degrees, y and z turn about the same axis and can't be told apart.
        // z is set to 0 and y takes the whole turn: x 90, y 30, z 10 comes back as 90, 20, 0.
        y = std::atan2(-r.m[2][0], r.m[0][0]);
        z = 0.0f;
    }
    auto wrap = [](float deg) {
        deg = std::fmod(deg, 360.0f);
        if (deg < 0.0f) deg += 360.0f;
        // Angles lie in [0, 360): -30 becomes 330, while -0.0001 becomes 359.9999 and then 0, so
        // rounding noise around zero doesn't read as a full turn.
        if (deg >= 359.9995f) deg = 0.0f;
        return deg;
    };
    return {wrap(x * kRadToDeg), wrap(y * kRadToDeg), wrap(z * kRadToDeg)};
}
}  // namespace

void Transform::setParent(Transform* parent, bool keepWorldPose) {
    if (parent == parent_) return;
    if (!expect(parent != this && !(parent && parent->isChildOf(*this)), "a transform parented under itself"))
        return;  // would make a cycle
    // The world pose has to be read before the link changes, as it depends on the old parent.
    const Vec3 worldPos = position();
    const Vec3 worldEuler = eulerAngles();
    const Vec3 worldScale = lossyScale();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (keepWorldPose) {
        // Write the new local pose so that the world pose stays where it was.
        if (parent_) {
            const Vec3 ps = parent_->lossyScale();
            localPosition_ = parent_->inverseTransformPoint(worldPos);
            // Undoes the parent's rotation: under a parent turned 90 degrees about y, a world y of
            // 120 becomes a local 30.
            localEuler_ = eulerOf(parent_->worldRotation().inverseRotation() * Mat3::fromEulerDegrees(worldEuler));
            // World scale 6 under a parent of scale 2 gives local 3. An axis the parent flattens
            // to 0 can't be recovered and gets 0.
            localScale_ = {ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                           ps.z != 0 ? worldScale.z / ps.z : 0};
        } else {
            localPosition_ = worldPos;
            localEuler_ = worldEuler;
            localScale_ = worldScale;
        }
    }
    markDirty();
    // Activity depends on the parents too; an object without one counts as having an active
    // parent.
    owner_.refreshActive(parent_ ? parent_->owner_.activeInHierarchy() : true);
}

// Walks down one name per step, so "Arm/Hand" looks for Arm among the children, then Hand among
// Arm's. The first child with a matching name is taken, with no return to a later namesake if the
// rest of the path fails. An empty path gives this transform.
Transform* Transform::find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const Transform* c : current->children_) {
            if (c->owner_.name() == name) {
                next = c;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

bool Transform::isChildOf(const Transform& ancestor) const {
    // Starts at this transform, so it counts as a child of itself; setParent() relies on the walk
    // to refuse cycles.
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &ancestor) return true;
    }
    return false;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

void Transform::setLocalPosition(Vec3 p) {
    localPosition_ = p;
    markDirty();
}

void Transform::setLocalEulerAngles(Vec3 e) {
    localEuler_ = e;
    markDirty();
}

void Transform::setLocalScale(Vec3 s) {
    localScale_ = s;
    markDirty();
}

void Transform::setPosition(Vec3 p) {
    localPosition_ = parent_ ? parent_->inverseTransformPoint(p) : p;
    markDirty();
}

Mat3 Transform::worldRotation() const {
    Mat3 r = Mat3::fromEulerDegrees(localEuler_);
    // Each parent's rotation goes on the left, so it is applied after those below it.
    for (const Transform* t = parent_; t; t = t->parent_) r = Mat3::fromEulerDegrees(t->localEuler_) * r;
    return r;
}

Vec3 Transform::eulerAngles() const { return eulerOf(worldRotation()); }

void Transform::setEulerAngles(Vec3 e) {
    if (parent_) {
        localEuler_ = eulerOf(parent_->worldRotation().inverseRotation() * Mat3::fromEulerDegrees(e));
    } else {
        localEuler_ = e;
    }
    markDirty();
}

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    // Multiplied axis by axis, ignoring rotation; under a turned parent with uneven scale this
    // differs from the stretch in worldMatrix().
    for (const Transform* t = parent_; t; t = t->parent_) s = {s.x * t->localScale_.x, s.y * t->localScale_.y, s.z * t->localScale_.z};
    return s;
}

Vec3 Transform::right() const { return worldRotation() * Vec3{1, 0, 0}; }
Vec3 Transform::up() const { return worldRotation() * Vec3{0, 1, 0}; }

Affine Transform::localMatrix() const {
    // A point is scaled first, then rotated, then moved.
    return {Mat3::fromEulerDegrees(localEuler_) * Mat3::scale(localScale_), localPosition_};
}

const Affine& Transform::worldMatrix() const {
    if (worldDirty_) {
        world_ = parent_ ? parent_->worldMatrix() * localMatrix() : localMatrix();
        worldDirty_ = false;
    }
    return world_;
}

void Transform::markDirty() {
    worldDirty_ = true;
    changedSinceSync_ = true;
    // Goes down even where a child is already dirty, since changedSinceSync_ must be set there too
    // and worldMatrix() clears just the other flag.
    for (Transform* c : children_) c->markDirty();
}

}  // namespace platform
