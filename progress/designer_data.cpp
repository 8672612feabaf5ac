/*
 * Walks a parsed JSON document through small DataField views, each holding a pointer to a value
 * and the path that led to it. The typed getters check kind and range and call fail() on a
 * mismatch, which throws a DataError starting with that path. readDataText catches it and returns
 * it as text, so a reader can run straight through its fields without testing each step.
 */
#include "progress/designer_data.h"

#include <fstream>
#include <iterator>
#include <sstream>

namespace progress {

namespace {

// A top-level key gets no leading dot: "" and "quests" give "quests", while "quests[2]" and
// "title" give "quests[2].title".
std::string memberPath(const std::string& parent, std::string_view key) {
    return parent.empty() ? std::string(key) : parent + "." + std::string(key);
}

std::string numberText(double value) {
    // A stream drops trailing zeros, so a limit reads "0.5" where std::to_string would give
    // "0.500000".
    std::ostringstream out;
    out << value;
    return out.str();
}

}  // namespace

bool DataField::has(std::string_view key) const { return value_->is_object() && value_->contains(key); }

DataField DataField::child(std::string_view key) const {
    expectObject();
    auto it = value_->find(key);
    // The temporary field exists only to put the missing key's path in the message; fail() throws,
    // so the end iterator is never dereferenced below.
    if (it == value_->end()) DataField(*value_, memberPath(path_, key)).fail("is missing");
    return DataField(*it, memberPath(path_, key));
}

std::optional<DataField> DataField::optionalChild(std::string_view key) const {
    if (!has(key)) return std::nullopt;
    return child(key);
}

std::size_t DataField::size() const {
    expectArray();
    return value_->size();
}

DataField DataField::element(std::size_t index) const {
    expectArray();
    if (index >= value_->size()) fail("has no element " + std::to_string(index));
    return DataField((*value_)[index], path_ + "[" + std::to_string(index) + "]");
}

int DataField::integer(int min, int max) const {
    if (!value_->is_number_integer()) fail("must be a whole number");
    // Read wider than int, so 3000000000 reaches the range check instead of being narrowed first.
    const auto v = value_->get<long long>();
    if (v < min || v > max) fail("must be between " + std::to_string(min) + " and " + std::to_string(max));
    return static_cast<int>(v);
}

double DataField::number(double min, double max) const {
    if (!value_->is_number()) fail("must be a number");
    const double v = value_->get<double>();
    // Written as a negated "inside" test so that NaN, which fails every comparison, is rejected
    // too.
    if (!(v >= min && v <= max)) fail("must be between " + numberText(min) + " and " + numberText(max));
    return v;
}

bool DataField::boolean() const {
    if (!value_->is_boolean()) fail("must be true or false");
    return value_->get<bool>();
}

bool DataField::booleanOr(std::string_view key, bool fallback) const {
    // The fallback covers an absent key only; a present value of another kind still fails.
    if (!has(key)) return fallback;
    return child(key).boolean();
}

std::string DataField::string(bool allowEmpty) const {
    if (!value_->is_string()) fail("must be a text");
    auto s = value_->get<std::string>();
    if (!allowEmpty && s.empty()) fail("must not be empty");
    return s;
}

// enumAt casts the returned position to the enumeration, so `names` must follow the order of its
// values, counted from 0.
std::size_t DataField::nameIndex(const std::string_view* names, std::size_t count) const {
    const std::string name = string();
    for (std::size_t i = 0; i < count; ++i) {
        if (names[i] == name) return i;
    }
    std::string known;
    for (std::size_t i = 0; i < count; ++i) known += (i ? ", " : "") + std::string(names[i]);
    fail("\"" + name + "\" is not one of " + known);
}

void DataField::expectObject() const {
    if (!value_->is_object()) fail("must be an object");
}

void DataField::expectArray() const {
    if (!value_->is_array()) fail("must be a list");
}

void DataField::allowOnly(std::initializer_list<std::string_view> keys) const {
    expectObject();
    for (const auto& [key, value] : value_->items()) {
        bool known = false;
        for (std::string_view k : keys) known = known || k == key;
        if (!known) DataField(value, memberPath(path_, key)).fail("is not a known field");
    }
}

void DataField::fail(const std::string& problem) const {
    throw DataError((path_.empty() ? std::string("(top level)") : path_) + ": " + problem);
}

std::string readDataText(std::string_view text, std::string_view sourceName, const DataReader& read) {
    // The last argument turns parse exceptions off; a syntax error comes back as a discarded value
    // instead.
    const auto json = DataField::Json::parse(text.begin(), text.end(), nullptr, false);
    if (json.is_discarded()) return std::string(sourceName) + ": not valid JSON";
    try {
        // Fields point into `json`, which ends with this function, so `read` must copy out
        // whatever it keeps.
        read(DataField(json, ""));
    } catch (const DataError& e) {
        return std::string(sourceName) + ": " + e.what();
    } catch (const nlohmann::json::exception& e) {
        return std::string(sourceName) + ": " + e.what();
    }
    return {};
}

std::string readDataFile(const std::filesystem::path& file, const DataReader& read) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return file.string() + ": cannot be opened";
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return readDataText(text, file.string(), read);
}

}  // namespace progress
