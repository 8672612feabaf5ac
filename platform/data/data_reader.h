#pragma once
// Reads a designer data file (JSON under assets/): the file's text, the parse, and a fill
// function that walks the fields from the top. Every problem comes back as one line
// "<file>: <field>: <problem>", the first one met; nothing is thrown to the caller.

#include "platform/data/data_field.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

// Walks the fields of a file from its top, which is always an object.
using DataFill = std::function<void(const DataField& root)>;

// Parses the text and runs `fill` on it. Empty on success, otherwise the problem with
// `sourceName` standing for the file ("catalogue.json: arrWeapons[2].maxStars: must be
// between 1 and 20").
std::string readDataText(std::string_view text, std::string_view sourceName, const DataFill& fill);

// The same for a file, named in messages by its path as given.
std::string readDataFile(const std::filesystem::path& file, const DataFill& fill);

// The whole text of a file; false with "<file>: cannot be opened" in `error` when there is none.
bool readDataFileText(const std::filesystem::path& file, std::string& text, std::string& error);

}  // namespace platform
