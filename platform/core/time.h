#pragma once
// The engine's clocks for the current frame.

#include <cstdint>

namespace platform {

struct Time {
    double time = 0.0;                  // game time since start (scaled, stops at time scale 0)
    float deltaTime = 0.0f;             // game time of this frame; the fixed step inside fixed updates
    float fixedDeltaTime = 0.02f;       // length of one fixed step
    double fixedTime = 0.0;             // game time at the start of the current fixed step
    float unscaledDeltaTime = 0.0f;     // real time of this frame
    double realtimeSinceStartup = 0.0;  // real time since start
    float timeScale = 1.0f;
    std::uint64_t frameCount = 0;
    bool inFixedStep = false;
};

}  // namespace platform
