/*
 * Runs one animation's clock and writes the pose for that moment into a skeleton. Setting an
 * animation replaces the entry, update moves its track time, and apply maps that to a time inside
 * the animation and samples the timelines there. Bones and slots without keys are not touched, so
 * they keep what an earlier animation left.
 */
#include "platform/anim/animation_state.h"

#include "platform/anim/timeline_sampling.h"
#include "platform/core/log.h"

#include <cmath>

namespace platform {

float TrackEntry::animationTime() const {
    const float duration = animation_->duration;
    // Must come before the fmod, which gives NaN for a zero duration. With duration 2 and track
    // time 5, a looping entry gives 1 and a one-shot gives 2.
    if (duration <= 0.0f) return 0.0f;
    if (loop_) return std::fmod(trackTime_, duration);
    return trackTime_ < duration ? trackTime_ : duration;
}

TrackEntry* AnimationState::setAnimation(const SkeletonData& data, std::string_view name, bool loop) {
    const Animation* animation = data.findAnimation(name);
    if (!animation) {
        Log::warning("figure \"" + data.name + "\": no animation named \"" + std::string(name) + "\"");
        return nullptr;
    }
    return setAnimation(*animation, loop);
}

TrackEntry* AnimationState::setAnimation(const Animation& animation, bool loop) {
    // The new entry starts at track time 0 and time scale 1. It only points at the animation,
    // which must outlive it.
    entry_.emplace(animation, loop);
    return &*entry_;
}

void AnimationState::update(float delta) {
    if (!entry_) return;
    entry_->trackTime_ += delta * entry_->timeScale_;
    // A negative time scale plays backwards and stops at the start, even when looping.
    if (entry_->trackTime_ < 0.0f) entry_->trackTime_ = 0.0f;
    // Keep a looping entry's clock small so float precision never drifts.
    const float duration = entry_->animation_->duration;
    if (entry_->loop_ && duration > 0.0f && entry_->trackTime_ > duration * 1000.0f) {
        // Only whole loops are dropped, so the pose does not jump: with duration 0.5 this happens
        // past 500 seconds.
        entry_->trackTime_ = std::fmod(entry_->trackTime_, duration);
    }
}

void AnimationState::apply(Skeleton& skeleton) const {
    if (entry_) applyAnimation(*entry_->animation_, entry_->animationTime(), skeleton);
}

void applyAnimation(const Animation& animation, float time, Skeleton& skeleton) {
    const SkeletonData& data = skeleton.data();
    for (const BoneTimelines& t : animation.bones) {
        const BoneData& setup = data.bones[static_cast<std::size_t>(t.bone)];
        BonePose& pose = skeleton.bonePose(t.bone);
        // Keys are offsets from the setup pose, not from the current one, so repeated calls do not
        // add up: setup 30 with key 10 gives 40 each time. Scale keys multiply the setup scale
        // instead.
        if (!t.rotate.empty()) pose.rotation = setup.rotation + sampleKeys(t.rotate, time);
        if (!t.translate.empty()) {
            const Vec2 offset = sampleKeys(t.translate, time);
            pose.x = setup.x + offset.x;
            pose.y = setup.y + offset.y;
        }
        if (!t.scale.empty()) {
            const Vec2 factor = sampleKeys(t.scale, time);
            pose.scaleX = setup.scaleX * factor.x;
            pose.scaleY = setup.scaleY * factor.y;
        }
    }
    for (const SlotTimelines& t : animation.slots) {
        if (!t.attachment.empty()) skeleton.setSlotAttachmentName(t.slot, sampleKeys(t.attachment, time));
        if (!t.color.empty()) skeleton.setSlotColor(t.slot, sampleKeys(t.color, time));
    }
}

}  // namespace platform
