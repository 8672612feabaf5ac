#pragma once
// Decodes one MS-NRBF object graph made of the shapes our save records use. Accepts any
// conforming record order (forward and backward references, metadata reuse across arrays,
// elements written in place or after the root) and rejects anything else with a reason,
// never trusting a length or an id it has not checked against the bytes it was given.

#include "persistence/nrbf_graph.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace persistence::nrbf {

struct DecodeResult {
    std::optional<Graph> graph;
    std::string error;  // why decoding failed, with the byte offset where it did
};

DecodeResult decode(std::span<const std::uint8_t> bytes);

}  // namespace persistence::nrbf
