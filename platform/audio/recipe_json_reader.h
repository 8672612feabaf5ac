#pragma once
// Reads fields of the sound bank's JSON with their path kept, so every problem can be
// reported as "music.BackgroundMenu.tracks[2].gain: must be between 0 and 4".

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

// Thrown inside the loader only; the loader turns it into an error message.
class RecipeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class RecipeField {
public:
    using Json = nlohmann::ordered_json;

    RecipeField(const Json& value, std::string path) : value_(&value), path_(std::move(path)) {}

    const Json& json() const { return *value_; }
    const std::string& path() const { return path_; }
    bool has(std::string_view key) const;

    RecipeField child(std::string_view key) const;  // required
    std::optional<RecipeField> optionalChild(std::string_view key) const;
    RecipeField element(std::size_t index) const;

    double number(double min, double max) const;
    double numberOr(std::string_view key, double fallback, double min, double max) const;
    int integerOr(std::string_view key, int fallback, int min, int max) const;
    bool booleanOr(std::string_view key, bool fallback) const;
    std::string string() const;

    void expectObject() const;
    void expectArray() const;
    // Rejects keys outside the list, so a misspelt field is reported instead of ignored.
    void allowOnly(std::initializer_list<std::string_view> keys) const;

    [[noreturn]] void fail(const std::string& problem) const;

private:
    const Json* value_;
    std::string path_;
};

}  // namespace platform
