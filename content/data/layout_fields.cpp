/*
 * Wraps the data reader's bounded number lookup for floats and for two-sided sizes, leaving range
 * checks and error messages to the reader.
 */
#include "content/data/layout_fields.h"

namespace content {

float readFloat(const platform::DataField& field, std::string_view key, float min, float max) {
    return static_cast<float>(field.numberAt(key, min, max));
}

platform::Vec2 readSize(const platform::DataField& field, std::string_view key, float minSide, float maxX, float maxY) {
    const platform::DataField size = field.child(key);
    // Refuses other members, so a misspelt or extra key is reported rather than ignored.
    size.allowOnly({"x", "y"});
    return {readFloat(size, "x", minSide, maxX), readFloat(size, "y", minSide, maxY)};
}

}  // namespace content
