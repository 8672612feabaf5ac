#pragma once
// Plays one animation at a time on track 0 of a figure: the entry remembers the
// animation, its loop flag, its own time scale and how far it has played.

#include "platform/anim/skeleton.h"

#include <optional>
#include <string_view>

namespace platform {

class TrackEntry {
public:
    TrackEntry(const Animation& animation, bool loop) : animation_(&animation), loop_(loop) {}

    const Animation& animation() const { return *animation_; }
    const std::string& name() const { return animation_->name; }
    bool loop() const { return loop_; }
    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale; }
    // Seconds played so far (already scaled by the entry's time scale).
    float trackTime() const { return trackTime_; }
    void setTrackTime(float seconds) { trackTime_ = seconds < 0.0f ? 0.0f : seconds; }
    // The time inside the animation: wrapped when looping, held at the end otherwise.
    float animationTime() const;
    // A one-shot animation that has reached its end.
    bool isComplete() const { return !loop_ && trackTime_ >= animation_->duration; }

private:
    friend class AnimationState;
    const Animation* animation_;
    bool loop_;
    float timeScale_ = 1.0f;
    float trackTime_ = 0.0f;
};

class AnimationState {
public:
    // Starts an animation from its beginning (also when it is the one playing).
    // The returned entry describes track 0 until the next call; null (and a log
    // line) when the figure has no such animation, which leaves track 0 as it was.
    TrackEntry* setAnimation(const SkeletonData& data, std::string_view name, bool loop);
    TrackEntry* setAnimation(const Animation& animation, bool loop);
    TrackEntry* current() { return entry_ ? &*entry_ : nullptr; }
    const TrackEntry* current() const { return entry_ ? &*entry_ : nullptr; }
    void clearTrack() { entry_.reset(); }

    // Advances the entry by delta seconds times its time scale.
    void update(float delta);
    // Poses the skeleton's bones and slots from the current entry, over whatever they hold.
    void apply(Skeleton& skeleton) const;

private:
    std::optional<TrackEntry> entry_;
};

// Poses the skeleton with one animation at a time (seconds into the animation).
void applyAnimation(const Animation& animation, float time, Skeleton& skeleton);

}  // namespace platform
