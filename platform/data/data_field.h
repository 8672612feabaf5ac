#pragma once
// One value of a designer data file (JSON under assets/) with the path that leads to it, so
// every problem is reported where it is: "arrWeapons[2].maxStars: must be between 1 and 10".
// A problem throws DataError, which readDataText and readDataFile turn into
// "<file>: <field>: <problem>"; the first problem ends the reading.
//
// Wherever a key is asked for, it may be a path of members joined by dots
// ("stopPoint.centre.x"); a missing member is reported by the whole path. Keys that come from
// the data itself (the names of an object's members) are walked with members(), which takes
// them as they are.

#include "platform/core/color.h"
#include "platform/core/math.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class DataField {
public:
    using Json = nlohmann::ordered_json;

    DataField(const Json& value, std::string path) : value_(&value), path_(std::move(path)) {}

    const Json& json() const { return *value_; }
    // "" at the top of the file.
    const std::string& path() const { return path_; }
    bool isNull() const { return value_->is_null(); }

    // Whether every member along the path is there; never fails.
    bool has(std::string_view key) const;
    // A required member.
    DataField child(std::string_view key) const;
    // A member that may be left out; a value along the path that is not an object still fails.
    std::optional<DataField> optionalChild(std::string_view key) const;
    // The members of an object in file order, keys taken as written.
    std::vector<std::pair<std::string, DataField>> members() const;
    // The elements of a list.
    std::size_t size() const;
    DataField element(std::size_t index) const;

    // This value, checked.
    double number(double min, double max) const;
    int integer(int min, int max) const;  // a whole number in the file, not 2.0
    bool boolean() const;
    std::string string() const;
    std::string nonEmptyString() const;
    Color color() const;                       // "#rrggbb" or "#rrggbbaa"
    Vec2 point(double min, double max) const;  // [x, y]
    // An enumeration written by the name of its value; names[i] is the value i.
    template <class E, std::size_t N>
    E enumeration(const std::array<std::string_view, N>& names) const {
        return static_cast<E>(nameIndex(names.data(), N));
    }

    // A required member, checked.
    double numberAt(std::string_view key, double min, double max) const { return child(key).number(min, max); }
    int integerAt(std::string_view key, int min, int max) const { return child(key).integer(min, max); }
    bool booleanAt(std::string_view key) const { return child(key).boolean(); }
    std::string stringAt(std::string_view key) const { return child(key).string(); }
    std::string nonEmptyStringAt(std::string_view key) const { return child(key).nonEmptyString(); }
    Color colorAt(std::string_view key) const { return child(key).color(); }
    template <class E, std::size_t N>
    E enumAt(std::string_view key, const std::array<std::string_view, N>& names) const {
        return child(key).enumeration<E>(names);
    }

    // A member that may be left out: the fallback when it is, checked when it is there.
    double numberOr(std::string_view key, double fallback, double min, double max) const;
    int integerOr(std::string_view key, int fallback, int min, int max) const;
    bool booleanOr(std::string_view key, bool fallback) const;
    std::string stringOr(std::string_view key, std::string fallback) const;
    Color colorOr(std::string_view key, Color fallback) const;
    template <class E, std::size_t N>
    E enumOr(std::string_view key, E fallback, const std::array<std::string_view, N>& names) const {
        const auto field = optionalChild(key);
        return field ? field->enumeration<E>(names) : fallback;
    }

    void expectObject() const;
    void expectArray() const;
    // Refuses members outside the list, so a misspelt key is reported instead of ignored.
    void allowOnly(std::initializer_list<std::string_view> keys) const;
    void allowOnly(std::span<const std::string_view> keys) const;

    [[noreturn]] void fail(const std::string& problem) const;

private:
    std::size_t nameIndex(const std::string_view* names, std::size_t count) const;
    // The member at the end of a dotted path; null when one along it is absent. `required`
    // makes an absent one fail by the whole path.
    std::optional<DataField> walk(std::string_view key, bool required) const;

    const Json* value_;
    std::string path_;
};

// "#rrggbb" or "#rrggbbaa"; nullopt for anything else.
std::optional<Color> parseHexColor(std::string_view text);

}  // namespace platform
