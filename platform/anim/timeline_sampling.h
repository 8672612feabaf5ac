#pragma once
// Reads a key-framed timeline at a time: before the first key the first value,
// after the last key the last, in between linear or held ("stepped") by the
// earlier key's curve.

#include "platform/anim/skeleton_data.h"

#include <span>

namespace platform {

float sampleKeys(std::span<const FloatKey> keys, float time);
Vec2 sampleKeys(std::span<const Vec2Key> keys, float time);
Color sampleKeys(std::span<const ColorKey> keys, float time);
// Attachment changes always step.
AttachmentNameId sampleKeys(std::span<const AttachmentKey> keys, float time);

}  // namespace platform
