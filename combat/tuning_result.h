#pragma once
// What a tuning loader hands back: the values, or the first problem as
// "<file>: <field>: <problem>".

#include "platform/data/data_reader.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace combat {

template <class T>
struct TuningResult {
    std::optional<T> value;
    std::string error;  // "<file>: <field>: <problem>" when value is empty
};

// Parses one tuning file's text and fills a T through `fill(root, value)`; the value is
// handed out only when every field read was good.
template <class T, class Fill>
TuningResult<T> readTuning(std::string_view jsonText, const std::string& fileName, Fill fill) {
    TuningResult<T> result;
    T value;
    result.error =
        platform::readDataText(jsonText, fileName, [&](const platform::DataField& root) { fill(root, value); });
    if (result.error.empty()) result.value = std::move(value);
    return result;
}

}  // namespace combat
