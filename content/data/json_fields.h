#pragma once
// Field helpers the designer-data loaders share beside the tuning field reader.
//
// Colours: a colour is written "#rrggbb" or "#rrggbbaa", the name of a colour of the file's
// palette ("cream"), or {"colour": <one of those>, "alpha": 0.55} when the see-through share
// matters to the last digit. Problems are reported through the field
// reader as "<file>: <field>: <problem>".

#include "combat/tuning_reader.h"
#include "platform/core/color.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace content {

using Palette = std::map<std::string, platform::Color, std::less<>>;

// The value at a dotted path of `root`, or null when it is not there (nothing is reported).
const nlohmann::json* peekField(const nlohmann::json& root, std::string_view path);

// "#rrggbb" or "#rrggbbaa"; nothing for any other text.
std::optional<platform::Color> parseHexColour(std::string_view text);

// The colour at a dotted path of `root` (the object the reader reads), looked up in
// `palette` when it is a name. White, and the reader's first problem, when it is not a colour.
platform::Color readColour(combat::TuningReader& read, const nlohmann::json& root, std::string_view path,
                           const Palette& palette = {});

// Every entry of the object at `path` as a palette; the entries are hex colours.
Palette readPalette(combat::TuningReader& read, const nlohmann::json& root, std::string_view path);

}  // namespace content
