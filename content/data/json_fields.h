#pragma once
// Colour fields the content loaders share, on top of the designer-data reader.
//
// A colour is written "#rrggbb" or "#rrggbbaa", the name of a colour of the file's palette
// ("cream"), or {"colour": <one of those>, "alpha": 0.55} when the see-through share matters
// to the last digit. Problems are reported as "<file>: <field>: <problem>".

#include "platform/core/color.h"
#include "platform/data/data_field.h"

#include <map>
#include <string>

namespace content {

using Palette = std::map<std::string, platform::Color, std::less<>>;

// The colour `field` holds, looked up in `palette` when it is a name.
platform::Color readColour(const platform::DataField& field, const Palette& palette = {});

// Every member of the object `field` as a palette; the members are hex colours.
Palette readPalette(const platform::DataField& field);

}  // namespace content
