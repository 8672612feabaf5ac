#pragma once
// Reads designer data files (JSON under assets/) field by field with the field's path kept,
// so a bad file is reported as "assets/economy/catalogue.json: arrWeapons[2].maxStars: must
// be between 1 and 10" instead of crashing or being half used.

#include <nlohmann/json.hpp>

#include <array>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace progress {

// Thrown inside the readers only; readDataFile turns it into the error text it returns.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class DataField {
public:
    using Json = nlohmann::ordered_json;

    DataField(const Json& value, std::string path) : value_(&value), path_(std::move(path)) {}

    const std::string& path() const { return path_; }
    bool has(std::string_view key) const;

    DataField child(std::string_view key) const;  // required
    std::optional<DataField> optionalChild(std::string_view key) const;
    // The elements of a required array member.
    std::size_t size() const;
    DataField element(std::size_t index) const;

    int integer(int min, int max) const;
    double number(double min, double max) const;
    bool boolean() const;
    std::string string(bool allowEmpty = false) const;

    int integerAt(std::string_view key, int min, int max) const { return child(key).integer(min, max); }
    double numberAt(std::string_view key, double min, double max) const { return child(key).number(min, max); }
    bool booleanAt(std::string_view key) const { return child(key).boolean(); }
    bool booleanOr(std::string_view key, bool fallback) const;
    std::string stringAt(std::string_view key, bool allowEmpty = false) const { return child(key).string(allowEmpty); }

    // An enumeration written by its value's name.
    template <class E, std::size_t N>
    E enumAt(std::string_view key, const std::array<std::string_view, N>& names) const {
        return static_cast<E>(child(key).nameIndex(names.data(), N));
    }

    void expectObject() const;
    void expectArray() const;
    // Rejects keys outside the list, so a misspelt field is reported instead of ignored.
    void allowOnly(std::initializer_list<std::string_view> keys) const;

    [[noreturn]] void fail(const std::string& problem) const;

private:
    std::size_t nameIndex(const std::string_view* names, std::size_t count) const;

    const Json* value_;
    std::string path_;
};

using DataReader = std::function<void(const DataField& root)>;

// Parses the file and runs `read` on its root. Returns an empty string on success, otherwise
// "<file>: <field>: <problem>" (the file as given, so messages name the shipped asset).
std::string readDataFile(const std::filesystem::path& file, const DataReader& read);
// The same for text already in memory; `sourceName` stands for the file in messages.
std::string readDataText(std::string_view text, std::string_view sourceName, const DataReader& read);

}  // namespace progress
