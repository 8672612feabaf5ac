#pragma once
// Encodes an object graph as MS-NRBF exactly as .NET's binary formatter lays it out: header,
// one library record, the root class, then breadth-first the arrays and their elements,
// each class's metadata sent once and referred to by id afterwards.

#include "persistence/nrbf_graph.h"

#include <cstdint>
#include <vector>

namespace persistence::nrbf {

std::vector<std::uint8_t> encode(const Graph& graph);

}  // namespace persistence::nrbf
