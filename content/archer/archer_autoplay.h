#pragma once
// Plays the archer scene by itself: the same drags a player makes, fed through the input
// (press, a smooth pull, a short hold, release), one shot after another at varied angles.

#include "platform/core/component.h"
#include "platform/core/math.h"

#include <vector>

namespace content {

class ArcherAutoplay : public platform::Component {
public:
    struct Drag {
        platform::Vec2 pressWorld;  // where the finger goes down
        platform::Vec2 pull;        // from the press to the release, world units
        float pullSeconds = 0.5f;
        float holdSeconds = 0.4f;
        float restSeconds = 0.8f;   // before the next drag
    };

    explicit ArcherAutoplay(std::vector<Drag> drags, float firstDelay = 0.3f);

    void update() override;

private:
    platform::Vec2 screenOf(platform::Vec2 world) const;

    std::vector<Drag> drags_;
    std::size_t current_ = 0;
    double phaseStart_ = 0.0;
    float firstDelay_;
    enum class Phase { Waiting, Pulling, Holding, Resting } phase_ = Phase::Waiting;
};

}  // namespace content
