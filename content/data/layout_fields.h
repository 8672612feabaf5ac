#pragma once
// Number and size fields the screens' and levels' layout loaders share, on top of the
// designer-data reader: a float between bounds, and a size {"x": .., "y": ..} with no other
// members. Problems are reported as "<file>: <field>: <problem>".

#include "platform/core/math.h"
#include "platform/data/data_field.h"

#include <string_view>

namespace content {

// The member `key` of `field` as a float from `min` to `max`.
float readFloat(const platform::DataField& field, std::string_view key, float min, float max);

// The member `key` of `field` as a size: x from `minSide` to `maxX`, y from `minSide` to `maxY`.
platform::Vec2 readSize(const platform::DataField& field, std::string_view key, float minSide, float maxX, float maxY);

}  // namespace content
