/*
 * Reads typed values from a figure file's JSON and throws FigureFileError, with the path of the
 * value, at the first one that does not fit. Each step down to a child or element makes a new
 * field with a longer path, so messages need no extra context from the caller. Fields only point
 * into the JSON, which must outlive them.
 */
#include "platform/anim/figure_field.h"

#include <cmath>

namespace platform {

namespace {
std::string joinKey(const std::string& path, std::string_view key) {
    // An empty path is the top level: "" and "bones" give "bones", then "bones" and "leg" give
    // "bones.leg".
    return path.empty() ? std::string(key) : path + "." + std::string(key);
}
}  // namespace

bool FigureField::has(std::string_view key) const {
    // Unlike the child readers, this answers false for a value that is not an object instead of
    // throwing.
    return value_->is_object() && value_->contains(key);
}

FigureField FigureField::child(std::string_view key) const {
    expectObject();
    auto found = value_->find(key);
    // Thrown here rather than through fail(), so that the message names the missing key and not
    // the object around it.
    if (found == value_->end()) throw FigureFileError(joinKey(path_, key) + ": missing");
    return FigureField(*found, joinKey(path_, key));
}

std::optional<FigureField> FigureField::optionalChild(std::string_view key) const {
    expectObject();
    auto found = value_->find(key);
    // Only an absent key counts as left out. A key holding null still gives a field, so numberOr
    // reports it instead of using the fallback.
    if (found == value_->end()) return std::nullopt;
    return FigureField(*found, joinKey(path_, key));
}

FigureField FigureField::element(std::size_t index) const {
    expectArray();
    // fail() never returns, so the index is in range below.
    if (index >= value_->size()) fail("has no element " + std::to_string(index));
    return FigureField((*value_)[index], path_ + "[" + std::to_string(index) + "]");
}

float FigureField::number() const {
    if (!value_->is_number()) fail("expected a number");
    const double v = value_->get<double>();
    // Checked as a double, before narrowing to float. The limit itself passes: 1000000 is
    // accepted, 1000001 is not.
    if (!std::isfinite(v) || std::fabs(v) > 1e6) fail("number out of range");
    return static_cast<float>(v);
}

float FigureField::numberOr(std::string_view key, float fallback) const {
    auto field = optionalChild(key);
    return field ? field->number() : fallback;
}

bool FigureField::booleanOr(std::string_view key, bool fallback) const {
    auto field = optionalChild(key);
    if (!field) return fallback;
    // Numbers and strings are not converted: 1 or "true" fails.
    if (!field->json().is_boolean()) field->fail("expected true or false");
    return field->json().get<bool>();
}

std::string FigureField::string() const {
    if (!value_->is_string()) fail("expected a string");
    return value_->get<std::string>();
}

std::string FigureField::stringOr(std::string_view key, std::string fallback) const {
    auto field = optionalChild(key);
    return field ? field->string() : std::move(fallback);
}

Color FigureField::color() const {
    const std::string text = string();
    auto parsed = parseHexColor(text);
    if (!parsed) fail("expected a colour \"#rrggbb\" or \"#rrggbbaa\", got \"" + text + "\"");
    return *parsed;
}

Color FigureField::colorOr(std::string_view key, Color fallback) const {
    auto field = optionalChild(key);
    return field ? field->color() : fallback;
}

Vec2 FigureField::vec2() const {
    if (!value_->is_array() || value_->size() != 2) fail("expected a point [x, y]");
    // Going through element() puts the index in the path, so a bad y is reported at "[1]".
    return {element(0).number(), element(1).number()};
}

void FigureField::expectObject() const {
    if (!value_->is_object()) fail("expected an object");
}

void FigureField::expectArray() const {
    if (!value_->is_array()) fail("expected an array");
}

void FigureField::allowOnly(std::initializer_list<std::string_view> keys) const {
    // Needed first, because items() also walks arrays, with their indices as keys.
    expectObject();
    for (const auto& item : value_->items()) {
        if (item.key() == "comment") continue;
        bool known = false;
        for (std::string_view k : keys) known = known || item.key() == k;
        if (!known) throw FigureFileError(joinKey(path_, item.key()) + ": unknown field");
    }
}

void FigureField::fail(const std::string& problem) const {
    throw FigureFileError((path_.empty() ? std::string("(top level)") : path_) + ": " + problem);
}

}  // namespace platform
