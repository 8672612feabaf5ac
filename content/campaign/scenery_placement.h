#pragma once
// Where a setting's props and clouds stand along a level, strewn from the level's seed: each
// kind at its even spacing, each one moved a little and sized within the kind's range by
// numbers drawn from the seed, so the same seed over the same stretch gives the same scenery.

#include "content/campaign/level_layout.h"
#include "content/campaign/scenery_look.h"
#include "platform/core/math.h"

#include <cstdint>
#include <vector>

namespace content {

// The props of every kind of the setting from `left` to `right`, by kind in the setting's
// order, then by x.
std::vector<PlacedProp> strewProps(const SceneryLook& look, std::uint32_t seed, float left, float right);

// x, y and size of each cloud from `left` to `right`, their heights above `groundTop`.
std::vector<platform::Vec3> strewClouds(const CloudLook& clouds, std::uint32_t seed, float left, float right,
                                        float groundTop);

// A number in [0, 1) for one draw of a stream of the seed: the same three give the same number.
float seededUnit(std::uint32_t seed, std::uint32_t stream, std::uint32_t index);

}  // namespace content
