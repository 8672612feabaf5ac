#pragma once
// The animated figure on a scene object: its skeleton, track 0 of animations,
// a figure-wide time scale (0 freezes it) and the hand-turned bones. It ticks in
// game time, so a paused game (time scale 0) also holds every figure still.
// The pose is computed when it is needed (drawing, bone queries), so game code
// may turn bones in its own frame update and the drawn frame shows it.

#include "platform/anim/animation_state.h"
#include "platform/anim/skeleton.h"
#include "platform/core/component.h"

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class SkeletonAnimation : public Component {
public:
    explicit SkeletonAnimation(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& data() const { return skeleton_.data(); }
    Skeleton& skeleton() { return skeleton_; }
    const Skeleton& skeleton() const { return skeleton_; }
    AnimationState& state() { return state_; }
    const AnimationState& state() const { return state_; }

    // Starts an animation on track 0 (from its beginning). Unknown names are
    // logged once per figure and change nothing (null is returned).
    TrackEntry* setAnimation(std::string_view name, bool loop);
    TrackEntry* currentEntry() { return state_.current(); }
    // Name of the animation on track 0 ("" when none).
    std::string_view currentAnimationName() const;

    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }

    // Skins: the whole figure, or one part of it ("head", "body", "bow").
    bool setSkin(std::string_view name);
    bool setSkin(std::string_view name, std::string_view part);
    // Slots back to their setup attachments and colours (the animation then poses over them).
    void setSlotsToSetupPose();
    // Re-initialises the figure: bones and slots to the setup pose, hand-set
    // rotations dropped. The skins put on stay, and track 0 keeps playing, so a
    // driver that remembers what it started stays right.
    void initialize();

    // Turns a bone by hand after the animation each time the figure is posed.
    // Returns false (and logs) for an unknown bone.
    bool setBoneRotation(std::string_view bone, float degrees, BoneSpace space = BoneSpace::Local);
    void clearBoneRotation(std::string_view bone);

    // Advances track 0 by delta seconds of game time (times the figure's time scale).
    void advance(float delta);
    // Computes the pose now (also done lazily by the queries below and the renderer).
    void pose();
    const Skeleton& posedSkeleton();
    // A point given in a bone's space, in the figure's space and in the world.
    Vec2 boneFigurePoint(int bone, Vec2 local = {});
    Vec3 boneWorldPoint(std::string_view bone, Vec2 local = {});

    void update() override;

private:
    Skeleton skeleton_;
    AnimationState state_;
    float timeScale_ = 1.0f;
    bool dirty_ = true;
    // Renderers sharing this figure may pose it from two threads at once.
    std::mutex poseMutex_;
    std::vector<std::string> reportedMissing_;
};

}  // namespace platform
