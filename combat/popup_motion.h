#pragma once
// How floating combat texts move: a random drift that slows down, a swell for the first half
// second and a shrink after it. Drift draws from the cosmetic random stream.

#include "platform/core/math.h"
#include "platform/core/random.h"

namespace platform {
class Transform;
}

namespace combat {

struct PopupDrift {
    float worldUnitsPerPoint = 0.02f;  // text points to world units
    int driftXMin = -3, driftXMax = 3;  // whole steps, upper bound excluded
    int driftYMin = -1, driftYMax = 4;
    float driftStep = 0.3f;
    float driftSpeed = 30.0f;

    platform::Vec3 randomMoveVector(platform::Random& cosmetic) const;
};

// One frame of the shared motion; `disappearTimer` is this frame's value before it drops.
void movePopup(platform::Transform& transform, platform::Vec3& moveVector, float disappearTimer, float dt);

}  // namespace combat
