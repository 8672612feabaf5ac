/*
 * Plays animations on a skeleton and poses it on demand. The frame update only moves the animation
 * time on and marks the pose dirty; posedSkeleton() and the bone queries built on it rebuild the
 * pose when the mark is set. A change made through this class sets the mark itself, while one made
 * directly through skeleton() or state() does not, so it shows only once something else causes a
 * new pose.
 */
#include "platform/anim/skeleton_animation.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"

#include <algorithm>

namespace platform {

SkeletonAnimation::SkeletonAnimation(std::shared_ptr<const SkeletonData> data)
    : Component(Tick::Update), skeleton_(std::move(data)) {}

TrackEntry* SkeletonAnimation::setAnimation(std::string_view name, bool loop) {
    const Animation* animation = data().findAnimation(name);
    if (!animation) {
        // A driver asks again every frame; one line per missing name is enough.
        if (std::find(reportedMissing_.begin(), reportedMissing_.end(), name) == reportedMissing_.end()) {
            reportedMissing_.emplace_back(name);
            Log::warning("figure \"" + data().name + "\": no animation named \"" + std::string(name) + "\"");
        }
        return nullptr;
    }
    dirty_ = true;
    return state_.setAnimation(*animation, loop);
}

std::string_view SkeletonAnimation::currentAnimationName() const {
    const TrackEntry* entry = state_.current();
    return entry ? std::string_view(entry->name()) : std::string_view();
}

bool SkeletonAnimation::setSkin(std::string_view name) {
    dirty_ = true;
    return skeleton_.setSkin(name);
}

bool SkeletonAnimation::setSkin(std::string_view name, std::string_view part) {
    dirty_ = true;
    return skeleton_.setSkin(name, part);
}

void SkeletonAnimation::setSlotsToSetupPose() {
    skeleton_.setSlotsToSetupPose();
    dirty_ = true;
}

// The overrides must be cleared one by one, as the setup pose covers bones and slots but not
// hand-set rotations.
void SkeletonAnimation::initialize() {
    for (std::size_t i = 0; i < data().bones.size(); ++i) skeleton_.clearRotationOverride(static_cast<int>(i));
    skeleton_.setToSetupPose();
    dirty_ = true;
}

bool SkeletonAnimation::setBoneRotation(std::string_view bone, float degrees, BoneSpace space) {
    const int index = skeleton_.findBone(bone);
    if (index < 0) {
        Log::warning("figure \"" + data().name + "\": no bone named \"" + std::string(bone) + "\"");
        return false;
    }
    skeleton_.setRotationOverride(index, degrees, space);
    dirty_ = true;
    return true;
}

void SkeletonAnimation::clearBoneRotation(std::string_view bone) {
    const int index = skeleton_.findBone(bone);
    if (index < 0) return;
    skeleton_.clearRotationOverride(index);
    dirty_ = true;
}

void SkeletonAnimation::advance(float delta) {
    // Returning before the mark is set means a frozen figure is not posed again each frame.
    if (timeScale_ == 0.0f || delta == 0.0f) return;
    state_.update(delta * timeScale_);
    dirty_ = true;
}

void SkeletonAnimation::pose() {
    // Every frame starts from the setup pose, so bones the animation does not key
    // never keep a pose left over from the animation before.
    skeleton_.setBonesToSetupPose();
    skeleton_.setSlotsToSetupPose();
    // The animation goes over the fresh setup pose, and the overrides come last, inside
    // updateWorldTransforms().
    state_.apply(skeleton_);
    skeleton_.updateWorldTransforms();
    dirty_ = false;
}

const Skeleton& SkeletonAnimation::posedSkeleton() {
    // The lock covers both the test and the posing, so a second thread waits and then finds the
    // pose done. It is released on return, so the skeleton must not be changed while another
    // thread still reads it.
    std::lock_guard<std::mutex> lock(poseMutex_);
    if (dirty_) pose();
    return skeleton_;
}

Vec2 SkeletonAnimation::boneFigurePoint(int bone, Vec2 local) {
    return posedSkeleton().boneWorld(bone).apply(local);
}

Vec3 SkeletonAnimation::boneWorldPoint(std::string_view bone, Vec2 local) {
    const int index = skeleton_.findBone(bone);
    // An unknown bone gives the figure's origin, and `local` is ignored.
    const Vec2 p = index >= 0 ? boneFigurePoint(index, local) : Vec2{};
    return transform().transformPoint({p.x, p.y, 0.0f});
}

void SkeletonAnimation::update() { advance(engine().time().deltaTime); }

}  // namespace platform
