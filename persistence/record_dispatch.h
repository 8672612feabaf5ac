#pragma once
// Reaches the save record type named by a graph's root class, for tools that handle any of
// the eight files without knowing which one they hold.

#include "persistence/nrbf_graph.h"

#include <optional>
#include <string>
#include <string_view>

namespace persistence {

// Reads the graph as the save record its root names and writes that record back as a graph
// under the given library name; nothing (with the reason) if it is no valid save record.
std::optional<nrbf::Graph> reencodeAsRecord(const nrbf::Graph& graph, const std::string& library, std::string& error);

// Whether the graph is a valid instance of the named root record class.
bool isValidRecord(const nrbf::Graph& graph, std::string_view rootClass, std::string& error);

}  // namespace persistence
