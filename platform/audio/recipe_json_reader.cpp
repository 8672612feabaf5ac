/*
 * Gives checked access to JSON values and reports each problem with the path to the offending
 * field. Stepping into a child or element returns a new field with a longer path. Type and range
 * checks throw through one common function, so callers receive either a valid value or an
 * exception. Fields only point to the JSON, which must outlive them.
 */
#include "platform/audio/recipe_json_reader.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace platform {

namespace {

std::string formatNumber(double value) {
    // Stream output drops trailing zeros, so a limit of 4.0 reads "4" in messages.
    std::ostringstream text;
    text << value;
    return text.str();
}

}  // namespace

bool RecipeField::has(std::string_view key) const {
    // Gives false for a value that is not an object, so the optional readers treat it as having no
    // such key. A key holding null does count as present.
    return value_->is_object() && value_->contains(key);
}

RecipeField RecipeField::child(std::string_view key) const {
    expectObject();
    auto found = value_->find(key);
    const std::string childPath = path_.empty() ? std::string(key) : path_ + "." + std::string(key);
    if (found == value_->end()) throw RecipeError(childPath + ": missing");
    return RecipeField(*found, childPath);
}

std::optional<RecipeField> RecipeField::optionalChild(std::string_view key) const {
    if (!has(key)) return std::nullopt;
    return child(key);
}

// Checks only that the value is an array; index must be below its size.
RecipeField RecipeField::element(std::size_t index) const {
    expectArray();
    return RecipeField((*value_)[index], path_ + "[" + std::to_string(index) + "]");
}

double RecipeField::number(double min, double max) const {
    if (!value_->is_number()) fail("must be a number");
    const double value = value_->get<double>();
    // Both limits are allowed values.
    if (!std::isfinite(value) || value < min || value > max) {
        fail("must be between " + formatNumber(min) + " and " + formatNumber(max) + ", is " + formatNumber(value));
    }
    return value;
}

double RecipeField::numberOr(std::string_view key, double fallback, double min, double max) const {
    if (!has(key)) return fallback;
    return child(key).number(min, max);
}

int RecipeField::integerOr(std::string_view key, int fallback, int min, int max) const {
    if (!has(key)) return fallback;
    const RecipeField field = child(key);
    // Tested on the JSON type, so 2.0 is rejected although its value is whole. The range check
    // then keeps the cast within int.
    if (!field.json().is_number_integer()) field.fail("must be a whole number");
    return static_cast<int>(field.number(min, max));
}

bool RecipeField::booleanOr(std::string_view key, bool fallback) const {
    if (!has(key)) return fallback;
    const RecipeField field = child(key);
    if (!field.json().is_boolean()) field.fail("must be true or false");
    return field.json().get<bool>();
}

std::string RecipeField::string() const {
    if (!value_->is_string()) fail("must be a string");
    return value_->get<std::string>();
}

void RecipeField::expectObject() const {
    if (!value_->is_object()) fail("must be an object");
}

void RecipeField::expectArray() const {
    if (!value_->is_array()) fail("must be an array");
}

void RecipeField::allowOnly(std::initializer_list<std::string_view> keys) const {
    expectObject();
    for (const auto& item : value_->items()) {
        // Throws at the first unknown key, naming that key's path rather than the object's.
        if (std::find(keys.begin(), keys.end(), item.key()) == keys.end()) {
            throw RecipeError((path_.empty() ? "" : path_ + ".") + item.key() + ": unknown field");
        }
    }
}

void RecipeField::fail(const std::string& problem) const {
    throw RecipeError((path_.empty() ? std::string("(top level)") : path_) + ": " + problem);
}

}  // namespace platform
