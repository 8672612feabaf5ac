#pragma once
// Plays a campaign level by itself (headless runs, demos): whenever the archer stands at a
// stop point with an enemy in sight, it makes the drag a player would - pressed beside him,
// pulled along the low arc that carries an arrow of that strength to the enemy's body,
// released - and rests a moment before the next shot. It goes through the same input as a
// finger, so the level is played exactly as by hand. After its first shot it opens the pause
// panel once, for a moment of real time, and resumes, as a player checking the switches would.

#include "platform/core/component.h"
#include "platform/core/math.h"

#include <optional>

namespace content {

class LevelAutoplay : public platform::Component {
public:
    struct Settings {
        float pullSeconds = 0.35f;
        float holdSeconds = 0.25f;
        float restSeconds = 0.9f;
        float maxLaunchDegrees = 35.0f;  // the flattest arc that reaches, up to this steep
        platform::Vec2 pressFromArcher{-2.0f, 2.5f};
        platform::Vec2 aimAtBody{0.0f, 1.2f};  // from an enemy's feet
        float pauseSeconds = 1.5f;             // real seconds the pause panel stays open
    };

    LevelAutoplay() : LevelAutoplay(Settings{}) {}
    explicit LevelAutoplay(Settings settings);

    void update() override;

    // The drag (from press to release, world units) that sends an arrow from `from` to `to`
    // under `gravity` when a drag of length d launches at d * power; empty when no drag up to
    // `maxDrag` reaches.
    static std::optional<platform::Vec2> dragFor(platform::Vec2 from, platform::Vec2 to, float gravity, float power,
                                                 float minDrag, float maxDrag, float maxLaunchDegrees);

private:
    platform::Vec2 screenOf(platform::Vec2 world) const;
    bool findShot();
    void pauseOnce();

    Settings settings_;
    enum class Phase { Resting, Pulling, Holding, Paused } phase_ = Phase::Resting;
    double phaseStart_ = 0.0;
    platform::Vec2 press_;
    platform::Vec2 pull_;
    int shots_ = 0;
    bool pausedOnce_ = false;
    double pausedAtReal_ = 0.0;
};

}  // namespace content
