#pragma once
// Reads fields of a figure file with their path kept, so a problem is reported as
// "animations.Run.bones.leg.rotate[2].time: key times must not decrease".

#include "platform/core/color.h"
#include "platform/core/math.h"
#include "platform/data/data_field.h"

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

// Thrown inside the figure loader only; the loader turns it into an error message.
class FigureFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class FigureField {
public:
    using Json = nlohmann::ordered_json;

    FigureField(const Json& value, std::string path) : value_(&value), path_(std::move(path)) {}

    const Json& json() const { return *value_; }
    const std::string& path() const { return path_; }
    bool has(std::string_view key) const;
    bool isNull() const { return value_->is_null(); }

    FigureField child(std::string_view key) const;  // required
    std::optional<FigureField> optionalChild(std::string_view key) const;
    FigureField element(std::size_t index) const;
    std::size_t size() const { return value_->size(); }

    float number() const;
    float numberOr(std::string_view key, float fallback) const;
    bool booleanOr(std::string_view key, bool fallback) const;
    std::string string() const;
    std::string stringOr(std::string_view key, std::string fallback) const;
    Color color() const;
    Color colorOr(std::string_view key, Color fallback) const;
    Vec2 vec2() const;  // [x, y]

    void expectObject() const;
    void expectArray() const;
    // Rejects keys outside the list ("comment" is always allowed), so a misspelt
    // field is reported instead of silently ignored.
    void allowOnly(std::initializer_list<std::string_view> keys) const;

    [[noreturn]] void fail(const std::string& problem) const;

private:
    const Json* value_;
    std::string path_;
};

}  // namespace platform
