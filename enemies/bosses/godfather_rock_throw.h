#pragma once
// The lob both GodFather forms throw: a fresh rock at the start point, flying along the line
// from the start point to the end point scaled by `scale` (force times distance).

#include "platform/core/engine.h"

namespace enemies {

// The rock thrown, or null without a rock template.
platform::GameObject* throwRock(const platform::Template& rockGO, const platform::GameObject& startPoint,
                                const platform::GameObject& endPoint, float scale);

}  // namespace enemies
