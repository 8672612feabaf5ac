#pragma once
// The self-playing player's eye and bow hand, in any battle. The eye finds the standing enemy
// nearest the archer on the screen and follows how he moves; the hand plans a shot at him
// (mostly at the head, with a small seeded slip of the aim and of the drag's length), presses
// beside the archer, pulls to the drag while the eye follows him, holds, lets go and rests,
// all through the injected touch input.

#include "content/autoplay/launch_solver.h"
#include "platform/core/engine.h"
#include "platform/core/handle.h"
#include "platform/core/random.h"

#include <optional>

namespace combat {
class EnemyController;
}  // namespace combat

namespace content {

struct AutoplaySettings;

// What the archer's bow does: where the arrow leaves it and how a drag launches it.
struct BowInHand {
    platform::Vec2 bow;
    LaunchRules rules;
};

class AimingHand {
public:
    AimingHand(platform::Engine& engine, const AutoplaySettings& settings, platform::Random& random);

    // One frame: `standing` says whether he may shoot now, `from` is where he stands and `bow`
    // what his bow does. True in the frame an arrow is let go.
    bool step(bool standing, platform::Vec2 from, const std::optional<BowInHand>& bow);
    // Lifts the finger, wherever the hand is (the battle is over).
    void release();
    bool resting() const { return hand_ == Hand::Resting; }
    // The hand's rest counts from `now` (game time).
    void restFrom(double now) { handSince_ = now; }

    // The standing enemy nearest `from` among those on the screen and ahead of him.
    combat::EnemyController* nearestEnemy(platform::Vec2 from) const;
    // His head, or the middle of his body, where the figure shows them.
    static platform::Vec2 aimPointOf(const combat::EnemyController& enemy, bool head);
    platform::Vec2 screenOf(platform::Vec2 world) const;

private:
    enum class Hand { Resting, Pulling, Holding };

    float pixelsPerUnit() const;
    bool planShot(const BowInHand& bow);
    std::optional<platform::Vec2> aimedDrag(const BowInHand& bow);

    platform::Engine& engine_;
    const AutoplaySettings& settings_;
    platform::Random& random_;
    Hand hand_ = Hand::Resting;
    bool touching_ = false;
    double handSince_ = 0.0;
    float restFor_ = 0.0f;
    platform::Vec2 pressScreen_;
    platform::Vec2 dragScreen_;
    platform::Ref<combat::EnemyController> target_;
    bool aimAtHead_ = true;
    float slipRadians_ = 0.0f;
    float dragLength_ = 16.0f;
    platform::Vec2 lastSeen_;
    double lastSeenAt_ = -1.0;
    platform::Vec2 seenVelocity_;
    double targetSince_ = 0.0;
};

}  // namespace content
