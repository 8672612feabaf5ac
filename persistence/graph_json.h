#pragma once
// The JSON view of a decoded save file that the saves tool prints and other tools compare:
// {"library": ..., "root": {"class": ..., "members": [{"name", "type", "value"}, ...]}}.

#include "persistence/nrbf_graph.h"

#include <nlohmann/json.hpp>

namespace persistence {

nlohmann::ordered_json graphToJson(const nrbf::Graph& graph);
nlohmann::ordered_json classToJson(const nrbf::ClassValue& value);

}  // namespace persistence
