#include "combat/tuning_reader.h"

#include <fstream>
#include <sstream>

namespace combat {

// Takes one key per turn and steps down a level. For "fire.percenDamage" the first turn cuts at
// index 4 and enters "fire", the second finds no further dot, enters "percenDamage" and stops. The
// result points into the caller's JSON tree, so it is valid only while that tree lives.
const TuningReader::Json* TuningReader::find(std::string_view path) {
    const Json* at = &root_;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t dot = path.find('.', start);
        const std::string key(path.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (!at->is_object() || !at->contains(key)) {
            fail(path, "missing");
            return nullptr;
        }
        at = &(*at)[key];
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    return at;
}

// Later problems are dropped, so the message names the first bad field in reading order. With file
// "a.json", prefix "list" and path "point" a missing field reads "a.json: list.point: missing".
void TuningReader::fail(std::string_view path, std::string_view problem) {
    if (!error_.empty()) return;
    error_ = file_ + ": " + (prefix_.empty() ? std::string() : prefix_ + ".") + std::string(path) + ": " +
             std::string(problem);
}

float TuningReader::number(std::string_view path, float min, float max) {
    const Json* value = find(path);
    if (!value) return min;
    if (!value->is_number()) {
        fail(path, "must be a number");
        return min;
    }
    const double v = value->get<double>();
    // Both ends are allowed, and the test runs on the double before it is narrowed to float.
    if (v < min || v > max) {
        std::ostringstream problem;
        problem << "must be between " << min << " and " << max;
        fail(path, problem.str());
        return min;
    }
    return static_cast<float>(v);
}

int TuningReader::integer(std::string_view path, int min, int max) {
    const Json* value = find(path);
    if (!value) return min;
    // A number written with a fraction part is refused even when it is whole: 3 passes, 3.0 does
    // not.
    if (!value->is_number_integer()) {
        fail(path, "must be a whole number");
        return min;
    }
    // Read wide and tested before the cast, so 3000000000 is reported as out of range instead of
    // being cut down to an int.
    const long long v = value->get<long long>();
    if (v < min || v > max) {
        fail(path, "must be between " + std::to_string(min) + " and " + std::to_string(max));
        return min;
    }
    return static_cast<int>(v);
}

std::string TuningReader::text(std::string_view path) {
    const Json* value = find(path);
    if (!value) return {};
    if (!value->is_string()) {
        fail(path, "must be a string");
        return {};
    }
    return value->get<std::string>();
}

bool TuningReader::flag(std::string_view path) {
    const Json* value = find(path);
    if (!value) return false;
    if (!value->is_boolean()) {
        fail(path, "must be true or false");
        return false;
    }
    return value->get<bool>();
}

const TuningReader::Json* TuningReader::object(std::string_view path) {
    const Json* value = find(path);
    // A missing value was already reported by the lookup, so only a wrong type is reported here.
    if (value && !value->is_object()) {
        fail(path, "must be an object");
        return nullptr;
    }
    return value;
}

const TuningReader::Json* TuningReader::array(std::string_view path) {
    const Json* value = find(path);
    if (value && !value->is_array()) {
        fail(path, "must be a list");
        return nullptr;
    }
    return value;
}

// On failure the text is left as it was and only the error is set. An empty file still counts as
// read; its empty text is then turned down by the JSON parse.
bool readTuningFile(const std::string& path, std::string& text, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be opened";
        return false;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

}  // namespace combat
