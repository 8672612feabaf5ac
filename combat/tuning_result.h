#pragma once
// What a tuning loader hands back: the values, or the first problem as
// "<file>: <field>: <problem>".

#include <optional>
#include <string>

namespace combat {

template <class T>
struct TuningResult {
    std::optional<T> value;
    std::string error;  // "<file>: <field>: <problem>" when value is empty
};

}  // namespace combat
