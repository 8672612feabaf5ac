/*
 * Looks up and checks values in a parsed JSON tree, pairing each with the path that led to it.
 * Lookups by key share walk(), while members() and element() extend the path themselves. The typed
 * readers test the JSON type before converting and hand a mismatch to fail(), which throws
 * DataError with the path in front. A field points into the tree instead of copying it, so the
 * Json has to outlive the fields made from it.
 */
#include "platform/data/data_field.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

namespace platform {

namespace {

// The top of the file has an empty path, so a member there gets no leading dot; further down,
// "stopPoint" and "centre" join to "stopPoint.centre".
std::string memberPath(const std::string& parent, std::string_view key) {
    return parent.empty() ? std::string(key) : parent + "." + std::string(key);
}

// Whole bounds as whole numbers ("1000000", not "1e+06"), others with six digits ("0.05").
std::string numberText(double value) {
    // The size test comes before the cast because converting a double beyond the range of long
    // long is undefined. Infinity and NaN fail it as well and go to the stream.
    if (std::fabs(value) < 1e15 && value == std::trunc(value)) return std::to_string(static_cast<long long>(value));
    std::ostringstream out;
    out << value;
    return out.str();
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<Color> parseHexColor(std::string_view text) {
    if (text.size() != 7 && text.size() != 9) return std::nullopt;
    if (text[0] != '#') return std::nullopt;
    float channels[4] = {1, 1, 1, 1};
    // Pair i sits at characters 1 + 2i and 2 + 2i. Seven characters give i = 0 to 2 and leave
    // alpha at 1, nine give 0 to 3, so the length check keeps the reads in range. "#ff8000"
    // becomes 255/255, 128/255 and 0.
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        const int hi = hexDigit(text[1 + i * 2]);
        const int lo = hexDigit(text[2 + i * 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Color(channels[0], channels[1], channels[2], channels[3]);
}

// Steps down one name per turn: for "stopPoint.centre.x", start is 0, then 10, then 17.
std::optional<DataField> DataField::walk(std::string_view key, bool required) const {
    const Json* at = value_;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = key.find('.', start);
        const std::string_view name = key.substr(start, dot == std::string_view::npos ? dot : dot - start);
        if (!at->is_object()) {
            // Blames the value being stepped into, not the member asked for. With start at 10 in
            // "stopPoint.centre.x" the key is cut to its first 9 characters, so the path ends at
            // "stopPoint".
            DataField(*at, start == 0 ? path_ : memberPath(path_, key.substr(0, start - 1))).fail("must be an object");
        }
        const auto found = at->find(name);
        if (found == at->end()) {
            if (required) DataField(*value_, memberPath(path_, key)).fail("missing");
            return std::nullopt;
        }
        at = &*found;
        if (dot == std::string_view::npos) return DataField(*at, memberPath(path_, key));
        start = dot + 1;
    }
}

// Descends as walk() does, but answers false where walk() would throw. A member whose value is
// null counts as present, since only its key is looked up.
bool DataField::has(std::string_view key) const {
    const Json* at = value_;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = key.find('.', start);
        const std::string_view name =
            key.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        if (!at->is_object()) return false;
        const auto found = at->find(name);
        if (found == at->end()) return false;
        at = &*found;
        if (dot == std::string_view::npos) return true;
        start = dot + 1;
    }
}

// The optional is never empty here: with `required` set, walk() throws instead of returning
// nullopt.
DataField DataField::child(std::string_view key) const { return *walk(key, true); }

std::optional<DataField> DataField::optionalChild(std::string_view key) const { return walk(key, false); }

std::vector<std::pair<std::string, DataField>> DataField::members() const {
    expectObject();
    std::vector<std::pair<std::string, DataField>> out;
    out.reserve(value_->size());
    for (const auto& item : value_->items())
        out.emplace_back(item.key(), DataField(item.value(), memberPath(path_, item.key())));
    return out;
}

std::size_t DataField::size() const {
    expectArray();
    return value_->size();
}

DataField DataField::element(std::size_t index) const {
    expectArray();
    // The library's const operator[] does not check the index, so the bound is tested first. The
    // failure names the list, not the element.
    if (index >= value_->size()) fail("has no element " + std::to_string(index));
    return DataField((*value_)[index], path_ + "[" + std::to_string(index) + "]");
}

double DataField::number(double min, double max) const {
    if (!value_->is_number()) fail("must be a number");
    const double v = value_->get<double>();
    // Both bounds are allowed. The negated form also refuses NaN, for which each comparison is
    // false.
    if (!(v >= min && v <= max)) fail("must be between " + numberText(min) + " and " + numberText(max));
    return v;
}

int DataField::integer(int min, int max) const {
    if (!value_->is_number_integer()) fail("must be a whole number");
    const std::string range = "must be between " + std::to_string(min) + " and " + std::to_string(max);
    // A count past what a long long holds is out of range, not wrapped round to a small one.
    if (value_->is_number_unsigned() &&
        value_->get<unsigned long long>() > static_cast<unsigned long long>(std::numeric_limits<long long>::max())) {
        fail(range);
    }
    // Whatever is left fits a long long, so the comparison is exact, and a value between two ints
    // survives the cast below.
    const auto v = value_->get<long long>();
    if (v < min || v > max) fail(range);
    return static_cast<int>(v);
}

bool DataField::boolean() const {
    if (!value_->is_boolean()) fail("must be true or false");
    return value_->get<bool>();
}

std::string DataField::string() const {
    if (!value_->is_string()) fail("must be a string");
    return value_->get<std::string>();
}

std::string DataField::nonEmptyString() const {
    std::string text = string();
    if (text.empty()) fail("must not be empty");
    return text;
}

Color DataField::color() const {
    const auto parsed = parseHexColor(string());
    if (!parsed) fail("must be a colour \"#rrggbb\" or \"#rrggbbaa\"");
    return *parsed;
}

Vec2 DataField::point(double min, double max) const {
    // With the length settled first, element() cannot fail on its index, and a bad coordinate is
    // reported under its own path, such as "centre[1]".
    if (!value_->is_array() || value_->size() != 2) fail("must be a point [x, y]");
    return {static_cast<float>(element(0).number(min, max)), static_cast<float>(element(1).number(min, max))};
}

// The match is exact, including case. The returned position is cast straight to the enum, so the
// names must stand in the order of its values, counted from 0.
std::size_t DataField::nameIndex(const std::string_view* names, std::size_t count) const {
    const std::string name = string();
    for (std::size_t i = 0; i < count; ++i) {
        if (names[i] == name) return i;
    }
    std::string known;
    for (std::size_t i = 0; i < count; ++i) known += (i ? ", " : "") + std::string(names[i]);
    fail("\"" + name + "\" is not one of " + known);
}

// Only an absent member gives the fallback, which is not itself held to the range. A member set to
// null is present, so number() refuses it. The other readers with a fallback work the same way.
double DataField::numberOr(std::string_view key, double fallback, double min, double max) const {
    const auto field = optionalChild(key);
    return field ? field->number(min, max) : fallback;
}

int DataField::integerOr(std::string_view key, int fallback, int min, int max) const {
    const auto field = optionalChild(key);
    return field ? field->integer(min, max) : fallback;
}

bool DataField::booleanOr(std::string_view key, bool fallback) const {
    const auto field = optionalChild(key);
    return field ? field->boolean() : fallback;
}

std::string DataField::stringOr(std::string_view key, std::string fallback) const {
    const auto field = optionalChild(key);
    return field ? field->string() : std::move(fallback);
}

Color DataField::colorOr(std::string_view key, Color fallback) const {
    const auto field = optionalChild(key);
    return field ? field->color() : fallback;
}

void DataField::expectObject() const {
    if (!value_->is_object()) fail("must be an object");
}

void DataField::expectArray() const {
    if (!value_->is_array()) fail("must be a list");
}

void DataField::allowOnly(std::initializer_list<std::string_view> keys) const {
    allowOnly(std::span<const std::string_view>(keys.begin(), keys.size()));
}

void DataField::allowOnly(std::span<const std::string_view> keys) const {
    expectObject();
    for (const auto& item : value_->items()) {
        // Stops at the first unknown member in file order. Only direct members are compared, so a
        // nested object needs its own call.
        if (std::find(keys.begin(), keys.end(), item.key()) == keys.end()) {
            DataField(item.value(), memberPath(path_, item.key())).fail("unknown field");
        }
    }
}

void DataField::fail(const std::string& problem) const {
    throw DataError((path_.empty() ? std::string("(top level)") : path_) + ": " + problem);
}

}  // namespace platform
