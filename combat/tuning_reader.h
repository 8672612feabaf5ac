#pragma once
// Reads the combat tuning files field by field and keeps the first problem as
// "<file>: <field>: <problem>", so a bad file is reported clearly instead of crashing.

#include "combat/tuning_result.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace combat {

class TuningReader {
public:
    using Json = nlohmann::json;

    // `file` is the name shown in messages.
    TuningReader(std::string file, const Json& root) : file_(std::move(file)), root_(root) {}
    // Reads inside one element of a list; its fields are reported as "<prefix>.<field>".
    TuningReader(std::string file, const Json& root, std::string prefix)
        : file_(std::move(file)), root_(root), prefix_(std::move(prefix)) {}

    // A number in [min, max] at a dotted path ("fire.percenDamage").
    float number(std::string_view path, float min, float max);
    int integer(std::string_view path, int min, int max);
    std::string text(std::string_view path);
    bool flag(std::string_view path);
    // The value at a path when it is there and an object/array; null otherwise (and an error).
    const Json* object(std::string_view path);
    const Json* array(std::string_view path);

    // The first problem seen, or empty.
    const std::string& error() const { return error_; }
    bool ok() const { return error_.empty(); }
    void fail(std::string_view path, std::string_view problem);
    // Takes over the first problem of a reader of one list element.
    void adopt(const TuningReader& element) {
        if (error_.empty()) error_ = element.error_;
    }
    const std::string& file() const { return file_; }

private:
    const Json* find(std::string_view path);

    std::string file_;
    const Json& root_;
    std::string prefix_;
    std::string error_;
};

// Parses one tuning file's text and fills a T through `fill(reader, value)`; the value is
// handed out only when every field read was good.
template <class T, class Fill>
TuningResult<T> parseTuning(const std::string& jsonText, const std::string& fileName, Fill fill) {
    TuningResult<T> result;
    const nlohmann::json root = nlohmann::json::parse(jsonText, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        result.error = fileName + ": not a JSON object";
        return result;
    }
    TuningReader read(fileName, root);
    T value;
    fill(read, value);
    if (!read.ok()) {
        result.error = read.error();
        return result;
    }
    result.value = std::move(value);
    return result;
}

// Reads a whole tuning file; false with "<path>: cannot be opened" when it cannot be.
bool readTuningFile(const std::string& path, std::string& text, std::string& error);

}  // namespace combat
