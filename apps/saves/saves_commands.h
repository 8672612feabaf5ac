#pragma once
// The commands of bowfall-saves: inspect, rewrite and check save files.

#include <iosfwd>
#include <string>

namespace saves_tool {

// Prints the decoded graph of a file as one JSON object; 1 when it does not decode.
int show(const std::string& file, std::ostream& out, std::ostream& err);
// Reads a file as the save record its root names and writes it back with our writer.
int rewrite(const std::string& in, const std::string& out, std::ostream& err);
// Reports for each of the eight save files in a folder whether it is missing, valid or corrupt;
// 1 when any is corrupt.
int check(const std::string& folder, std::ostream& out);

}  // namespace saves_tool
