/*
 * Builds members with just the fields of their kind filled in: the three scalar kinds share the
 * 64-bit number, and arrays take an element class and items.
 */
#include "persistence/nrbf_graph.h"

namespace persistence::nrbf {

Member booleanMember(std::string name, bool value) {
    return Member{std::move(name), MemberKind::Boolean, value ? 1 : 0, {}, false, {}};
}

Member int32Member(std::string name, std::int32_t value) {
    return Member{std::move(name), MemberKind::Int32, value, {}, false, {}};
}

Member int64Member(std::string name, std::int64_t value) {
    return Member{std::move(name), MemberKind::Int64, value, {}, false, {}};
}

// The array counts as present even without items; a null one needs isNull set afterwards.
Member arrayMember(std::string name, std::string elementClass, std::vector<std::optional<ClassValue>> items) {
    return Member{std::move(name), MemberKind::ClassArray, 0, std::move(elementClass), false, std::move(items)};
}

const char* kindName(MemberKind kind) {
    switch (kind) {
    case MemberKind::Boolean: return "Boolean";
    case MemberKind::Int32: return "Int32";
    case MemberKind::Int64: return "Int64";
    case MemberKind::ClassArray: return "class array";
    }
    // Reached only by a value outside the enum.
    return "unknown";
}

}  // namespace persistence::nrbf
