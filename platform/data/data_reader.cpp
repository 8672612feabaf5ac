/*
 * Parses JSON text, runs the fill function on its root and gives problems back as strings. Parsing
 * and filling have separate try blocks, so a syntax error is reported by line and column and a
 * field error by its path. Whatever the fill stored before a failure stays stored.
 */
#include "platform/data/data_reader.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace platform {

namespace {

// Where the parser gave up, as the line and column a text editor shows.
std::string positionText(std::string_view text, std::size_t byte) {
    const std::size_t end = std::min(byte > 0 ? byte - 1 : 0, text.size());
    std::size_t line = 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(end - lineStart + 1);
}

}  // namespace

std::string readDataText(std::string_view text, std::string_view sourceName, const DataFill& fill) {
    const std::string source(sourceName);
    DataField::Json root;
    try {
        root = DataField::Json::parse(text.begin(), text.end());
    } catch (const DataField::Json::parse_error& error) {
        return source + ": not valid JSON (" + positionText(text, error.byte) + ")";
    } catch (const nlohmann::json::exception&) {
        // The parser's one other complaint about a text: a number past what a double holds.
        return source + ": not valid JSON (a number out of range)";
    }
    try {
        const DataField top(root, "");
        top.expectObject();
        fill(top);
    } catch (const DataError& error) {
        return source + ": " + error.what();
    } catch (const nlohmann::json::exception& error) {
        // A fill may use json() directly, and the library's own exceptions carry no field path.
        return source + ": " + error.what();
    }
    return {};
}

std::string readDataFile(const std::filesystem::path& file, const DataFill& fill) {
    std::string text, error;
    if (!readDataFileText(file, text, error)) return error;
    return readDataText(text, file.string(), fill);
}

bool readDataFileText(const std::filesystem::path& file, std::string& text, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file.string() + ": cannot be opened";
        return false;
    }
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

}  // namespace platform
