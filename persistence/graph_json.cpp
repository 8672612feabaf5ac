/*
 * Turns a decoded graph into JSON by recursion: classToJson writes the members in stream order,
 * and memberToJson calls it again for the elements of an array member. The ordered JSON type keeps
 * keys in the order they are set, so equal graphs give equal text.
 */
#include "persistence/graph_json.h"

namespace persistence {

namespace {

nlohmann::ordered_json memberToJson(const nrbf::Member& member) {
    nlohmann::ordered_json out;
    out["name"] = member.name;
    switch (member.kind) {
    case nrbf::MemberKind::Boolean:
        out["type"] = "Boolean";
        // Booleans share the integer field, so the comparison makes this print true or false
        // instead of 1 or 0.
        out["value"] = member.number != 0;
        break;
    case nrbf::MemberKind::Int32:
        out["type"] = "Int32";
        out["value"] = member.number;
        break;
    case nrbf::MemberKind::Int64:
        out["type"] = "Int64";
        out["value"] = member.number;
        break;
    case nrbf::MemberKind::ClassArray: {
        out["type"] = member.elementClass + "[]";
        // A missing array becomes null, while an array without elements becomes [].
        if (member.isNull) {
            out["value"] = nullptr;
            break;
        }
        auto items = nlohmann::ordered_json::array();
        for (const auto& item : member.items) {
            // Null elements stay in the list so that later ones keep their positions.
            items.push_back(item ? classToJson(*item) : nlohmann::ordered_json(nullptr));
        }
        out["value"] = std::move(items);
        break;
    }
    }
    return out;
}

}  // namespace

nlohmann::ordered_json classToJson(const nrbf::ClassValue& value) {
    nlohmann::ordered_json out;
    out["class"] = value.className;
    auto members = nlohmann::ordered_json::array();
    for (const auto& member : value.members) members.push_back(memberToJson(member));
    out["members"] = std::move(members);
    return out;
}

nlohmann::ordered_json graphToJson(const nrbf::Graph& graph) {
    nlohmann::ordered_json out;
    out["library"] = graph.library;
    out["root"] = classToJson(graph.root);
    return out;
}

}  // namespace persistence
