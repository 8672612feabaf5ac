#pragma once
// The camera shake of heavy hits (down, up, down, up over a set time) and the slow sinking
// move of the GodFather's blows. Runs in fixed steps; a shake in progress is not restarted.
// A shake always ends where it began, so many shakes cannot walk the camera off its place.

#include "platform/core/single_instance.h"

namespace combat {

class CameraDrop : public platform::SingleInstance<CameraDrop, platform::InstanceScope::Scene> {
public:
    CameraDrop() : SingleInstance(platform::Tick::FixedUpdate) {}

    bool IsTimeDrop = false;
    float timeDropCameraSet = 0.0f;
    float timeDropCamera = 0.0f;
    float offsetY = 0.0f;
    bool IsTimeDropMove = false;
    float offsetYMove = 0.0f;
    float timeDropCameraMoveSet = 0.0f;
    float timeDropCameraMove = 0.0f;

    void fixedUpdate() override;

private:
    float shakeOffset_ = 0.0f;  // how far the running shake has moved the camera
};

}  // namespace combat
