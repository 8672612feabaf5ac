/*
 * Drives the game's pointer input from a list of drags, as a small state machine stepped once per
 * update. It waits once at the start, then goes round pulling, holding and resting without end.
 * The current drag, the phase and the time the phase began are the whole state, and every phase
 * change resets that time. Presses and releases alternate, so the input never gets two presses in
 * a row from here.
 */
#include "content/archer/archer_autoplay.h"

#include "platform/core/camera.h"
#include "platform/core/engine.h"

#include <algorithm>

namespace content {

using platform::Vec2;

ArcherAutoplay::ArcherAutoplay(std::vector<Drag> drags, float firstDelay)
    : platform::Component(platform::Tick::Update), drags_(std::move(drags)), firstDelay_(firstDelay) {}

// Drags are stored in world units and converted at the moment of use, so they follow a camera that
// moves between frames. With no main camera the world point is passed on unchanged.
Vec2 ArcherAutoplay::screenOf(Vec2 world) const {
    const platform::Camera* camera = engine().mainCamera();
    return camera ? camera->worldToScreen({world.x, world.y, 0.0f}) : world;
}

void ArcherAutoplay::update() {
    // Keeps the index below, and the remainder by the list size further down, away from an empty
    // list.
    if (drags_.empty()) return;
    platform::Input& input = engine().input();
    const double now = engine().time().time;
    const Drag& drag = drags_[current_];
    const float elapsed = static_cast<float>(now - phaseStart_);
    switch (phase_) {
        case Phase::Waiting:
            // Compared with the engine's running time, not with the time since this component was
            // made. In a scene that begins after the delay has passed, the first press comes at
            // once.
            if (now >= firstDelay_) {
                input.injectPointerDown(screenOf(drag.pressWorld));
                phase_ = Phase::Pulling;
                phaseStart_ = now;
            }
            break;
        case Phase::Pulling: {
            // An eased pull, as a thumb slows down towards the end.
            const float k = std::min(1.0f, elapsed / std::max(drag.pullSeconds, 0.01f));
            // Quadratic ease-out: halfway through the time (k = 0.5) the pointer has covered 1 -
            // 0.5 * 0.5 = 0.75 of the pull. The floor of 0.01 seconds above keeps a zero duration
            // from dividing by zero.
            const float eased = 1.0f - (1.0f - k) * (1.0f - k);
            input.injectPointerMove(screenOf(drag.pressWorld + drag.pull * eased));
            if (k >= 1.0f) {
                phase_ = Phase::Holding;
                phaseStart_ = now;
            }
            break;
        }
        case Phase::Holding:
            if (elapsed >= drag.holdSeconds) {
                // Releases at the full pull, the same point where the last move ended, so letting
                // go does not shift the aim.
                input.injectPointerUp(screenOf(drag.pressWorld + drag.pull));
                phase_ = Phase::Resting;
                phaseStart_ = now;
            }
            break;
        case Phase::Resting:
            if (elapsed >= drag.restSeconds) {
                // Wraps to the first drag after the last and presses straight away, because the
                // rest already served as the pause.
                current_ = (current_ + 1) % drags_.size();
                input.injectPointerDown(screenOf(drags_[current_].pressWorld));
                phase_ = Phase::Pulling;
                phaseStart_ = now;
            }
            break;
    }
}

}  // namespace content
